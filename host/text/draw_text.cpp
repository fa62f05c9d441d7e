// DrawTextW: lays UTF-16 text out in lines of the selected font and blends
// its glyphs onto the context's picture.
//
// As on the platform: each line is one cell high; \n, \r\n and \r start a
// new line unless DT_SINGLELINE, and a final one opens no empty line;
// DT_VCENTER and DT_BOTTOM act only with DT_SINGLELINE; DT_WORDBREAK wraps
// at spaces, dropping the spaces at a wrap; DT_CALCRECT only sets the
// rectangle's right (widest line) and bottom. The result is the height of
// all lines in device pixels, 0 for empty text or bad arguments.
// Widths add up the glyphs' fractional advances; each glyph sits at its
// pen position rounded to a whole pixel. A text is drawn in one face
// throughout (see text::FaceFor).

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host/gdi.h"
#include "host/internal/objects.h"
#include "host/text/fonts.h"

namespace host {
namespace {

// One laid-out line: code points [begin, end) of the text, and its width
// in 1/64 device pixel (without the spaces at a wrap).
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  long long width = 0;
};

bool IsLineBreak(char32_t c) { return c == U'\n' || c == U'\r'; }

// Lone surrogates become U+FFFD so that bad text still draws something.
std::u32string Decode(LPCWSTR text, int count) {
  std::size_t n = 0;
  if (count < 0) {
    while (text[n] != 0) ++n;
  } else {
    n = static_cast<std::size_t>(count);
  }
  std::u32string out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    out.push_back(c);
  }
  return out;
}

class Layout {
 public:
  Layout(FontFaces& faces, const std::u32string& text)
      : faces_(faces), text_(text), face_(text::FaceFor(faces, text)) {}

  int Face() const { return face_; }

  int Advance(std::size_t i) {
    return IsLineBreak(text_[i]) ? 0 : text::GlyphOf(faces_, text_[i], face_).advance;
  }

  long long Width(std::size_t begin, std::size_t end) {
    long long w = 0;
    for (std::size_t i = begin; i < end; ++i) w += Advance(i);
    return w;
  }

  // Wraps [begin, end) at spaces into lines no wider than maxWidth (1/64
  // device pixel); a word
  // wider than a whole line breaks after the last character that fits,
  // keeping at least one character on each line.
  void Wrap(std::size_t begin, std::size_t end, long long maxWidth, std::vector<Line>& lines) {
    std::size_t pos = begin;
    do {
      Line line{pos, pos, 0};
      std::size_t cur = pos;
      while (cur < end) {
        const std::size_t spaces = cur;
        long long spaceWidth = 0;
        for (; cur < end && text_[cur] == U' '; ++cur) spaceWidth += Advance(cur);
        const std::size_t word = cur;
        long long wordWidth = 0;
        for (; cur < end && text_[cur] != U' '; ++cur) wordWidth += Advance(cur);
        if (word == cur) break;  // only spaces left: they end the paragraph unseen
        if (line.width + spaceWidth + wordWidth <= maxWidth) {
          line.end = cur;
          line.width += spaceWidth + wordWidth;
          continue;
        }
        if (line.end > line.begin) {
          cur = word;  // the spaces at the wrap belong to neither line
          break;
        }
        const std::size_t wordEnd = cur;
        cur = spaces;
        do {
          line.width += Advance(cur);
          ++cur;
        } while (cur < wordEnd && line.width + Advance(cur) <= maxWidth);
        line.end = cur;
        break;
      }
      lines.push_back(line);
      pos = cur;
    } while (pos < end);
  }

  std::vector<Line> Lines(UINT format, long long maxWidth) {
    std::vector<Line> lines;
    const std::size_t n = text_.size();
    if (n == 0) return lines;
    if ((format & DT_SINGLELINE) != 0) {
      lines.push_back({0, n, Width(0, n)});
      return lines;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i <= n; ++i) {
      if (i < n && !IsLineBreak(text_[i])) continue;
      if (i == n && start == n) break;  // a final line break opens no empty line
      if ((format & DT_WORDBREAK) != 0) {
        Wrap(start, i, maxWidth, lines);
      } else {
        lines.push_back({start, i, Width(start, i)});
      }
      if (i < n && text_[i] == U'\r' && i + 1 < n && text_[i + 1] == U'\n') ++i;
      start = i + 1;
    }
    return lines;
  }

 private:
  FontFaces& faces_;
  const std::u32string& text_;
  int face_;
};

// A position in 1/64 device pixel, rounded to a whole pixel.
long long Pixels(long long position) { return (position + 32) >> 6; }

