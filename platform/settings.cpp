/*
 * Turns the stored speed and ball-style settings into the step lengths and picture handles used
 * for drawing. A changed setting takes effect here only when ApplyBallStyleAndSpeed runs again.
 */
#include "platform/settings.h"

#include <algorithm>
#include <iterator>

#include "platform/bitmap_bank.h"
#include "records/game_variables.h"
#include "records/screen_layout.h"

std::int32_t ballStep = 0;
std::int32_t fallStep = 0;
host::HBITMAP ballBitmaps[13] = {};

namespace {

constexpr std::int32_t kBallStyleShiny = 1;
constexpr std::int32_t kBallStyleMoon = 2;
constexpr std::int32_t kBallStyleRock = 3;

}  // namespace

void ApplyBallStyleAndSpeed() {
  // Speed 1 and any unknown value keep 6.
  std::int32_t step = 6;
  if (gameVariables.gameSpeed == 2) {
    step = 10;
  } else if (gameVariables.gameSpeed == 3) {
    step = 15;
  }
  ballStep = step;
  fallStep = step;

  // The fallback keeps the row index within 1..3 whatever the record holds.
  std::int32_t style = kBallStyleShiny;
  if (gameVariables.ballStyle == kBallStyleMoon) {
    style = kBallStyleMoon;
  } else if (gameVariables.ballStyle == kBallStyleRock) {
    style = kBallStyleRock;
  }
  // On other layouts ballBitmaps keeps its earlier handles, though the steps have already changed.
  if (IsSupportedLayout(layoutMode)) {
    std::copy(std::begin(ballSetBitmaps[style]), std::end(ballSetBitmaps[style]), ballBitmaps);
  }
}
