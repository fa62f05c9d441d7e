// The name keyboard: the modal layer on which the player types a name of
// at most 10 characters after a game that earned a place in its mode's
// table, and OK, which enters the name and score into that table.
//
// The panel is 240 x 240 design units at (`nameBoxX`, `nameBoxY`), centring
// offsets included, so it draws with the plain primitives; the keyboard
// picture stands 78 units lower. The key actions repaint what they change
// at once. The stylus handler finds the key under a press in the key
// tables of ui/hot_areas.h and passes it to PressNameKey.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "ui/hot_areas.h"

// 1: the name is shown selected and the next key press replaces it. Kept
// from one name entry to the next, as is the page.
extern std::uint8_t nameSelected;
// 0 the letters page, 1 the digits and symbols page.
extern std::int32_t symbolsPage;
// Top-left of the keyboard picture (design units): (`nameBoxX`,
// `nameBoxY` + 78), set by the keyboard painter on every paint.
extern std::int32_t keyboardX;
extern std::int32_t keyboardY;

// A press on `key` of the shown page: a character (a letter typed as a
// capital while Shift is on), Shift (letters page only), Backspace or the
// page switch. A full name takes no more characters; Backspace on an empty
// name does nothing, and emptying the name turns Shift on.
void PressNameKey(host::HWND window, const NameKey& key);

// OK: enters `nameBuffer` with the score into the table of
// `shownScoreMode`, resets the play state for the next game, closes the
// keyboard and repaints the window on the high-score screen.
void FinishNameEntry(host::HWND window);
