#include "gamescreen/word_strip.h"

#include "game/word.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "records/game_variables.h"
#include "records/geometry.h"
#include "records/screen_layout.h"

using namespace host;

HBITMAP SelectLetterCoinBitmap(std::int32_t letter) {
  if (letter < 1 || letter > 7) return nullptr;
  return letterCoinBitmaps[letter];
}

void DrawWordStrip(HDC screenDC, HDC wordStripDC) {
  const std::int32_t f = DeviceFactor();
  const DesignRect strip = WordStripRect();
  // One 244 x 36-pixel picture serves both sets: halved on the normal ones.
  StretchBitmap(wordStripDC, wordStripBackgroundBitmap, 244, 36, 0, 0, strip.width * f,
                strip.height * f);
  for (std::int32_t p = 1; p <= 9; ++p) {
    const std::int32_t letter = WordLetterAt(p);
    HBITMAP coin =
        gameVariables.wordSlots[p] == 0 ? dimLetterCoinBitmaps[letter] : letterCoinBitmaps[letter];
    // Each coin sits in the middle of a keyed 30 x 30 square, so drawing
    // the square at -6 shows the coin at 13 (p - 1) of the strip.
    BlitKeyed(wordStripDC, coin, 30, 30, -6 + 13 * (p - 1), -6, keyPink);
  }
  BlitDcRect(screenDC, wordStripDC, 0, 0, strip.left + centreOffsetX, strip.top + centreOffsetY,
             strip.width, strip.height);
}
