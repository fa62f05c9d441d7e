// Turns one art::Picture into the pixels of one picture set and encodes them.
//
// The key and matte rule: a pixel the drawing leaves (almost) fully
// transparent becomes the key colour of a keyed picture; every other pixel is
// the drawing blended onto the picture's matte colour, and in a keyed picture
// it is moved away from the key colour until no channel pair is closer than
// kKeyClearance, so no fringe can be taken for transparent.
#pragma once

#include <cstdint>
#include <vector>

#include "resources/art/picture.h"

namespace resgen {

inline constexpr int kKeyClearance = 24;  // per channel, 0..255

struct Image {
  int width = 0;  // pixels
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width x height x 3, rows top to bottom
};

// True when the picture is one picture for both sets (drawn once at its
// listed pixel size).
bool IsShared(const art::Picture& picture);
// Draws the picture for the normal set (doubled false: scale 1) or the
// double set (scale 2; a shared picture keeps its size).
Image RenderPicture(const art::Picture& picture, bool doubled);
// The pixels the program loads, as host::ResourcePicture holds them.
std::vector<std::uint32_t> EncodePicture(const Image& image);
// PNG bytes of a transparent ARGB drawing (the icons).
std::vector<std::uint8_t> EncodePngWithAlpha(int size, void (*draw)(cairo_t*, double));

}  // namespace resgen
