// The feed slide-out: a lane's ball leaves its top pipe into the top cell,
// one `ballStep` per armed pass, composed in the top strip and copied into
// the board surface.

#include "animation/sprites.h"
#include "game/pipes.h"
#include "gamescreen/steppers.h"
#include "platform/draw.h"
#include "platform/settings.h"
#include "platform/sound_effects.h"
#include "records/game_variables.h"
#include "records/geometry.h"
#include "records/play_state.h"

namespace {

constexpr std::int32_t kMouthTop = 30;  // strip rows above this are never shown
constexpr std::int32_t kCellTopInStrip = 48;

// The mouth's gulp frame for the countdown after a step; 0 draws none.
std::int32_t MouthFrame(std::int32_t countdown) {
  switch (countdown) {
    case 42:
      return 1;
    case 38:
    case 36:
    case 33:
      return 2;
    case 30:
    case 28:
      return 3;
    case 24:
      return 4;
    case 18:
      return 5;
    case 12:
      return 6;
    default:
      return 0;
  }
}

// FeedDrop sounds as the ball first shows below the mouth: on the fourth
// of eight steps at Normal, the second of five at Fast and the second of
// four at Fastest.
bool DropSoundDue(std::int32_t countdown) {
  switch (gameVariables.gameSpeed) {
    case 1:
      return countdown == 24;
    case 2:
      return countdown == 28;
    case 3:
      return countdown == 18;
    default:
      return false;
  }
}

void DrawMouth(host::HDC stripDC, std::int32_t column, std::int32_t frame) {
  BlitBitmap(stripDC, SelectPipeBitmap(gameVariables.topPipeHeat[column + 1], frame, PipeTop),
             kCellSize, kFrameDepth, kCellSize * column, kMouthTop);
}

void FeedStep(std::int32_t c, std::int32_t colour, host::HDC fieldDC, host::HDC stripDC) {
  GameVariables& v = gameVariables;
  play.feedCountdown[c] -= ballStep;
  play.feedTravel[c] += ballStep;
  const std::int32_t countdown = play.feedCountdown[c];
  const std::int32_t x = kCellSize * c;

  FillColourRect(stripDC, Black, x, 0, x + kCellSize, 78);
  const std::int32_t y = play.feedTravel[c] < FeedDistance ? play.feedTravel[c] : FeedDistance;
  DrawEmptyCell(stripDC, x, kCellTopInStrip);
  DrawRestingBall(stripDC, colour, x, y);
  DrawLetterCoin(stripDC, play.laneLetter[c], x, y);

  if (DropSoundDue(countdown)) PlayEffect(EffectFeedDrop);
  if (const std::int32_t frame = MouthFrame(countdown); frame != 0) DrawMouth(stripDC, c, frame);

  if (play.feedTravel[c] >= FeedDistance) {
    play.feedTravel[c] = 0;
    v.boardColours[c] = colour;
    v.boardLetters[c] = play.laneLetter[c];
    play.feedCountdown[c] = FeedDistance;
    play.laneLetter[c] = 0;
    play.laneBusy[c] = 0;
    if (v.boardColours[c + 6] != BallEmpty) PlayEffect(EffectBallLanded);
  }
  const std::int32_t rest = play.feedCountdown[c];
  if (rest == 3 || rest == 6 || rest == 8 || rest == FeedDistance) DrawMouth(stripDC, c, 1);

  const DesignRect mouth = PipeMouthRect(PipeTop, c + 1);
  BlitDcRect(fieldDC, stripDC, x, kMouthTop, mouth.left, mouth.top, kCellSize, FeedDistance);
}

}  // namespace

void AnimatePipeFeeds(host::HWND, host::HDC, host::HDC fieldDC, host::HDC topStripDC) {
  for (std::int32_t c = 0; c < 6; ++c) {
    if (play.feedSlot[c] <= 0) continue;
    const std::int32_t colour = play.feedColour[c];
    const std::int32_t k = play.feedSlot[c] - FeedSource(0);
    if (k >= 0 && k < 6) FeedStep(k, colour, fieldDC, topStripDC);
    play.feedSlot[c] = 0;
    play.feedColour[c] = 0;
  }
}
