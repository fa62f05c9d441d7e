// The drip pot of HARD and PANIC: one step per trigger of the tick, drawn
// straight onto the screen.

#include "gamescreen/steppers.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/sound_effects.h"
#include "records/game_variables.h"
#include "records/geometry.h"
#include "records/play_state.h"

namespace {

void DrawPot(host::HDC screenDC, std::int32_t picture) {
  const DesignRect pot = DripPotRect();
  BlitBitmapCentred(screenDC, dripPotBitmaps[picture], pot.width, pot.height, pot.left, pot.top);
}

}  // namespace

void AnimatePaintDrip(host::HWND, host::HDC screenDC) {
  if (play.dripTrigger == 0) return;
  const std::int32_t mode = gameVariables.gameMode;
  if (mode == GameHard || mode == GamePanic) {
    if (play.dripFrame == 0) {
      // The countdown lasts dripPeriod + 6 triggered passes. With a period of 10 it starts at 16,
      // shows pictures 1, 2 and 3 on passes 11, 13 and 15, and starts over on pass 17.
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
  // Cleared in the other modes too, so a trigger raised there is not left over for a later HARD or
  // PANIC pass.
  play.dripTrigger = 0;
}
