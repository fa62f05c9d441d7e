// Rectangle, RoundRect and Polyline with the platform's pixel rules.
//
// Shapes: a solid pen of width 1 outlines the pixels just inside
// [left, right) x [top, bottom) and the brush fills what it encloses; with
// a null pen the brush fills one pixel less in width and height,
// [left, right - 1) x [top, bottom - 1). A wider pen is centred on the
// width-1 outline: it spans w / 2 pixels outside it and the rest inside,
// on every side alike, and rounds the outer corners as the platform's
// round joins do.
//
// Lines: a width-1 pen draws every pixel of the path except the last point.
// A pen of width w stamps a w x w square at every pixel of the path,
// including the last point, reaching from w / 2 pixels above and left of
// it (a width-2 line from (0, 5) to (10, 5) covers x -1..10, y 4..5).
// Line ends further than 2^28 pixels away are pulled in to that distance,
// which keeps the path arithmetic inside 64 bits.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "host/gdi/internal.h"
#include "host/gdi/pixel_loops.h"

namespace host {

namespace {

using i64 = std::int64_t;

// [left, right) x [top, bottom) with corners cut by an ellipse of
// ellipseWidth x ellipseHeight (fewer than 2 pixels: square corners).
struct RoundShape {
  i64 left = 0;
  i64 top = 0;
  i64 right = 0;
  i64 bottom = 0;
  i64 ellipseWidth = 0;
  i64 ellipseHeight = 0;

  bool Empty() const { return right <= left || bottom <= top; }

  RoundShape Grown(i64 by) const {
    return RoundShape{left - by,
                      top - by,
                      right + by,
                      bottom + by,
                      std::max<i64>(0, ellipseWidth + 2 * by),
                      std::max<i64>(0, ellipseHeight + 2 * by)};
  }