LONG Clamp(long long v) {
  return static_cast<LONG>(
      std::clamp<long long>(v, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

std::uint32_t Blend(std::uint32_t below, std::uint32_t ink, unsigned alpha) {
  if (alpha >= 255) return ink;
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned d = (below >> shift) & 0xFF;
    const unsigned s = (ink >> shift) & 0xFF;
    out |= ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

void Fill(Bitmap& bitmap, const RECT& r, std::uint32_t pixel) {
  for (LONG y = r.top; y < r.bottom; ++y)
    std::fill(bitmap.Row(y) + r.left, bitmap.Row(y) + r.right, pixel);
}

// Blends one glyph whose bitmap's top-left pixel lands at (x, y).
void BlendGlyph(Bitmap& bitmap, const text::Glyph& g, long long x, long long y,
                const std::vector<RECT>& visible, std::uint32_t ink) {
  if (g.width == 0 || g.rows == 0) return;
  const RECT box{Clamp(x), Clamp(y), Clamp(x + g.width), Clamp(y + g.rows)};
  for (const RECT& v : visible) {
    const RECT part = IntersectRects(box, v);
    if (IsEmptyRect(part)) continue;
    for (LONG py = part.top; py < part.bottom; ++py) {
      const std::uint8_t* cover =
          g.coverage.data() + static_cast<std::size_t>(py - box.top) * g.width;
      std::uint32_t* row = bitmap.Row(py);
      for (LONG px = part.left; px < part.right; ++px) {
        const unsigned a = cover[px - box.left];
        if (a != 0) row[px] = Blend(row[px], ink, a);
      }
    }
  }
}

}  // namespace

int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format) {
  if (dc == nullptr || text == nullptr || rect == nullptr) return 0;
  FontFaces& faces = text::FacesOf(dc->font);
  const int cell = text::CellHeight(faces);
  const std::u32string s = Decode(text, count);
  Layout layout(faces, s);
  const std::vector<Line> lines =
      layout.Lines(format, (static_cast<long long>(rect->right) - rect->left) * 64);
  const long long height = static_cast<long long>(cell) * static_cast<long long>(lines.size());

  if ((format & DT_CALCRECT) != 0) {
    long long widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    rect->right = Clamp(rect->left + ((widest + 63) >> 6));  // room for the whole line
    rect->bottom = Clamp(rect->top + height);
    return static_cast<int>(Clamp(height));
  }

  // Vertical placement exists only for a single line, as on the platform.
  long long y = rect->top;
  if ((format & DT_SINGLELINE) != 0) {
    if ((format & DT_BOTTOM) != 0) {
      y = rect->bottom - height;
    } else if ((format & DT_VCENTER) != 0) {
      y = (static_cast<long long>(rect->top) + rect->bottom - height) / 2;
    }
  }

  const RECT area = (format & DT_NOCLIP) != 0
                        ? RECT{std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::min(),
                               std::numeric_limits<LONG>::max(), std::numeric_limits<LONG>::max()}
                        : *rect;
  std::vector<RECT> visible;
  ForEachVisibleRect(*dc, area, [&](const RECT& r) { visible.push_back(r); });
  if (visible.empty() || cell == 0) return static_cast<int>(Clamp(height));
  RECT bounds = visible.front();
  for (const RECT& v : visible) {
    bounds = RECT{std::min(bounds.left, v.left), std::min(bounds.top, v.top),
                  std::max(bounds.right, v.right), std::max(bounds.bottom, v.bottom)};
  }

  Bitmap& bitmap = *dc->bitmap;
  const std::uint32_t ink = ToPixel(dc->textColour);
  const std::uint32_t back = ToPixel(dc->backColour);
  const int ascent = text::Ascent(faces);
  for (const Line& line : lines) {
    const long long top = y;
    y += cell;
    if (top >= bounds.bottom || top + cell <= bounds.top) continue;
    const long long width = Pixels(line.width);
    long long x = rect->left;
    if ((format & DT_CENTER) != 0) {
      x = (static_cast<long long>(rect->left) + rect->right - width) / 2;
    } else if ((format & DT_RIGHT) != 0) {
      x = rect->right - width;
    }
    if (dc->backMode == OPAQUE) {
      const RECT box{Clamp(x), Clamp(top), Clamp(x + width), Clamp(top + cell)};
      for (const RECT& v : visible) {
        const RECT part = IntersectRects(box, v);
        if (!IsEmptyRect(part)) Fill(bitmap, part, back);
      }
    }
    const long long baseline = top + ascent;
    long long pen = 0;  // 1/64 device pixel from x
    // A glyph's ink may start left of its pen position, so stop a cell late.
    for (std::size_t i = line.begin; i < line.end && x + Pixels(pen) < bounds.right + cell; ++i) {
      if (IsLineBreak(s[i])) continue;
      const text::Glyph& g = text::GlyphOf(faces, s[i], layout.Face());
      BlendGlyph(bitmap, g, x + Pixels(pen) + g.left, baseline - g.top, visible, ink);
      pen += g.advance;
    }
  }
  return static_cast<int>(Clamp(height));
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics) {
  if (dc == nullptr || metrics == nullptr) return FALSE;
  const FontFaces& faces = text::FacesOf(dc->font);
  metrics->tmHeight = text::CellHeight(faces);
  metrics->tmAscent = text::Ascent(faces);
  metrics->tmDescent = metrics->tmHeight - metrics->tmAscent;
  return TRUE;
}

}  // namespace host
