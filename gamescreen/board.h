// The board inside `fieldSurface`: cell geometry, the renderer of the
// balls at rest, and the grey-out of a game's end.
//
// The locating routines give a cell's top-left corner in the surface
// (`CellRect`, records/geometry.h) through the program-wide values
// below; their inputs must be in range (the callers guarantee it).
#pragma once

#include <cstdint>

#include "host/types.h"

extern std::int32_t cellIndex;  // CellIndex 0..35; also the renderer's cell loop
extern std::int32_t cellLeft;   // design units in fieldSurface
extern std::int32_t cellTop;
extern std::int32_t blinkCellNumber;  // CellNumber 1..36; the marker blink's loop
extern std::int32_t blinkCellLeft;
extern std::int32_t blinkCellTop;
extern std::int32_t cursorLeft;  // the key cursor's cell
extern std::int32_t cursorTop;

// Sets `cellLeft` / `cellTop` for `cellIndex`.
void LocateBoardCell();
// Sets `blinkCellLeft` / `blinkCellTop` for `blinkCellNumber`.
void LocateBoardCellOneBased();
// Sets `cursorLeft` / `cursorTop` for CellIndex `cell`.
void LocateCursorCell(std::int32_t cell);

// Redraws all 36 cells into `fieldDC` from the board records: the empty
// tile, the ball if it rests (bottom row, or a ball below), the letter
// coin if the cell has a letter. screenDC only serves to make memory
// contexts; window is not used.
void DrawBoardBalls(host::HWND window, host::HDC screenDC, host::HDC fieldDC);

// Draws the current style's grey ball into every cell of `fieldDC`; rows 2
// and 3 are first restored from the empty cell at (0, 0) of `tileDC`. The
// board records are not changed.
void GreyOutBoardCells(host::HDC screenDC, host::HDC fieldDC, host::HDC tileDC);
