// The device context and pixel helpers shared by the drawing, text and
// window parts of the layer; never included by the game.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/gdi.h"
#include "host/gdi_objects.h"
#include "host/internal/region.h"

namespace host {

constexpr std::uint32_t ToPixel(COLORREF c) {
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(c)) << 8) | static_cast<std::uint32_t>(GetBValue(c));
}
constexpr COLORREF ToColorRef(std::uint32_t p) {
  return RGB(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
             static_cast<int>(p & 0xFF));
}

struct DeviceContext {
  Bitmap* bitmap = nullptr;  // the selected picture, or the window's framebuffer
  Brush* brush = nullptr;
  Pen* pen = nullptr;
  Font* font = nullptr;
  COLORREF textColour = RGB(0, 0, 0);
  COLORREF backColour = RGB(255, 255, 255);
  int backMode = OPAQUE;
  bool clipped = false;  // clip is in force (paint contexts); else the bitmap bounds
  Region clip;
  bool windowContext = false;   // from BeginPaint: not counted, not deletable
  std::uint64_t paintMark = 0;  // from BeginPaint: the write log's mark at its start
};

// Calls f(RECT) for each part of r that the context may draw into: inside
// its bitmap and, for a clipped context, inside the clip region.
template <class F>
void ForEachVisibleRect(const DeviceContext& dc, const RECT& r, F&& f) {
  if (dc.bitmap == nullptr) return;
  RECT inside = IntersectRects(r, RECT{0, 0, dc.bitmap->width, dc.bitmap->height});
  if (IsEmptyRect(inside)) return;
  if (!dc.clipped) {
    f(inside);
    return;
  }
  for (const RECT& c : dc.clip.Rects()) {
    RECT part = IntersectRects(inside, c);
    if (!IsEmptyRect(part)) f(part);
  }
}

// Live-object bookkeeping, kept by the drawing part.
void CountObjectCreated(ObjectKind kind);
void CountObjectDeleted(ObjectKind kind);

}  // namespace host
