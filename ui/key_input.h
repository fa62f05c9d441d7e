// The hardware keys, with the "Use Keys" setting on: the main-menu cursor,
// the board cursor, the high-score tabs, the settings screen and the
// overlay panels. Keys are virtual-key codes; every key but Return,
// Escape and the four arrows is ignored, and so is every key while a modal
// layer is open, as the stylus then goes to that layer alone.
#pragma once

#include <cstdint>

#include "host/types.h"

// Main-menu cursor actions; board cursor actions share the values 1..5.
enum CursorAction : std::int32_t {
  CursorPrevious = 1,  // board: up
  CursorNext = 2,      // board: down
  CursorLeft = 3,      // main menu: as Previous
  CursorRight = 4,     // main menu: as Next
  CursorAct = 5        // board: paint
};

// A key press while no overlay is shown, by `screen`.
void HandleKeyDown(std::int32_t key, host::HWND window);
// A key press while an overlay is shown: Return closes the About and
// export panels and starts the mode-help's game.
void HandleOverlayKey(std::int32_t key, host::HWND window);

// Moves the main-menu cursor over the MenuItems 1..7 without wrapping and
// repaints the focus dots it changes, or acts on the item under it.
void MoveMenuCursorByKey(host::HWND window, std::int32_t action);
// Moves the board cursor one cell without wrapping (the first move puts it
// on cell 15), or paints the cell under it. Requests no repaint: the game
// screen's next pass draws the moved cursor.
void MoveBoardCursorByKey(host::HWND window, std::int32_t action);