  // The pixels of row y that lie inside, as [first, last); empty when none.
  void RowSpan(i64 y, i64& first, i64& last) const {
    first = last = 0;
    if (Empty() || y < top || y >= bottom) return;
    const i64 width = right - left;
    const i64 height = bottom - top;
    const i64 ew = std::min(ellipseWidth, width);
    const i64 eh = std::min(ellipseHeight, height);
    i64 inset = 0;
    if (ew >= 2 && eh >= 2) {
      // Mirror the lower half onto the upper so the shape is symmetric.
      i64 k = y - top;
      if (k > (height - 1) / 2) k = height - 1 - k;
      const double ry = static_cast<double>(eh) / 2.0;
      const double rx = static_cast<double>(ew) / 2.0;
      const double v = (static_cast<double>(k) + 0.5 - ry) / ry;
      if (v < 0.0) {
        const double u = rx * std::sqrt(std::max(0.0, 1.0 - v * v));
        inset = std::max<i64>(0, static_cast<i64>(std::ceil(rx - u - 0.5)));
      }
    }
    first = left + inset;
    last = right - inset;
  }
};

i64 PenWidth(const Pen& pen) { return std::max(1, pen.width); }

// pixels: b's, with part noted as written.
void FillSpanClipped(std::uint32_t* pixels, const Bitmap& b, const RECT& part, i64 y, i64 first,
                     i64 last, std::uint32_t p) {
  const i64 l = std::max<i64>(first, part.left);
  const i64 r = std::min<i64>(last, part.right);
  if (r > l) {
    gdi::FillSpan(gdi::RowOf(pixels, b, static_cast<int>(y)), static_cast<int>(l),
                  static_cast<int>(r), p);
  }
}

BOOL DrawShape(HDC dc, int left, int top, int right, int bottom, int cornerWidth,
               int cornerHeight) {
  if (dc == nullptr) return FALSE;
  if (dc->bitmap == nullptr) return TRUE;
  const auto [x0, x1] = std::minmax(left, right);
  const auto [y0, y1] = std::minmax(top, bottom);
  const Pen* pen = dc->pen != nullptr && dc->pen->style != PS_NULL ? dc->pen : nullptr;
  const Brush* brush = dc->brush != nullptr && !dc->brush->hollow ? dc->brush : nullptr;
  if (pen == nullptr && brush == nullptr) return TRUE;

  RoundShape base{x0, y0, x1, y1, std::abs(i64{cornerWidth}), std::abs(i64{cornerHeight})};
  RoundShape outer;
  RoundShape inner;
  if (pen == nullptr) {
    --base.right;
    --base.bottom;
    inner = base;
  } else {
    const i64 w = PenWidth(*pen);
    outer = base.Grown(w / 2);
    inner = outer.Grown(-w);
  }
  const RoundShape& bounds = pen != nullptr ? outer : inner;
  if (bounds.Empty()) return TRUE;

  Bitmap& b = *dc->bitmap;
  const std::uint32_t penPixel = pen != nullptr ? ToPixel(pen->colour) : 0;
  const std::uint32_t brushPixel = brush != nullptr ? ToPixel(brush->colour) : 0;
  const RECT area = gdi::MakeRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
  ForEachVisibleRect(*dc, area, [&](const RECT& part) {
    std::uint32_t* pixels = b.WriteInside(part);
    for (i64 y = part.top; y < part.bottom; ++y) {
      i64 innerFirst = 0;
      i64 innerLast = 0;
      inner.RowSpan(y, innerFirst, innerLast);
      if (brush != nullptr) FillSpanClipped(pixels, b, part, y, innerFirst, innerLast, brushPixel);
      if (pen == nullptr) continue;
      i64 outerFirst = 0;
      i64 outerLast = 0;
      outer.RowSpan(y, outerFirst, outerLast);
      if (innerLast <= innerFirst) {
        FillSpanClipped(pixels, b, part, y, outerFirst, outerLast, penPixel);
      } else {
        FillSpanClipped(pixels, b, part, y, outerFirst, innerFirst, penPixel);
        FillSpanClipped(pixels, b, part, y, innerLast, outerLast, penPixel);
      }
    }
  });
  return TRUE;
}

// One segment of a line: width 1 leaves out the end point, wider pens
// stamp it too.
constexpr LONG kFarthest = LONG{1} << 28;

POINT PulledIn(POINT p) {
  return POINT{std::clamp(p.x, -kFarthest, kFarthest), std::clamp(p.y, -kFarthest, kFarthest)};
}

void DrawSegment(DeviceContext& dc, POINT from, POINT to, i64 width, std::uint32_t pixel) {
  from = PulledIn(from);
  to = PulledIn(to);
  width = std::min<i64>(width, kFarthest);
  const i64 dx = i64{to.x} - from.x;
  const i64 dy = i64{to.y} - from.y;
  const i64 steps = std::max(std::abs(dx), std::abs(dy));
  const i64 last = width == 1 ? steps - 1 : steps;
  if (last < 0) return;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const i64 majorStart = xMajor ? from.x : from.y;
  const i64 minorStart = xMajor ? from.y : from.x;
  const i64 majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const i64 minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const i64 minorRun = std::abs(xMajor ? dy : dx);
  const i64 before = width / 2;  // stamp pixels above / left of the path

  const i64 minX = std::min<i64>(from.x, to.x) - before;
  const i64 minY = std::min<i64>(from.y, to.y) - before;
  const i64 maxX = std::max<i64>(from.x, to.x) - before + width;
  const i64 maxY = std::max<i64>(from.y, to.y) - before + width;
  Bitmap& b = *dc.bitmap;
  ForEachVisibleRect(dc, gdi::MakeRect(minX, minY, maxX, maxY), [&](const RECT& part) {
    // One note for the part: the stamps' own notes fall inside it.
    b.WriteInside(part);
    // Only the steps whose stamp can reach this part along the major axis.
    const i64 lo = xMajor ? part.left : part.top;
    const i64 hi = xMajor ? part.right : part.bottom;
    i64 a = (lo + before - width + 1 - majorStart) * majorSign;
    i64 z = (hi + before - 1 - majorStart) * majorSign;
    if (a > z) std::swap(a, z);
    a = std::max<i64>(a, 0);
    z = std::min<i64>(z, last);
    for (i64 i = a; i <= z; ++i) {
      const i64 minor = steps == 0
                            ? minorStart
                            : minorStart + minorSign * ((2 * i * minorRun + steps) / (2 * steps));
      const i64 major = majorStart + majorSign * i;
      const i64 px = (xMajor ? major : minor) - before;
      const i64 py = (xMajor ? minor : major) - before;
      const RECT stamp = IntersectRects(gdi::MakeRect(px, py, px + width, py + width), part);
      if (!IsEmptyRect(stamp)) gdi::FillRect(b, stamp, pixel);
    }
  });
}

}  // namespace

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  return DrawShape(dc, left, top, right, bottom, 0, 0);
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth,
               int cornerHeight) {
  return DrawShape(dc, left, top, right, bottom, cornerWidth, cornerHeight);
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
  if (dc == nullptr || points == nullptr || count < 2) return FALSE;
  if (dc->bitmap == nullptr || dc->pen == nullptr || dc->pen->style == PS_NULL) return TRUE;
  const i64 width = PenWidth(*dc->pen);
  const std::uint32_t pixel = ToPixel(dc->pen->colour);
  for (int i = 0; i + 1 < count; ++i) DrawSegment(*dc, points[i], points[i + 1], width, pixel);
  return TRUE;
}

}  // namespace host
