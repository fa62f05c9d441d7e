/*
 * Balls and letter coins are blitted with a key colour and the cell background opaquely, so a cell
 * must be drawn before its ball and coin.
 */
#include "animation/sprites.h"

#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/settings.h"
#include "records/play_state.h"

void DrawRestingBall(host::HDC dc, std::int32_t colour, std::int32_t x, std::int32_t y) {
  if (colour < BallRed || colour > BallBlack) return;
  // Resting pictures sit at the even indices: colour 1 takes 0, colour 7 takes 12.
  BlitKeyed(dc, ballBitmaps[2 * (colour - 1)], kCellSize, kCellSize, x, y, keyBlack);
}

void DrawLetterCoin(host::HDC dc, std::int32_t letter, std::int32_t x, std::int32_t y) {
  if (letter < 1 || letter > LetterCodeCount) return;
  BlitKeyed(dc, letterCoinBitmaps[letter], kCellSize, kCellSize, x, y, keyPink);
}

void DrawEmptyCell(host::HDC dc, std::int32_t x, std::int32_t y) {
  BlitBitmap(dc, emptyCellBitmap, kCellSize, kCellSize, x, y);
}
