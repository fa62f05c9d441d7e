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
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// Key colours: what the keyed pictures carry where nothing is drawn.
inline constexpr Rgb kKeyBlack{0, 0, 0};
inline constexpr Rgb kKeyPink{255, 204, 255};
inline constexpr Rgb kKeyListPink{254, 203, 254};
inline constexpr Rgb kKeyGrey{187, 187, 187};
inline constexpr Rgb kKeyWhite{255, 255, 255};
inline constexpr Rgb kKeyDarkGrey{100, 100, 100};
inline constexpr Rgb kKeyMagenta{252, 2, 255};

// How a listed picture is finished: opaque, or keyed on its key colour (in
// the double set on doubleKey); either way partly covered pixels are blended
// onto the matte, the colour the picture stands on in the game.
struct Look {
  bool keyed;
  Rgb key;
  Rgb doubleKey;
  Rgb matte;
};
constexpr Look Opaque(Rgb matte = {0, 0, 0}) { return {false, {0, 0, 0}, {0, 0, 0}, matte}; }
constexpr Look Keyed(Rgb key, Rgb matte) { return {true, key, key, matte}; }
constexpr Look KeyedBySet(Rgb normalKey, Rgb doubleKey, Rgb matte) {
  return {true, normalKey, doubleKey, matte};
}

struct Picture {
  const char* slot;        // bank slot, e.g. "pipeBitmaps[4][2][1]"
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
