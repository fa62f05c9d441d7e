// The game screen's painter and the requests it performs.
#pragma once

#include <cstdint>

#include "host/types.h"

// Repaint the chrome (frame, icons and widgets around the board) on the
// next pass; kept set while the window is inactive.
extern std::int32_t chromeRepaintRequest;

// One pass of the game screen: performs the pending requests and steps the
// animations in their fixed order. Only the paint dispatcher calls it.
void PaintGameScreen(host::HWND window, host::HDC screenDC);
