// The EXTRA label over an awarded cell, drawn straight onto the screen
// after the board copy, so each pass's copy wipes the previous one.

#include "gamescreen/steppers.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "records/geometry.h"
#include "records/play_state.h"

namespace {

constexpr std::int32_t kLabelPasses = 20;
constexpr std::int32_t kLabelWidth = 30;  // design units, as wide as a cell
constexpr std::int32_t kLabelHeight = 12;
constexpr std::int32_t kLabelDrop = 4;  // below the cell's top

}  // namespace

void AnimateExtraPopup(host::HWND, host::HDC screenDC) {
  if (play.extraPopupActive != 1) return;
  if (play.extraPopupFrames == 0) play.extraPopupFrames = kLabelPasses;
  const std::int32_t n = play.extraPopupCell;
  if (n >= 1 && n <= BoardCells) {
    const DesignRect cell = PlaceFromBoard(CellRect(n - 1));
    BlitKeyedCentred(screenDC, extraLabelBitmap, kLabelWidth, kLabelHeight, cell.left,
                     cell.top + kLabelDrop, keyGrey);
  }
  if (play.extraPopupFrames > 0) play.extraPopupFrames -= 1;
  if (play.extraPopupFrames == 0) play.extraPopupActive = 0;
}
