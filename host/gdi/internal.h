// What the drawing library's own files share: the objects that are never
// created or deleted by the program, and a clamp from 64-bit arithmetic
// back to device rectangles.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "host/internal/objects.h"

namespace host::gdi {

// The 1 x 1 picture a memory context starts with, and the font it starts
// with (the text part draws it as its default font).
Bitmap* StockBitmap();
Font* DefaultFont();

// Stock objects, the start picture and the default font: never counted,
// never deleted.
bool IsPermanent(const GdiObject* object);

constexpr LONG ClampToLong(std::int64_t v) {
  return static_cast<LONG>(std::clamp<std::int64_t>(v, std::numeric_limits<LONG>::min(),
                                                    std::numeric_limits<LONG>::max()));
}

constexpr RECT MakeRect(std::int64_t left, std::int64_t top, std::int64_t right,
                        std::int64_t bottom) {
  return RECT{ClampToLong(left), ClampToLong(top), ClampToLong(right), ClampToLong(bottom)};
}

constexpr RECT BoundsOf(const Bitmap& b) { return RECT{0, 0, b.width, b.height}; }

}  // namespace host::gdi
