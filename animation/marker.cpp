// The blink of the bonus-marker ball: ten passes still, ten passes lit.

#include "animation/sprites.h"
#include "gamescreen/board.h"
#include "gamescreen/steppers.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/settings.h"
#include "records/game_variables.h"
#include "records/play_state.h"

namespace {

constexpr std::int32_t kBlinkCycle = 20;  // passes
constexpr std::int32_t kLitFrom = 10;     // phase from which the lit picture shows

bool MarkedBallShown(std::int32_t v) {
  const GameVariables& g = gameVariables;
  const std::int32_t row = (v - 1) / 6;
  const std::int32_t column = (v - 1) % 6;
  if (g.boardColours[v - 1] == BallEmpty) return false;
  if (row < 5 && g.boardColours[v + 5] == BallEmpty) return false;
  return play.leftRuns[row] == 0 && play.rightRuns[row] == 0 && play.topRuns[column] == 0 &&
         play.bottomRuns[column] == 0;
}

}  // namespace

void AnimateBonusMarker(host::HWND, host::HDC, host::HDC fieldDC) {
  if (play.markerCell == 0 || play.levelUpPending == 1) return;
  // In its last period the marker stands still at a phase that shows the
  // ball unlit.
  if (play.markerLife == 1) play.markerBlinkFrame = 2;

  const std::int32_t v = play.markerCell;
  if (v >= 1 && v <= BoardCells && MarkedBallShown(v)) {
    play.boardAnimating = 1;
    blinkCellNumber = v;
    LocateBoardCellOneBased();
    const std::int32_t c = gameVariables.boardColours[v - 1];
    if (c >= BallRed && c <= BallOrange) {
      if (play.markerBlinkFrame < kLitFrom) {
        BlitKeyed(fieldDC, ballBitmaps[2 * (c - 1)], kCellSize, kCellSize, blinkCellLeft,
                  blinkCellTop, keyBlack);
      } else {
        BlitBitmap(fieldDC, ballBitmaps[2 * (c - 1) + 1], kCellSize, kCellSize, blinkCellLeft,
                   blinkCellTop);
      }
    }
    DrawLetterCoin(fieldDC, gameVariables.boardLetters[v - 1], blinkCellLeft, blinkCellTop);
  }

  if (play.markerBlinkFrame < kBlinkCycle) {
    play.markerBlinkFrame += 1;
    if (play.markerBlinkFrame == kBlinkCycle) play.markerBlinkFrame = 0;
  }
}
