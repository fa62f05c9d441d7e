// The paint dispatcher: the WM_PAINT handler that paints the current
// screen, overlay and modal layers in their fixed order.
#pragma once

#include "host/types.h"

// Screen, then overlay (unless only the overlay or only the box was asked
// for), then an open OK or Yes/No box; the name keyboard and the language
// list are painted alone.
void PaintWindow(host::HWND window);
