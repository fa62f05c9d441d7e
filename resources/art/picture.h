// One picture of the game's art, as the build-time generator makes it:
// the bank slot it fills, its resource identifiers, its size and how it is
// drawn. Both picture sets come from the same description: the double set
// is drawn at scale 2, never scaled up from the normal one.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <span>

namespace art {

struct Rgb {
  std::uint8_t r, g, b;
};

struct Picture {
  const char* slot;        // bank slot, e.g. "pipeBitmaps[Left][Warm][1]"
  std::uint32_t normalId;  // identifier in the normal set; 0: none
  std::uint32_t doubleId;  // identifier in the double set; 0: none; the same as
                           // normalId for a picture shared by both sets
  int width;               // design units (pixels of the normal set)
  int height;
  bool keyed;  // transparent pixels carry the key colour
  Rgb key;     // the key colour when keyed
  Rgb matte;   // the colour the picture stands on in the game:
               // partly covered pixels are blended onto it
  // Draws onto a transparent ARGB surface of width x scale by height x
  // scale pixels (for a shared picture, its fixed pixel size with scale 1).
  void (*draw)(cairo_t* cr, double scale, int variant);
  int variant;  // passed to draw: the index within a slot array
};

// The game screen's pictures: frame, board, pipes, balls, coins, side
// widgets and labels.
std::span<const Picture> GameScreenPictures();
// Menus, settings, language choice, high scores, panels, name entry, boxes.
std::span<const Picture> MenuPictures();

}  // namespace art
