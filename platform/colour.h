// A colour of the game's drawing: the pictures' key colours and the
// painters' named colours.
#pragma once

#include <cstdint>

struct Colour {
  std::int32_t red, green, blue;  // 0..255
};

inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour White{255, 255, 255};
