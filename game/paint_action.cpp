#include "game/paint_action.h"

#include "game/requests.h"
#include "platform/sound_effects.h"
#include "records/game_variables.h"
#include "records/play_state.h"

namespace {

// [ball][paint] -> new paint colour; 0 keeps the paint. A primary ball adds
// its primary (all three give black), a secondary ball keeps only the
// primaries it shares (none gives black), black changes nothing.
constexpr std::int32_t kChromaMix[8][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},  //
    {0, 0, 6, 5, 7, 5, 6, 0},  // red
    {0, 6, 0, 4, 4, 7, 6, 0},  // yellow
    {0, 5, 4, 0, 4, 5, 7, 0},  // blue
    {0, 7, 2, 3, 0, 3, 2, 0},  // green
    {0, 1, 7, 3, 3, 0, 1, 0},  // purple
    {0, 1, 2, 7, 2, 1, 0, 0},  // orange
    {0, 0, 0, 0, 0, 0, 0, 0},  // black
};

}  // namespace

std::int32_t ChromaMix(std::int32_t ball, std::int32_t paint) {
  if (ball < 1 || ball > 7 || paint < 1 || paint > 7) return paint;
  const std::int32_t mixed = kChromaMix[ball][paint];
  return mixed == 0 ? paint : mixed;
}

void ApplyPaintToCell(std::int32_t cell) {
  if (cell < 0 || cell >= BoardCells) return;
  const std::int32_t* board = gameVariables.boardColours;
  const bool unsupported = cell < 30 && board[cell + 6] == BallEmpty;
  if (board[cell] == gameVariables.paintColour || board[cell] == BallEmpty || unsupported) {
    ruleRequests.playEffect(EffectTapRefused);
    return;
  }
  MixChromaPaint(cell);
  play.paintAnimStep[cell] = 1;
  play.pendingCooling += 1;
  play.pendingDrain += play.paintCost;
}

void MixChromaPaint(std::int32_t cell) {
  if (cell < 0 || cell >= BoardCells) return;
  play.splatColour = gameVariables.paintColour;
  if (gameVariables.gameMode == GameChroma) {
    gameVariables.paintColour =
        ChromaMix(gameVariables.boardColours[cell], gameVariables.paintColour);
  }
}
