// The OK box and the Yes/No box: modal layers across the bottom of the field
// that ask the game's three questions and give its one notice, the state
// that holds their buttons, and the answers' actions. Also the two small
// button routines of the settings language field and the mode-help "ok".
//
// All coordinates are design units. The box painters place the buttons on
// every paint (`boxX`, `boxY`); the press and release tests read them and
// take points with the centring offsets already removed.
#pragma once

#include <cstdint>

#include "host/types.h"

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

// Opens the settings language list when the point lies on its closed field.
void OpenLanguageList(host::HWND window, std::int32_t x, std::int32_t y);

// A release while the mode-help "ok" button is held: inside the button
// (left..left + width, top..top + height) it starts the help's mode;
// elsewhere it draws the button released.
void ReleaseModeHelpOkButton(host::HWND window, std::int32_t x, std::int32_t y, std::int32_t left,
                             std::int32_t top, std::int32_t width, std::int32_t height);
