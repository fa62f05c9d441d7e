// The whole game screen from nothing (the first paint of every game), and
// the repaint of the chrome around the board after the screen was covered
// or moved.
#pragma once

#include "host/types.h"

// Draws the chrome through a temporary canvas, fills the board surface
// with frame, mouths and 36 empty cells, fills the tile, splat, tube and
// score-box backgrounds, and draws the widgets. Rolls the first paint
// colour of a new game and, in HEAT, chooses the first hot pipes. The
// layout values must be set first. The surface contexts are those of
// surfaces.h, in their order of creation.
void BuildGameScreen(host::HWND window, host::HDC screenDC, host::HDC fieldDC, host::HDC tileDC,
                     host::HDC topStripDC, host::HDC leftStripDC, host::HDC reserveTubeDC,
                     host::HDC cellDC, host::HDC splatDC, host::HDC wordStripDC,
                     host::HDC scoreBoxDC, host::HDC timeBoxDC);

// Paints the bars, margins, column, bottom panel (with the drip pot in
// HARD and PANIC), icons, word strip, paint pot, reserve tube, level badge
// and colour-wheel icon again, straight onto the screen. Changes no state
// and does not touch the board; the score and time boxes come back at
// their next redraw.
void RepaintGameChrome(host::HWND window, host::HDC screenDC, host::HDC fieldDC, host::HDC tileDC,
                       host::HDC topStripDC, host::HDC leftStripDC, host::HDC reserveTubeDC,
                       host::HDC cellDC, host::HDC splatDC, host::HDC wordStripDC,
                       host::HDC scoreBoxDC, host::HDC timeBoxDC);
