// Key and stylus input, called by the window procedure. Points are device
// pixels of the window; keys are virtual-key codes.
#pragma once

#include <cstdint>

#include "host/types.h"

void HandleKeyDown(std::int32_t key, host::HWND window);     // no overlay shown
void HandleOverlayKey(std::int32_t key, host::HWND window);  // an overlay is shown

// While a modal layer is open or no overlay is shown.
void HandleStylusDown(host::HWND window, std::int32_t x, std::int32_t y);
void HandleStylusUp(host::HWND window, std::int32_t x, std::int32_t y);
void HandleStylusMove(host::HWND window, std::int32_t x, std::int32_t y);
// While an overlay is shown and no modal layer is open.
void HandleOverlayStylusDown(host::HWND window, std::int32_t x, std::int32_t y);
void HandleOverlayStylusUp(host::HWND window, std::int32_t x, std::int32_t y);
