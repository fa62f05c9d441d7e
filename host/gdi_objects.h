// What the drawing handles point at. The game only passes these handles
// around; they are complete types so that a bitmap, brush, pen or font
// converts to the GdiObject that SelectObject and DeleteObject take.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/internal/pixel_writes.h"
#include "host/types.h"

namespace host {

// Live-object bookkeeping counts each kind separately.
enum class ObjectKind { Bitmap, Brush, Pen, Font, DeviceContext, Count };

inline constexpr int LF_FACESIZE = 32;

struct LOGFONTW {
  LONG lfHeight = 0;  // cell height in device pixels (negative: character height)
  LONG lfWidth = 0;
  LONG lfEscapement = 0;
  LONG lfOrientation = 0;
  LONG lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  WCHAR lfFaceName[LF_FACESIZE] = {};
};

// A font's line metrics in device pixels; the layer fills these fields only.
struct TEXTMETRICW {
  LONG tmHeight = 0;   // the cell: ascent plus descent
  LONG tmAscent = 0;   // from the cell's top to the baseline
  LONG tmDescent = 0;  // from the baseline to the cell's bottom
};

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
//
// A picture loaded from the resources borrows its pixels from the linked
// table and copies them into its own only when something first writes to
// it, so loading costs neither a copy nor fresh memory. Read through
// Bits() or the const Row(); write through the non-const Row() or
// WriteInside(), which note what is written (pixel_writes.h): a write that
// goes around them leaves copies of the picture stale.
struct Bitmap final : GdiObject {
  Bitmap(int w, int h)
      : GdiObject(ObjectKind::Bitmap),
        width(w),
        height(h),
        pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0) {}
  // Borrows w x h pixels that outlive the picture.
  Bitmap(int w, int h, const std::uint32_t* borrowedPixels)
      : GdiObject(ObjectKind::Bitmap), width(w), height(h), borrowed(borrowedPixels) {}
  int width;
  int height;
  std::vector<std::uint32_t> pixels;  // own pixels; empty while borrowing
  const std::uint32_t* borrowed = nullptr;
  const std::uint64_t serial = pixel_writes::NewPicture();

  // The last plain copy from this picture into another: where it went, the
  // shift from target to source pixels, when, and the target pixels it
  // left equal to their source pixels (see BitBlt).
  struct Copied {
    std::uint64_t target = 0;  // the target's serial; 0: none
    int dx = 0;
    int dy = 0;
    std::uint64_t mark = 0;
    Region same;
  };
  Copied lastCopy;

  const std::uint32_t* Bits() const { return borrowed != nullptr ? borrowed : pixels.data(); }
  std::uint32_t* Row(int y) {
    pixel_writes::Written(serial, RECT{0, y, width, y + 1});
    return Own() + static_cast<std::size_t>(y) * width;
  }
  const std::uint32_t* Row(int y) const { return Bits() + static_cast<std::size_t>(y) * width; }
  // The first pixel, for writing only the pixels inside r.
  std::uint32_t* WriteInside(const RECT& r) {
    pixel_writes::Written(serial, r);
    return Own();
  }

 private:
  std::uint32_t* Own() {
    if (borrowed != nullptr) {
      pixels.assign(borrowed, borrowed + static_cast<std::size_t>(width) * height);
      borrowed = nullptr;
    }
    return pixels.data();
  }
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

}  // namespace host
