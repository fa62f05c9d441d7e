// The current layout mode and screen values (layout_modes.h says what each
// mode means); the shell detects them.
//
// All geometry is written in design units (pixels of a 240 x 320, 320 x
// 240, 240 x 240 or 320 x 320 field). The layout mode picks the picture
// set, the design-to-device factor and each screen's arrangement. A design
// coordinate v becomes the device coordinate (v + o) * f, where f is 2 on
// the double-size layouts (3, 4, 6) and 1 otherwise, and o is the axis's
// centring offset for centred drawing (0 otherwise); sizes become size * f.
#pragma once

#include <cstdint>

#include "records/layout_modes.h"

extern std::int32_t layoutMode;  // LayoutMode
extern double scaleX;            // 1.0 or 2.0, set at start-up only
extern double scaleY;
extern std::int32_t centreOffsetX;  // design units, 0 or 40
extern std::int32_t centreOffsetY;
extern std::int32_t screenWidth;  // device pixels, as last measured
extern std::int32_t screenHeight;
extern std::int32_t barHeight;  // device pixels the window grows over the task bar

// The design-to-device factor f of the current mode.
std::int32_t DeviceFactor();
