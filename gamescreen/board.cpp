/*
 * Paints the 36 cells into the board surface, either as tiles, resting balls and letter coins or
 * as the greyed board. The locators turn a cell number into a corner and leave it in file-level
 * variables for the drawing that follows. DrawBoardBalls uses cellIndex as its loop counter, so a
 * call overwrites it and leaves it at 36.
 */
#include "gamescreen/board.h"

#include "host/gdi.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/settings.h"
#include "records/game_variables.h"
#include "records/geometry.h"

using namespace host;

std::int32_t cellIndex = 0;
std::int32_t cellLeft = 0;
std::int32_t cellTop = 0;
std::int32_t blinkCellNumber = 0;
std::int32_t blinkCellLeft = 0;
std::int32_t blinkCellTop = 0;
std::int32_t cursorLeft = 0;
std::int32_t cursorTop = 0;

void LocateBoardCell() {
  cellLeft = CellRect(cellIndex).left;
  cellTop = CellRect(cellIndex).top;
}

void LocateBoardCellOneBased() {
  // Expects blinkCellNumber 1..36, where 1 is cell 0; a 0 would ask CellRect for cell -1.
  blinkCellLeft = CellRect(blinkCellNumber - 1).left;
  blinkCellTop = CellRect(blinkCellNumber - 1).top;
}

void LocateCursorCell(std::int32_t cell) {
  cursorLeft = CellRect(cell).left;
  cursorTop = CellRect(cell).top;
}

void DrawBoardBalls(HWND, HDC, HDC fieldDC) {
  const GameVariables& v = gameVariables;
  for (cellIndex = 0; cellIndex < 36; ++cellIndex) {
    LocateBoardCell();
    // The tile goes down first to erase the last picture, as the keyed copies that follow leave
    // the surface showing through.
    BlitBitmap(fieldDC, emptyCellBitmap, kCellSize, kCellSize, cellLeft, cellTop);
    const std::int32_t colour = v.boardColours[cellIndex];
    // A ball above an empty cell is falling: the fall animation draws it.
    const bool resting = cellIndex >= 30 || v.boardColours[cellIndex + 6] != 0;
    if (colour >= 1 && colour <= 7 && resting) {
      // Ball pictures are taken from every second slot: colour 1 uses 0 and colour 7 uses 12, the
      // slot GreyOutBoardCells copies.
      BlitKeyed(fieldDC, ballBitmaps[2 * (colour - 1)], 30, 30, cellLeft, cellTop, keyBlack);
    }
    const std::int32_t letter = v.boardLetters[cellIndex];
    if (letter >= 1 && letter <= 7) {
      BlitKeyed(fieldDC, letterCoinBitmaps[letter], 30, 30, cellLeft, cellTop, keyPink);
    }
  }
}

void GreyOutBoardCells(HDC screenDC, HDC fieldDC, HDC tileDC) {
  // One context holds the grey ball for all 36 copies.
  HBITMAP grey = ballBitmaps[12];
  // Without the picture or the context ballDC stays null, and the label rows are still cleared.
  HDC ballDC = grey != nullptr ? CreateCompatibleDC(screenDC) : nullptr;
  HGDIOBJ previous = ballDC != nullptr ? SelectObject(ballDC, grey) : nullptr;
  for (std::int32_t row = 0; row < 6; ++row) {
    // The middle rows carry the labels; they are cleared to empty tiles.
    if (row == 2 || row == 3) {
      for (std::int32_t column = 0; column < 6; ++column) {
        const DesignRect cell = CellRect(6 * row + column);
        BlitDcRect(fieldDC, tileDC, 0, 0, cell.left, cell.top, cell.width, cell.height);
      }
    }
    if (ballDC == nullptr) continue;
    for (std::int32_t column = 0; column < 6; ++column) {
      const DesignRect cell = CellRect(6 * row + column);
      BlitDcRectKeyed(fieldDC, ballDC, 0, 0, cell.left, cell.top, cell.width, cell.height,
                      keyBlack);
    }
  }
  if (ballDC != nullptr) {
    // The old object goes back in first, so the shared bitmap is no longer selected when the
    // context is deleted; the bitmap itself is kept for later draws.
    SelectObject(ballDC, previous);
    DeleteDC(ballDC);
  }
}
