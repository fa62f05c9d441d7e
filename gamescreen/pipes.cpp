/*
 * Maps a pipe's heat to one of four picture bands and draws the 24 resting mouths around the
 * board, each through SelectPipeBitmap with frame 1.
 */
#include "gamescreen/pipes.h"

#include "game/game_variables.h"
#include "game/play_state.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"

using namespace host;

namespace {

// The values index pipeBitmaps directly, so changing them means rearranging that table.
enum HeatBand : std::int32_t { HeatCool = 1, HeatWarm = 2, HeatHot = 3, HeatRedHot = 4 };

constexpr std::int32_t BandOfHeat(std::int32_t heat) {
  // Each limit belongs to the cooler band: heat 6 is Warm, 7 is Hot. A negative heat would count
  // as Cool, but SelectPipeBitmap turns it away first.
  if (heat <= 3) return HeatCool;
  if (heat <= 6) return HeatWarm;
  if (heat <= 9) return HeatHot;
  return HeatRedHot;
}

void DrawMouth(HDC fieldDC, const std::int32_t heat[7], std::int32_t side, std::int32_t k,
               std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  HBITMAP picture = SelectPipeBitmap(heat[k], 1, side);
  // A mouth without a picture keeps what the surface holds there.
  if (picture != nullptr) BlitBitmap(fieldDC, picture, width, height, x, y);
}

}  // namespace

HBITMAP SelectPipeBitmap(std::int32_t heat, std::int32_t frame, std::int32_t side) {
  if (heat < 0 || frame < 1 || frame > 6 || side < PipeTop || side > PipeLeft) return nullptr;
  return pipeBitmaps[side][BandOfHeat(heat)][frame];
}

void DrawPipes(HDC, HDC fieldDC) {
  const GameVariables& v = gameVariables;
  // In HEAT the board's balls are already in the surface and must survive.
  if (v.gameMode != GameHeat) FillColourRect(fieldDC, 0, 0, 0, 0, 0, 216, 216);
  // Mouth k lines up with column or row k - 1: mouth 1 starts at 18, mouth 6 at 168. The heat
  // arrays are read from 1 to 6; element 0 is not used here.
  for (std::int32_t k = 1; k <= 6; ++k) {
    DrawMouth(fieldDC, v.topPipeHeat, PipeTop, k, 18 + 30 * (k - 1), 0, 30, 18);
  }
  for (std::int32_t k = 1; k <= 6; ++k) {
    DrawMouth(fieldDC, v.leftPipeHeat, PipeLeft, k, 0, 18 + 30 * (k - 1), 18, 30);
  }
  for (std::int32_t k = 1; k <= 6; ++k) {
    DrawMouth(fieldDC, v.rightPipeHeat, PipeRight, k, 198, 18 + 30 * (k - 1), 18, 30);
  }
  for (std::int32_t k = 1; k <= 6; ++k) {
    DrawMouth(fieldDC, v.bottomPipeHeat, PipeBottom, k, 18 + 30 * (k - 1), 198, 30, 18);
  }
}
