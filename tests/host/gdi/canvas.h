// A memory context over a small picture, for pixel-checked drawing tests.
#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "host/gdi.h"
#include "host/internal/objects.h"

namespace host::test {

class Canvas {
 public:
  Canvas(int width, int height, COLORREF fill = RGB(255, 255, 255))
      : dc_(CreateCompatibleDC(nullptr)), bitmap_(CreateCompatibleBitmap(dc_, width, height)) {
    previous_ = SelectObject(dc_, bitmap_);
    Fill(fill);
  }
  ~Canvas() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_; }
  Bitmap& bitmap() const { return *bitmap_; }

  void Fill(COLORREF c) {
    for (int y = 0; y < bitmap_->height; ++y) {
      std::fill_n(bitmap_->Row(y), bitmap_->width, ToPixel(c));
    }
  }
  void Set(int x, int y, COLORREF c) { bitmap_->Row(y)[x] = ToPixel(c); }
  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

  // One character a pixel, one line a row; colours missing from the
  // legend show as '?'.
  std::string Map(const std::map<COLORREF, char>& legend) const {
    std::string out;
    for (int y = 0; y < bitmap_->height; ++y) {
      for (int x = 0; x < bitmap_->width; ++x) {
        auto found = legend.find(At(x, y));
        out += found == legend.end() ? '?' : found->second;
      }
      out += '\n';
    }
    return out;
  }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace host::test
