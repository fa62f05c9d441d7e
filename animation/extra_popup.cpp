// The EXTRA label over an awarded cell, drawn straight onto the screen
// after the board copy, so each pass's copy wipes the previous one.

#include "animation/steppers.h"
#include "game/play_state.h"
#include "gamescreen/layout.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"

namespace {

constexpr std::int32_t kLabelPasses = 20;

}  // namespace

void AnimateExtraPopup(host::HWND, host::HDC screenDC) {
  if (play.extraPopupActive != 1) return;
  if (play.extraPopupFrames == 0) play.extraPopupFrames = kLabelPasses;
  const std::int32_t n = play.extraPopupCell;
  if (n >= 1 && n <= BoardCells) {
    const std::int32_t row = (n - 1) / 6;
    const std::int32_t column = (n - 1) % 6;
    BlitKeyedCentred(screenDC, extraLabelBitmap, 30, 12, screenShiftX + 18 + 30 * column,
                     screenShiftY + 22 + 30 * row, keyGrey);
  }
  if (play.extraPopupFrames > 0) play.extraPopupFrames -= 1;
  if (play.extraPopupFrames == 0) play.extraPopupActive = 0;
}
