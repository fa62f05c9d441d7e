/*
 * Lowers pipe heat in paced steps paid from pendingCooling, or assigns it outright from a random
 * hot set in HEAT. The heat arrays are indexed from 1 and the run counters from 0. Two numberings
 * meet here: Pipe counts top, bottom, right, left, while hotPipeFlags runs top, right, bottom,
 * left, so an index of one must not be used for the other.
 */
#include "game/pipe_heat.h"

#include "game/pipes.h"
#include "game/random.h"
#include "game/requests.h"
#include "records/game_variables.h"
#include "records/geometry.h"
#include "records/play_state.h"

namespace {

// Points into the live records, so writing through heat changes the stored heat.
struct PipeRef {
  std::int32_t* heat;
  const std::int32_t* runs;
  std::int32_t side;  // PipeSide
  std::int32_t k;     // 1..6 along its side
};

// The pipe of PipeNumber 1..24.
PipeRef Pipe(std::int32_t number) {
  GameVariables& v = gameVariables;
  // For number 14, k is 13 % 6 + 1 = 2 and 13 / 6 = 2 selects the right side, giving right pipe 2.
  const std::int32_t k = (number - 1) % 6 + 1;
  switch ((number - 1) / 6) {
    case 0:
      return {&v.topPipeHeat[k], &play.topRuns[k - 1], PipeTop, k};
    case 1:
      return {&v.bottomPipeHeat[k], &play.bottomRuns[k - 1], PipeBottom, k};
    case 2:
      return {&v.rightPipeHeat[k], &play.rightRuns[k - 1], PipeRight, k};
    default:
      return {&v.leftPipeHeat[k], &play.leftRuns[k - 1], PipeLeft, k};
  }
}

constexpr std::int32_t kCoolingCooldown = 9;
constexpr std::int32_t kStockLimit = 10;
constexpr std::int32_t kStockAfterLimit = 2;

void CoolingStep(std::int32_t taking, host::HDC fieldDC) {
  for (std::int32_t n = 1; n <= 24; ++n) {
    const PipeRef pipe = Pipe(n);
    if (n != taking && *pipe.heat > 0) *pipe.heat -= 1;
  }
  for (std::int32_t n = 1; n <= 24; ++n) {
    const PipeRef pipe = Pipe(n);
    if (n == taking || *pipe.runs != 0) continue;
    // Top pipes are numbers 1..6, so n - 1 is the cell of row 0 below the pipe.
    if (pipe.side == PipeTop && gameVariables.boardColours[n - 1] == BallEmpty) continue;
    const DesignRect mouth = PipeMouthRect(pipe.side, pipe.k);
    ruleRequests.blitBitmap(fieldDC, SelectPipeBitmap(*pipe.heat, 1, pipe.side), mouth.width,
                            mouth.height, mouth.left, mouth.top);
  }
}

}  // namespace

void CoolPipesAndRedrawIdle(std::int32_t pipe, host::HDC, host::HDC fieldDC) {
  if (play.pendingCooling > 0) {
    // The wait advances just when stock is spent: a cooling sets it to 9, nine further spending
    // calls bring it to 0, and the tenth cools again.
    if (play.coolingCooldown == 0) {
      CoolingStep(pipe, fieldDC);
      play.coolingCooldown = kCoolingCooldown;
    } else if (play.coolingCooldown > 0) {
      play.coolingCooldown -= 1;
    }
    play.pendingCooling -= 1;
  }
  // Checked after the spend, so a stock of 11 becomes 10 and stays, while 12 becomes 11 and falls
  // to 2.
  if (play.pendingCooling > kStockLimit) play.pendingCooling = kStockAfterLimit;
}

void ChooseHotPipes(host::HDC screenDC, host::HDC fieldDC) {
  GameVariables& v = gameVariables;
  if (v.gameMode != GameHeat || play.gamePhase == GameOver) return;
  for (std::int32_t& flag : v.hotPipeFlags) flag = 0;
  for (std::int32_t pick = 0; pick < play.hotPipePicks; ++pick) {
    v.hotPipeFlags[RandomBelow(24) + 1] = 1;
  }
  for (std::int32_t k = 1; k <= 6; ++k) {
    // Flag 8 is right pipe 2 here, whereas PipeNumber 8 is bottom pipe 2.
    v.topPipeHeat[k] = v.hotPipeFlags[k] == 1 ? RedHot : 0;
    v.rightPipeHeat[k] = v.hotPipeFlags[6 + k] == 1 ? RedHot : 0;
    v.bottomPipeHeat[k] = v.hotPipeFlags[12 + k] == 1 ? RedHot : 0;
    v.leftPipeHeat[k] = v.hotPipeFlags[18 + k] == 1 ? RedHot : 0;
  }
  DrawPipes(screenDC, fieldDC);
}
