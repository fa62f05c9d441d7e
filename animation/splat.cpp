// Paint splats: five passes per painted cell, then the cell takes the paint
// colour of that moment and the paint pot is asked to roll the next one.

#include "animation/sprites.h"
#include "gamescreen/board.h"
#include "gamescreen/steppers.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/sound_effects.h"
#include "records/game_variables.h"
#include "records/play_state.h"

namespace {

constexpr std::int32_t kSplatDone = 11;

// A splat is shown only on a ball at rest: a ball that lost its support
// is drawn by the fall, and its splat goes on in the cell it lands in.
bool BallRests(std::int32_t cell) {
  const std::int32_t* colours = gameVariables.boardColours;
  if (colours[cell] == BallEmpty) return false;
  return cell >= 30 || colours[cell + 6] != BallEmpty;
}

void DrawSplat(host::HDC fieldDC, host::HDC splatDC, std::int32_t row) {
  const std::int32_t colour = play.splatColour;
  if (colour < BallRed || colour > BallOrange) return;
  BlitDcRectKeyed(fieldDC, splatDC, kCellSize * (colour - 1), kCellSize * row, cellLeft, cellTop,
                  kCellSize, kCellSize, keyWhite);
}

void DrawFrame(std::int32_t step, host::HDC fieldDC, host::HDC cellDC, host::HDC splatDC) {
  switch (step) {
    case 1:
      BlitDcRect(cellDC, fieldDC, cellLeft, cellTop, 0, 0, kCellSize, kCellSize);
      DrawSplat(fieldDC, splatDC, 0);
      break;
    case 3:
    case 5:
      BlitDcRect(fieldDC, cellDC, 0, 0, cellLeft, cellTop, kCellSize, kCellSize);
      DrawSplat(fieldDC, splatDC, step / 2);
      break;
    case 7:
    case 9:
      DrawEmptyCell(fieldDC, cellLeft, cellTop);
      DrawRestingBall(fieldDC, gameVariables.paintColour, cellLeft, cellTop);
      if (step == 7) DrawSplat(fieldDC, splatDC, 3);
      break;
    default:
      break;
  }
}

}  // namespace

void AnimatePaintSplats(host::HWND, host::HDC, host::HDC fieldDC, host::HDC cellDC,
                        host::HDC splatDC) {
  GameVariables& v = gameVariables;
  for (std::int32_t cell = 0; cell < BoardCells; ++cell) {
    const std::int32_t step = play.paintAnimStep[cell];
    if (step == 0) continue;
    play.boardAnimating = 1;
    cellIndex = cell;
    LocateBoardCell();
    const bool shown = BallRests(cell);
    if (step == 1) PlayEffect(EffectBallPainted);
    if (shown) DrawFrame(step, fieldDC, cellDC, splatDC);

    play.paintAnimStep[cell] = step + 2;
    if (play.paintAnimStep[cell] >= kSplatDone) {
      DrawEmptyCell(cellDC, 0, 0);
      play.paintPotRefresh = RefreshRequested;
      // A ball taken by a pipe during the splat leaves nothing to paint.
      if (v.boardColours[cell] != BallEmpty) v.boardColours[cell] = v.paintColour;
      play.paintAnimStep[cell] = 0;
    }
    if (shown) DrawLetterCoin(fieldDC, v.boardLetters[cell], cellLeft, cellTop);
  }
}
