// The OK box and the Yes/No box: modal layers across the bottom of the field
// that ask the game's three questions and give its one notice, the state
// that holds their buttons, and the answers' actions.
//
// All coordinates are design units. The box painters place the buttons on
// every paint (`boxX`, `boxY`); the press and release tests read them and
// take points with the centring offsets already removed.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "records/screen_layout.h"

// Where the band and its buttons stand on a layout.
struct BoxLayout {
  std::int32_t left, top, right, bottom;  // the band, drawn with the centring offsets
  std::int32_t okX, okY;                  // the OK box's button
  std::int32_t yesNoX, yesNoY;            // the Yes button
  std::int32_t textWidth;                 // width of the message and caption rectangles
  std::int32_t repaintLeft, repaintTop, repaintRight, repaintBottom;  // InvalidateBottomPanel
  // Offsets a button's repaint adds, since none are added while a box is open.
  std::int32_t buttonShiftX, buttonShiftY;
};

// The box of layout mode `layout` with the centring offsets in force.
constexpr BoxLayout BoxLayoutOf(std::int32_t layout, std::int32_t centreX, std::int32_t centreY) {
  const bool tall = centreX == 0 && centreY == 40;
  const bool wide = centreX == 40 && centreY == 0;
  switch (DesignFieldOf(layout)) {
    case Field320x240:
      if (wide) return {-40, 140, 360, 240, 55, 190, 55, 173, 320, -40, 140, 400, 240, 40, 0};
      return {0, 140, 320, 240, 55, 190, 55, 173, 320, 0, 140, 320, 240, 0, 0};
    case Field240x240:
      return {0, 140, 240, 240, 15, 190, 15, 173, 240, 0, 140, 240, 240, 0, 0};
    case Field320x320:
      return {0, 220, 320, 320, 55, 270, 55, 253, 320, 0, 220, 320, 320, 0, 0};
    default:
      if (tall) return {0, 260, 240, 360, 15, 310, 15, 293, 240, 0, 260, 240, 400, 0, 40};
      return {0, 220, 240, 320, 15, 270, 15, 253, 240, 0, 220, 240, 320, 0, 0};
  }
}

enum ConfirmAction : std::int32_t { ConfirmNone = 0, ConfirmAbandon = 1, ConfirmSaveAndExit = 2 };

// The message shown: a text-table entry of the current language, or null
// (nothing is written).
extern const char16_t* boxText;
// Top-left of the OK or Yes button; No lies BoxNoButtonOffset lower.
extern std::int32_t boxX;
extern std::int32_t boxY;
// 0 none, 1 the OK or Yes button is held, 2 the No button is held.
extern std::int32_t boxButtonPressed;
// The game-screen question being asked (ConfirmAction); the high-score
// question leaves it as it is.
extern std::int32_t pendingConfirm;

// Repaints the box band of the current layout at once. Callers that open a
// box set `modal` first and callers that close one clear it first, so that
// the band is found with or without the centring offsets.
void InvalidateBottomPanel(host::HWND window);

// Repaints one button as it is now: 1 the OK or Yes button, 2 No.
void InvalidateBoxButton(host::HWND window, std::int32_t button);

// A press on an open box (kind 1 the OK box, 2 the Yes/No box): holds the
// button under the point and repaints it; a press elsewhere does nothing.
void PressModalButton(host::HWND window, std::int32_t kind, std::int32_t x, std::int32_t y);

// Carries out a Yes, by the screen under the box: abandon the game, save it
// and quit, or reset the high scores and give the OK notice.
void RunConfirmedAction(host::HWND window);
// After a No: the game screen's timer and frame come back; the high-score
// screen repaints the band.
void ResumeAfterQuestion(host::HWND window);
