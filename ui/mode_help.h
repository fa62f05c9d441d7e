// The mode help: the overlay panel (210 design units high, at the screen's
// top-left) that shows a short slide show of `helpMode`'s rules before
// its game starts, with the "Show this window again" check box bound to
// the "Enable Help" setting and the "ok" button.
//
// Every paint of the panel draws the slide `helpPage` and moves the show
// on by one page (the last page is followed by itself): EASY has pages
// 0..8, the other modes 0..3. The first paint after the panel opens
// (`overlayStep` 0) starts the slide timer, the window timer MainTimerId
// with period HelpSlideMs, whose expiries repaint the slide area.
#pragma once

#include <cstdint>

#include "host/types.h"

inline constexpr host::UINT HelpSlideMs = 10000;

// The slide area in design units from the screen's top-left: every slide
// fills it white and draws its texts into it, out to its right edge.
struct HelpSlideRect {
  std::int32_t left, top, right, bottom;
};
inline constexpr HelpSlideRect HelpSlideArea{10, 28, 236, 154};

// Each draws the slide `helpPage` of its mode into HelpSlideArea and sets
// `helpPage` to the next page.
void DrawEasyHelpSlide(host::HWND window, host::HDC screenDC);
void DrawHardHelpSlide(host::HWND window, host::HDC screenDC);
void DrawPanicHelpSlide(host::HWND window, host::HDC screenDC);
void DrawHeatHelpSlide(host::HWND window, host::HDC screenDC);
void DrawChromaHelpSlide(host::HWND window, host::HDC screenDC);

// A release while the "ok" button is held: inside the button (left..left +
// width, top..top + height) it starts the help's mode; elsewhere it draws
// the button released.
void ReleaseModeHelpOkButton(host::HWND window, std::int32_t x, std::int32_t y, std::int32_t left,
                             std::int32_t top, std::int32_t width, std::int32_t height);
