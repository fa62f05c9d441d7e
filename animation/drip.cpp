// The drip pot of HARD and PANIC: one step per trigger of the tick, drawn
// straight onto the screen.

#include "animation/steppers.h"
#include "game/game_variables.h"
#include "game/play_state.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/sound_effects.h"
#include "shell/screen_layout.h"

namespace {

void DrawPot(host::HDC screenDC, std::int32_t picture) {
  const std::int32_t x = IsSquare320Layout(layoutMode) ? 248 : 217;
  BlitBitmapCentred(screenDC, dripPotBitmaps[picture], 19, 24, x, 276);
}

}  // namespace

void AnimatePaintDrip(host::HWND, host::HDC screenDC) {
  if (play.dripTrigger == 0) return;
  const std::int32_t mode = gameVariables.gameMode;
  if (mode == GameHard || mode == GamePanic) {
    if (play.dripFrame == 0) {
      play.dripFrame = play.dripPeriod + 6;
      DrawPot(screenDC, 0);
    }
    switch (play.dripFrame) {
      case 6:
        DrawPot(screenDC, 1);
        break;
      case 4:
        DrawPot(screenDC, 2);
        break;
      case 2:
        DrawPot(screenDC, 3);
        PlayEffect(EffectDrip);
        break;
      default:
        break;
    }
    if (play.dripFrame > 0) play.dripFrame -= 1;
  }
  play.dripTrigger = 0;
}
