// The word strip below the board: nine letter coins, dim until collected,
// and the bright coin the pipe intake draws on a lettered ball.
#pragma once

#include <cstdint>

#include "host/types.h"

// The bright coin of LetterCode `letter` 1..7 (30 x 30 design units, keyed
// pink); nullptr for any other value.
host::HBITMAP SelectLetterCoinBitmap(std::int32_t letter);

// Composes the whole strip in `wordStripDC` from `gameVariables.wordSlots`
// and copies it to its rectangle on the screen.
void DrawWordStrip(host::HDC screenDC, host::HDC wordStripDC);
