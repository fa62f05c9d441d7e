// The speed and ball-style settings take effect through derived values:
// how far every moving ball advances per step, and which ball pictures the
// board and the animations draw.
#pragma once

#include <cstdint>

#include "host/types.h"

extern std::int32_t ballStep;  // design units a sliding ball moves per step
extern std::int32_t fallStep;  // design units a falling ball moves per step; equals ballStep
// The current style's pictures: [2 x (colour - 1) + frame] for colours 1..6
// (frame 0 still, 1 blink), [12] the black ball. Copies of bank handles;
// null until the first application.
extern host::HBITMAP ballBitmaps[13];

// Runs on the main menu's first paint and when a saved game is resumed.
void ApplyBallStyleAndSpeed();
