// The game screen's painter and the requests it performs.
#pragma once

#include <cstdint>

#include "host/types.h"

// 1: repaint the chrome (frame, icons and widgets around the board) on the
// next pass; kept set while the window is inactive.
extern std::int32_t chromeRepaintRequest;
// Above 0: redraw the speaker icon on the next pass (set when it is tapped).
extern std::int32_t soundIconDirty;

// One pass of the game screen: creates the surfaces on the first call,
// performs the pending requests, steps the animations in their fixed order
// and copies the board to the screen. Only the paint dispatcher calls it.
void PaintGameScreen(host::HWND window, host::HDC screenDC);
