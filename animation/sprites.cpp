/*
 * Turns design-unit requests into blits for the steppers. The ball and coin helpers check their
 * code, pick a bank picture and pass it to DrawKeyedPicture, while the empty cell is copied opaque
 * and CopyKeyedFromSurface calls GDI itself.
 */
#include "animation/sprites.h"

#include "game/play_state.h"
#include "host/gdi.h"
#include "platform/draw.h"
#include "platform/settings.h"
#include "shell/screen_layout.h"

void DrawKeyedPicture(host::HDC dc, host::HBITMAP picture, std::int32_t width, std::int32_t height,
                      std::int32_t x, std::int32_t y, KeyColour key) {
  const std::int32_t f = DeviceFactor();
  // Only the size is multiplied here; x and y are handed on in design units.
  BlitTransparent(dc, picture, width * f, height * f, x, y, key.red, key.green, key.blue);
}

void DrawRestingBall(host::HDC dc, std::int32_t colour, std::int32_t x, std::int32_t y) {
  // The check must precede the lookup, since the code becomes an array index: colour 3 reads entry
  // 4, the black ball entry 12.
  if (colour < BallRed || colour > BallBlack) return;
  DrawKeyedPicture(dc, ballBitmaps[2 * (colour - 1)], kCellSize, kCellSize, x, y, keyBlack);
}

void DrawLetterCoin(host::HDC dc, std::int32_t letter, std::int32_t x, std::int32_t y) {
  // Callers pass a cell's letter unchecked; 0 marks a cell without one.
  if (letter < 1 || letter > LetterCodeCount) return;
  DrawKeyedPicture(dc, letterCoinBitmaps[letter], kCellSize, kCellSize, x, y, keyPink);
}

void DrawEmptyCell(host::HDC dc, std::int32_t x, std::int32_t y) {
  BlitBitmap(dc, emptyCellBitmap, kCellSize, kCellSize, x, y);
}

void CopyKeyedFromSurface(host::HDC target, host::HDC source, std::int32_t sourceX,
                          std::int32_t sourceY, std::int32_t x, std::int32_t y, std::int32_t width,
                          std::int32_t height, KeyColour key) {
  const std::int32_t f = DeviceFactor();
  // GDI gets device pixels, so both positions are scaled too: at factor 2, source x 30 is read
  // from pixel 60.
  host::TransparentImage(target, x * f, y * f, width * f, height * f, source, sourceX * f,
                         sourceY * f, width * f, height * f,
                         host::RGB(key.red, key.green, key.blue));
}
