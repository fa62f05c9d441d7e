// The level-up sequence: 41 passes once the gauge has overflowed.

#include "animation/sprites.h"
#include "gamescreen/board.h"
#include "gamescreen/steppers.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/sound_effects.h"
#include "records/game_variables.h"
#include "records/play_state.h"

namespace {

constexpr std::int32_t kBannerPasses = 40;
constexpr std::int32_t kTopLevel = 9;

}  // namespace

void AnimateLevelUp(host::HWND window, host::HDC screenDC, host::HDC fieldDC) {
  GameVariables& v = gameVariables;
  if (play.levelUpPending != 1) return;
  // The banner stays in the board surface from pass to pass; the board is
  // shown when it first stands there and when the last pass wipes it, so a
  // board that nothing else moves shows both.
  if (play.levelUpFrame == 0 && v.level < kTopLevel) play.boardAnimating = 1;
  if (play.levelUpFrame == 1) {
    PlayEffect(EffectLevelUp);
    // A cleared black ball takes its letter with it, so no coin is left
    // standing on an empty cell.
    for (std::int32_t cell = 0; cell < BoardCells; ++cell) {
      if (v.boardColours[cell] != BallBlack) continue;
      v.boardColours[cell] = BallEmpty;
      v.boardLetters[cell] = 0;
    }
  }
  if (play.levelUpFrame < kBannerPasses && v.level < kTopLevel) {
    BlitKeyed(fieldDC, levelUpLabelBitmap, 150, 30, 33, 90, keyGrey);
  }
  play.levelUpFrame += 1;
  if (play.levelUpFrame <= kBannerPasses) return;
  if (v.level < kTopLevel) v.level += 1;
  play.levelBadgeRefresh = RefreshRequested;
  play.levelUpFrame = 0;
  DrawBoardBalls(window, screenDC, fieldDC);
  play.boardAnimating = 1;
  play.levelUpPending = 0;
}
