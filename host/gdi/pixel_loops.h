// The few tight loops every drawing call ends in, over 0x00RRGGBB pixels.
//
// Callers have already clipped: every rectangle passed here lies inside
// the bitmaps it names, and source and target never overlap (an
// overlapping copy goes through a temporary first). Coordinates are
// device pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "host/gdi_objects.h"

namespace host::gdi {

// Read-only pixels at device position (originX, originY) of some picture:
// a bitmap itself or a temporary copy of part of one.
struct SourceView {
  const std::uint32_t* pixels = nullptr;  // the pixel at (originX, originY)
  int stride = 0;                         // pixels from one row to the next
  int originX = 0;
  int originY = 0;

  const std::uint32_t* At(int x, int y) const {
    return pixels + static_cast<std::ptrdiff_t>(y - originY) * stride + (x - originX);
  }
};

inline SourceView ViewOf(const Bitmap& b) { return SourceView{b.Bits(), b.width, 0, 0}; }

// A copy of the part r of b, for copies whose source and target overlap.
struct SourceCopy {
  std::vector<std::uint32_t> pixels;
  SourceView view;
};
inline void CopyOut(const Bitmap& b, const RECT& r, SourceCopy& out) {
  const int w = r.right - r.left;
  out.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(r.bottom - r.top));
  for (int y = r.top; y < r.bottom; ++y) {
    std::memcpy(out.pixels.data() + static_cast<std::size_t>(y - r.top) * w, b.Row(y) + r.left,
                static_cast<std::size_t>(w) * sizeof(std::uint32_t));
  }
  out.view = SourceView{out.pixels.data(), w, r.left, r.top};
}

inline void FillSpan(std::uint32_t* row, int left, int right, std::uint32_t pixel) {
  if (right > left) std::fill(row + left, row + right, pixel);
}

// The start of row y of pixels laid out as b's are.
inline std::uint32_t* RowOf(std::uint32_t* pixels, const Bitmap& b, int y) {
  return pixels + static_cast<std::ptrdiff_t>(y) * b.width;
}

inline void FillRect(Bitmap& target, const RECT& r, std::uint32_t pixel) {
  std::uint32_t* pixels = target.WriteInside(r);
  for (int y = r.top; y < r.bottom; ++y) FillSpan(RowOf(pixels, target, y), r.left, r.right, pixel);
}

// Copies the target rectangle r from the source pixels that lie (dx, dy)
// away from it.
inline void CopyRect(Bitmap& target, const RECT& r, const SourceView& source, int dx, int dy) {
  const std::size_t bytes = static_cast<std::size_t>(r.right - r.left) * sizeof(std::uint32_t);
  std::uint32_t* pixels = target.WriteInside(r);
  for (int y = r.top; y < r.bottom; ++y) {
    std::memcpy(RowOf(pixels, target, y) + r.left, source.At(r.left + dx, y + dy), bytes);
  }
}

// As CopyRect, leaving the target pixel wherever the source pixel is
// exactly the key.
inline void KeyedCopyRect(Bitmap& target, const RECT& r, const SourceView& source, int dx, int dy,
                          std::uint32_t key) {
  const int w = r.right - r.left;
  std::uint32_t* pixels = target.WriteInside(r);
  for (int y = r.top; y < r.bottom; ++y) {
    std::uint32_t* __restrict d = RowOf(pixels, target, y) + r.left;
    const std::uint32_t* __restrict s = source.At(r.left + dx, y + dy);
    // Branch-free so the compiler turns it into vector selects.
    for (int i = 0; i < w; ++i) d[i] = s[i] == key ? d[i] : s[i];
  }
}

// Nearest-pixel scaling: target column c reads the pixel columns[c - mapLeft]
// of a source row counted from the view's originX, target row y reads
// source row rows[y - mapTop].
struct StretchMap {
  std::vector<int> columns;
  std::vector<int> rows;
  int mapLeft = 0;
  int mapTop = 0;
  bool doubled = false;  // exactly two target columns for every source column
};

// One row of a doubling stretch: after a possible lone first pixel, every
// source pixel fills two target pixels.
inline void DoubleRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s,
                      const int* cols, int w) {
  int i = 0;
  if (w >= 2 && cols[0] != cols[1]) {
    d[0] = s[cols[0]];
    i = 1;
  }
  const std::uint32_t* __restrict p = s + (i < w ? cols[i] : 0);
  const int pairs = (w - i) / 2;
  for (int k = 0; k < pairs; ++k) {
    d[i + 2 * k] = p[k];
    d[i + 2 * k + 1] = p[k];
  }
  i += 2 * pairs;
  if (i < w) d[i] = s[cols[i]];
}

// keyed: leave target pixels whose source pixel is exactly key.
inline void StretchRect(Bitmap& target, const RECT& r, const SourceView& source,
                        const StretchMap& map, bool keyed, std::uint32_t key) {
  const int w = r.right - r.left;
  const int* __restrict cols = map.columns.data() + (r.left - map.mapLeft);
  std::uint32_t* pixels = target.WriteInside(r);
  for (int y = r.top; y < r.bottom; ++y) {
    const int sy = map.rows[static_cast<std::size_t>(y - map.mapTop)];
    std::uint32_t* __restrict d = RowOf(pixels, target, y) + r.left;
    // A row that reads the same source row as the one above is a plain copy.
    if (!keyed && y > r.top && map.rows[static_cast<std::size_t>(y - 1 - map.mapTop)] == sy) {
      std::memcpy(d, d - target.width, static_cast<std::size_t>(w) * sizeof(std::uint32_t));
      continue;
    }
    const std::uint32_t* __restrict s =
        source.pixels + static_cast<std::ptrdiff_t>(sy - source.originY) * source.stride;
    if (!keyed && map.doubled) {
      DoubleRow(d, s, cols, w);
    } else if (keyed) {
      for (int i = 0; i < w; ++i) {
        const std::uint32_t p = s[cols[i]];
        d[i] = p == key ? d[i] : p;
      }
    } else {
      for (int i = 0; i < w; ++i) d[i] = s[cols[i]];
    }
  }
}

}  // namespace host::gdi
