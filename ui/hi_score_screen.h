// The high-score screen: the table of `shownScoreMode` (five rows of rank,
// name and score), the mode's title, five mode tabs, the reset and export
// buttons and the games-played count.
//
// Its painter (declared with the other painters) draws with the centred
// primitives; the first paint after entering (`screenInitialised` 0)
// clears the screen first. Every paint sets `screenShiftX` / `screenShiftY`
// and the tab row's anchor `iconAnchorX` / `iconAnchorY` (design units),
// which the stylus and key handlers read to place the tabs and buttons.
#pragma once

#include <array>
#include <cstdint>

#include "platform/colour.h"

// Tab dot and list frame colour by GameMode 1..5 (element 0 unused).
inline constexpr std::array<Colour, 6> hiScoreModeColours{{
    {0, 0, 0},
    {255, 0, 0},
    {255, 255, 0},
    {102, 153, 255},
    {0, 255, 0},
    {255, 0, 255},
}};
