#include "gamescreen/board.h"

#include "game/game_variables.h"
#include "host/gdi.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/settings.h"

using namespace host;

std::int32_t cellIndex = 0;
std::int32_t cellLeft = 0;
std::int32_t cellTop = 0;
std::int32_t blinkCellNumber = 0;
std::int32_t blinkCellLeft = 0;
std::int32_t blinkCellTop = 0;
std::int32_t cursorLeft = 0;
std::int32_t cursorTop = 0;

namespace {

constexpr std::int32_t CellLeft(std::int32_t index) { return 18 + 30 * (index % 6); }
constexpr std::int32_t CellTop(std::int32_t index) { return 18 + 30 * (index / 6); }

}  // namespace

void LocateBoardCell() {
  cellLeft = CellLeft(cellIndex);
  cellTop = CellTop(cellIndex);
}

void LocateBoardCellOneBased() {
  blinkCellLeft = CellLeft(blinkCellNumber - 1);
  blinkCellTop = CellTop(blinkCellNumber - 1);
}

void LocateCursorCell(std::int32_t cell) {
  cursorLeft = CellLeft(cell);
  cursorTop = CellTop(cell);
}

void DrawBoardBalls(HWND, HDC, HDC fieldDC) {
  const GameVariables& v = gameVariables;
  for (cellIndex = 0; cellIndex < 36; ++cellIndex) {
    LocateBoardCell();
    BlitBitmap(fieldDC, emptyCellBitmap, 30, 30, cellLeft, cellTop);
    const std::int32_t colour = v.boardColours[cellIndex];
    // A ball above an empty cell is falling: the fall animation draws it.
    const bool resting = cellIndex >= 30 || v.boardColours[cellIndex + 6] != 0;
    if (colour >= 1 && colour <= 7 && resting) {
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
  HDC ballDC = grey != nullptr ? CreateCompatibleDC(screenDC) : nullptr;
  HGDIOBJ previous = ballDC != nullptr ? SelectObject(ballDC, grey) : nullptr;
  for (std::int32_t row = 0; row < 6; ++row) {
    const std::int32_t y = 18 + 30 * row;
    // The middle rows carry the labels; they are cleared to empty tiles.
    if (row == 2 || row == 3) {
      for (std::int32_t column = 0; column < 6; ++column) {
        BlitDcRect(fieldDC, tileDC, 0, 0, 18 + 30 * column, y, 30, 30);
      }
    }
    if (ballDC == nullptr) continue;
    for (std::int32_t column = 0; column < 6; ++column) {
      BlitDcRectKeyed(fieldDC, ballDC, 0, 0, 18 + 30 * column, y, 30, 30, keyBlack);
    }
  }
  if (ballDC != nullptr) {
    SelectObject(ballDC, previous);
    DeleteDC(ballDC);
  }
}
