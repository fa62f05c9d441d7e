#include "ui/input.h"

// The menus, panels and boxes are not built yet: their input is ignored.
void HandleKeyDown(std::int32_t, host::HWND) {}
void HandleOverlayKey(std::int32_t, host::HWND) {}
void HandleStylusDown(host::HWND, std::int32_t, std::int32_t) {}
void HandleStylusUp(host::HWND, std::int32_t, std::int32_t) {}
void HandleStylusMove(host::HWND, std::int32_t, std::int32_t) {}
void HandleOverlayStylusDown(host::HWND, std::int32_t, std::int32_t) {}
void HandleOverlayStylusUp(host::HWND, std::int32_t, std::int32_t) {}
