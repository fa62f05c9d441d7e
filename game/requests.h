// What the rules ask of the layers around them.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "platform/colour.h"

// The rules' repaints, sounds and drawing into the board surface go
// through these pointers. The program's are the platform's own calls
// (platform/draw.h, platform/sound_effects.h); a test of the rules puts
// stand-ins in their place to see what the rules asked for.
struct RuleRequests {
  void (*invalidateDesignRect)(host::HWND window, std::int32_t left, std::int32_t top,
                               std::int32_t right, std::int32_t bottom);
  void (*invalidateTopBand)(host::HWND window, std::int32_t height);
  void (*playEffect)(std::int32_t event);
  void (*blitBitmap)(host::HDC dc, host::HBITMAP picture, std::int32_t width, std::int32_t height,
                     std::int32_t x, std::int32_t y);
  void (*fillColourRect)(host::HDC dc, Colour colour, std::int32_t left, std::int32_t top,
                         std::int32_t right, std::int32_t bottom);
};

extern RuleRequests ruleRequests;

// The tick's switch to the name entry: sets `nameBoxX` / `nameBoxY` (design
// units) for the current layout mode and centring offsets. The shell calls
// it too whenever the screen size or a setting changes while the name entry
// is shown. The rules only declare it; ui/name_keyboard.cpp implements it,
// so the rules never include a menu's header.
void PlaceNameKeyboard();
