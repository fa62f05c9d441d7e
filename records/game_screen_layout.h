// The game screen's layout values: where the board and the game canvas
// stand for the current layout mode (design units). The game canvas is
// 240 x 320 in portrait; a canvas point (x, y) is shown at screen design
// point (x + canvasShiftX, y - canvasShiftY) before the centring offsets.
// The rules place their repaint rectangles with these values;
// gamescreen/layout.h sets them.
#pragma once

#include <cstdint>

extern std::int32_t screenShiftX;  // board's top-left corner on the screen
extern std::int32_t screenShiftY;
extern std::int32_t canvasShiftX;  // the canvas is shown this far right
extern std::int32_t canvasShiftY;  // the canvas is shown this far up
extern std::int32_t iconAnchorX;   // rightmost of the three game-screen icons
extern std::int32_t iconAnchorY;
