// BitBlt, StretchBlt and TransparentImage: clip, then one of the copy loops.
//
// Target pixels whose source pixel would lie outside the source picture
// are left as they are. When source and target are the same picture and
// the two rectangles overlap, the source is read from a copy made first,
// so the result is as if the whole source had been read before writing.

#include <algorithm>
#include <cstdint>

#include "host/gdi/internal.h"
#include "host/gdi/pixel_loops.h"

namespace host {

namespace {

using gdi::SourceView;

bool Usable(HDC dc) { return dc != nullptr && dc->bitmap != nullptr; }

// The target pixels that still equal the source pixels (dx, dy) away from
// them: what the last copy between the two left equal, less what either
// picture has written since.
Region StillEqual(const Bitmap& src, const Bitmap& dst, int dx, int dy) {
  const Bitmap::Copied& last = src.lastCopy;
  if (last.target != dst.serial || last.dx != dx || last.dy != dy) return {};
  const RECT bounds = last.same.Bounds();
  Region written;
  if (!pixel_writes::WrittenSince(last.mark, src.serial, -dx, -dy, bounds, written) ||
      !pixel_writes::WrittenSince(last.mark, dst.serial, 0, 0, bounds, written)) {
    return {};
  }
  Region same = last.same;
  same.Subtract(written);
  return same;
}

// A copy to the screen writes only the target pixels that may differ from
// their source: a surface copied to the screen on every pass costs what
// the pass changed in either.
void PlainCopy(Bitmap& dst, const DeviceContext& target, const RECT& r, Bitmap& src, int dx,
               int dy) {
  Region parts;
  ForEachVisibleRect(target, r, [&](const RECT& part) { parts.Add(part); });
  Region same = StillEqual(src, dst, dx, dy);
  const SourceView view = gdi::ViewOf(src);
  for (const RECT& part : parts.Rects()) {
    Region differing(part);
    differing.Subtract(same);
    for (const RECT& piece : differing.Rects()) gdi::CopyRect(dst, piece, view, dx, dy);
  }
  same.Add(parts);
  if (same.Rects().size() > pixel_writes::kMaxRects) same = parts;
  src.lastCopy = Bitmap::Copied{dst.serial, dx, dy, pixel_writes::Mark(), std::move(same)};
}

// Same-size copy of (x, y, width, height) from (sourceX, sourceY); keyed
// copies leave the pixels whose source is exactly the key.
BOOL Copy(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
          bool keyed, std::uint32_t key) {
  if (!Usable(target) || !Usable(source)) return FALSE;
  if (width <= 0 || height <= 0) return TRUE;
  const Bitmap& src = *source->bitmap;
  const std::int64_t dx = std::int64_t{sourceX} - x;
  const std::int64_t dy = std::int64_t{sourceY} - y;
  RECT r = gdi::MakeRect(std::max<std::int64_t>(x, -dx), std::max<std::int64_t>(y, -dy),
                         std::min<std::int64_t>(std::int64_t{x} + width, src.width - dx),
                         std::min<std::int64_t>(std::int64_t{y} + height, src.height - dy));
  r = IntersectRects(r, gdi::BoundsOf(*target->bitmap));
  if (IsEmptyRect(r)) return TRUE;
  // Both ends of the shift now lie inside a picture, so it fits an int.
  const int sdx = static_cast<int>(dx);
  const int sdy = static_cast<int>(dy);

  SourceView view = gdi::ViewOf(src);
  gdi::SourceCopy copy;
  const RECT from{r.left + sdx, r.top + sdy, r.right + sdx, r.bottom + sdy};
  Bitmap& dst = *target->bitmap;
  if (&dst == &src) {
    if (!IsEmptyRect(IntersectRects(from, r))) {
      gdi::CopyOut(src, from, copy);
      view = copy.view;
    }
  } else if (!keyed && target->windowContext) {
    PlainCopy(dst, *target, r, *source->bitmap, sdx, sdy);
    return TRUE;
  }
  ForEachVisibleRect(*target, r, [&](const RECT& part) {
    if (keyed) {
      gdi::KeyedCopyRect(dst, part, view, sdx, sdy, key);
    } else {
      gdi::CopyRect(dst, part, view, sdx, sdy);
    }
  });
  return TRUE;
}

// Fills map with the source index of every target index in [first, last)
// and narrows [first, last) to the indices whose source lies in
// [0, sourceSize). Target index origin + i reads sourceOrigin + i * sourceLength / length.
void MapAxis(int origin, int length, int sourceOrigin, int sourceLength, int sourceSize,
             LONG& first, LONG& last, std::vector<int>& map) {
  map.clear();
  LONG kept = last;
  for (LONG t = first; t < last; ++t) {
    const std::int64_t s = sourceOrigin + (std::int64_t{t} - origin) * sourceLength / length;
    if (s < 0) {
      first = t + 1;
      continue;
    }
    if (s >= sourceSize) {
      kept = t;
      break;
    }
    map.push_back(static_cast<int>(s));
  }
  last = std::max(first, kept);
}

BOOL Stretch(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
             int sourceWidth, int sourceHeight, bool keyed, std::uint32_t key) {
  if (!Usable(target) || !Usable(source)) return FALSE;
  if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return TRUE;
  const Bitmap& src = *source->bitmap;
  Bitmap& dst = *target->bitmap;
  RECT r = IntersectRects(gdi::MakeRect(x, y, std::int64_t{x} + width, std::int64_t{y} + height),
                          gdi::BoundsOf(dst));
  if (IsEmptyRect(r)) return TRUE;

  gdi::StretchMap map;
  MapAxis(x, width, sourceX, sourceWidth, src.width, r.left, r.right, map.columns);
  MapAxis(y, height, sourceY, sourceHeight, src.height, r.top, r.bottom, map.rows);
  if (IsEmptyRect(r)) return TRUE;
  map.mapLeft = r.left;
  map.mapTop = r.top;
  map.doubled = std::int64_t{width} == 2 * std::int64_t{sourceWidth};

  SourceView view = gdi::ViewOf(src);
  gdi::SourceCopy copy;
  const RECT from{map.columns.front(), map.rows.front(), map.columns.back() + 1,
                  map.rows.back() + 1};
  if (&dst == &src && !IsEmptyRect(IntersectRects(from, r))) {
    gdi::CopyOut(src, from, copy);
    view = copy.view;
    for (int& c : map.columns) c -= from.left;
  }
  ForEachVisibleRect(*target, r,
                     [&](const RECT& part) { gdi::StretchRect(dst, part, view, map, keyed, key); });
  return TRUE;
}

}  // namespace

BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop) {
  if (rop != SRCCOPY) return FALSE;
  return Copy(target, x, y, width, height, source, sourceX, sourceY, false, 0);
}

BOOL StretchBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, DWORD rop) {
  if (rop != SRCCOPY) return FALSE;
  if (width == sourceWidth && height == sourceHeight) {
    return Copy(target, x, y, width, height, source, sourceX, sourceY, false, 0);
  }
  return Stretch(target, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight,
                 false, 0);
}

BOOL TransparentImage(HDC target, int x, int y, int width, int height, HDC source, int sourceX,
                      int sourceY, int sourceWidth, int sourceHeight, COLORREF key) {
  const std::uint32_t keyPixel = ToPixel(key);
  if (width == sourceWidth && height == sourceHeight) {
    return Copy(target, x, y, width, height, source, sourceX, sourceY, true, keyPixel);
  }
  return Stretch(target, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight,
                 true, keyPixel);
}

}  // namespace host
