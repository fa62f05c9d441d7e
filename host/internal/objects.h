// What the drawing handles point at. Shared by the drawing, text and window
// parts of the layer; never included by the game.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/gdi.h"
#include "host/internal/region.h"

namespace host {

struct GdiObject {
  explicit GdiObject(ObjectKind k, bool isStock = false) : kind(k), stock(isStock) {}
  virtual ~GdiObject() = default;
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  const ObjectKind kind;
  const bool stock;
  int selectedCount = 0;  // device contexts that hold it selected
};

// Pixels are 0x00RRGGBB, row-major, top row first, no padding.
struct Bitmap final : GdiObject {
  Bitmap(int w, int h) : GdiObject(ObjectKind::Bitmap), width(w), height(h),
                         pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0) {}
  int width;
  int height;
  std::vector<std::uint32_t> pixels;

  std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

struct Brush final : GdiObject {
  Brush(COLORREF c, bool isHollow, bool isStock = false)
      : GdiObject(ObjectKind::Brush, isStock), colour(c), hollow(isHollow) {}
  COLORREF colour;
  bool hollow;  // NULL_BRUSH: interiors are not filled
};

struct Pen final : GdiObject {
  Pen(int s, int w, COLORREF c, bool isStock = false)
      : GdiObject(ObjectKind::Pen, isStock), style(s), width(w), colour(c) {}
  int style;  // PS_SOLID or PS_NULL
  int width;  // device pixels; 0 draws as 1
  COLORREF colour;
};

// The faces a font resolved to; owned by the text part of the layer.
struct FontFaces;

struct Font final : GdiObject {
  explicit Font(const LOGFONTW& d) : GdiObject(ObjectKind::Font), description(d) {}
  LOGFONTW description;
  std::shared_ptr<FontFaces> faces;
};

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
  bool windowContext = false;  // from BeginPaint: not counted, not deletable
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
