/*
 * Maps a heat to a band and the band to a bitmap, and copies the 24 resting mouths into the board
 * surface through ruleRequests.
 */
#include "game/pipes.h"

#include "game/requests.h"
#include "platform/bitmap_bank.h"
#include "records/game_variables.h"
#include "records/geometry.h"
#include "records/play_state.h"

using namespace host;

namespace {

// The values index the second dimension of pipeBitmaps, so they must keep step with how that bank
// is filled.
enum HeatBand : std::int32_t { HeatCool = 1, HeatWarm = 2, HeatHot = 3, HeatRedHot = 4 };

constexpr std::int32_t BandOfHeat(std::int32_t heat) {
  if (heat <= 3) return HeatCool;
  if (heat <= 6) return HeatWarm;
  if (heat <= 9) return HeatHot;
  return HeatRedHot;
}

void DrawMouth(HDC fieldDC, const std::int32_t heat[7], std::int32_t side, std::int32_t k) {
  HBITMAP picture = SelectPipeBitmap(heat[k], 1, side);
  const DesignRect mouth = PipeMouthRect(side, k);
  // A mouth without a picture keeps what the surface holds there.
  if (picture != nullptr) {
    ruleRequests.blitBitmap(fieldDC, picture, mouth.width, mouth.height, mouth.left, mouth.top);
  }
}

}  // namespace

HBITMAP SelectPipeBitmap(std::int32_t heat, std::int32_t frame, std::int32_t side) {
  // Tested before the lookup because side and frame index the array directly; heat has no upper
  // test since 10 and above share one band.
  if (heat < 0 || frame < 1 || frame > 6 || side < PipeTop || side > PipeLeft) return nullptr;
  return pipeBitmaps[side][BandOfHeat(heat)][frame];
}

void DrawPipes(HDC, HDC fieldDC) {
  const GameVariables& v = gameVariables;
  // In HEAT the board's balls are already in the surface and must survive.
  if (v.gameMode != GameHeat)
    ruleRequests.fillColourRect(fieldDC, Black, 0, 0, kBoardSize, kBoardSize);
  // The mouths come after the clear, which covers the whole board square and would wipe them.
  for (std::int32_t k = 1; k <= 6; ++k) DrawMouth(fieldDC, v.topPipeHeat, PipeTop, k);
  for (std::int32_t k = 1; k <= 6; ++k) DrawMouth(fieldDC, v.leftPipeHeat, PipeLeft, k);
  for (std::int32_t k = 1; k <= 6; ++k) DrawMouth(fieldDC, v.rightPipeHeat, PipeRight, k);
  for (std::int32_t k = 1; k <= 6; ++k) DrawMouth(fieldDC, v.bottomPipeHeat, PipeBottom, k);
}
