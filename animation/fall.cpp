// Falling balls: one `fallStep` per armed pass, drawn straight into the
// board surface over the empty-cell tile; the records move at arrival.

#include "animation/sprites.h"
#include "gamescreen/steppers.h"
#include "platform/draw.h"
#include "platform/settings.h"
#include "platform/sound_effects.h"
#include "records/game_variables.h"
#include "records/geometry.h"
#include "records/play_state.h"

namespace {

void FallStep(std::int32_t j, std::int32_t colour, host::HDC fieldDC, host::HDC tileDC) {
  GameVariables& v = gameVariables;
  const std::int32_t c = j % 6;
  if (play.topRuns[c] != 0) return;

  // The cell below, where the ball comes to rest.
  const DesignRect below = CellRect(j + 6);
  const std::int32_t x = below.left;
  const std::int32_t d = below.top;
  play.fallRemaining[j] -= fallStep;
  const std::int32_t p = play.fallRemaining[j] > 0 ? play.fallRemaining[j] : 0;

  BlitDcRect(fieldDC, tileDC, 0, kCellSize - p - fallStep, x, d - p - fallStep, kCellSize,
             kCellSize);
  DrawRestingBall(fieldDC, colour, x, d - p);
  DrawLetterCoin(fieldDC, v.boardLetters[j], x, d - p);

  if (play.fallRemaining[j] > 0) return;
  play.fallRemaining[j] = FallDistance;
  v.boardColours[j] = BallEmpty;
  v.boardColours[j + 6] = colour;
  v.boardLetters[j + 6] = v.boardLetters[j];
  v.boardLetters[j] = 0;
  // A splat on the falling ball goes with it, so the paint lands on the
  // ball the player tapped rather than on the cell it left.
  if (play.paintAnimStep[j] != 0) {
    play.paintAnimStep[j + 6] = play.paintAnimStep[j];
    play.paintAnimStep[j] = 0;
  }
  if (j >= 24 || v.boardColours[j + 12] != BallEmpty) PlayEffect(EffectBallLanded);
}

}  // namespace

void AnimateFallingBalls(host::HWND, host::HDC, host::HDC fieldDC, host::HDC tileDC) {
  for (std::int32_t n = 0; n < FallSlots; ++n) {
    if (play.fallActive[n] != 1) continue;
    const std::int32_t source = play.fallSource[n];
    const std::int32_t colour = play.fallColour[n];
    if (source >= 0 && source < 30) FallStep(source, colour, fieldDC, tileDC);
    play.fallActive[n] = 0;
    play.fallSource[n] = 0;
    play.fallColour[n] = 0;
  }
}
