// The five stylus handlers the window procedure calls, and every hot area's
// action on the screens, overlay panels and modal layers.
//
// Points arrive as device pixels of the window (the two 16-bit halves of
// the message's lParam). Each handler halves them on the double-size
// layouts and then, where its layer is drawn with the centring offsets,
// removes those, so that every hot area is tested in design units.
#pragma once

#include <cstdint>

#include "host/types.h"

// While a modal layer is open or no overlay is shown: a modal layer alone
// takes the press; otherwise the current screen's hot areas act.
void HandleStylusDown(host::HWND window, std::int32_t x, std::int32_t y);
// Releases on the OK and Yes/No boxes and on the held settings OK button.
void HandleStylusUp(host::HWND window, std::int32_t x, std::int32_t y);
// Dragging the settings volume slider.
void HandleStylusMove(host::HWND window, std::int32_t x, std::int32_t y);
// While an overlay is shown and no modal layer is open: presses on the
// panel (close boxes, the mode help's controls) and the mode help's "ok"
// release. Panels stand at the top-left, without the centring offsets.
void HandleOverlayStylusDown(host::HWND window, std::int32_t x, std::int32_t y);
void HandleOverlayStylusUp(host::HWND window, std::int32_t x, std::int32_t y);
