// The pipe intake: each busy pipe's run moves one `ballStep` toward the
// pipe per pass and the leading ball is taken when it is in, with the
// letter, heat, hot-pipe bonus and cooling rules of every ball. One routine
// serves the four sides; `Side` holds all that differs between them.

#include "animation/sprites.h"
#include "game/counters.h"
#include "game/pipe_heat.h"
#include "game/pipes.h"
#include "game/runs.h"
#include "game/word.h"
#include "gamescreen/steppers.h"
#include "gamescreen/word_strip.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/settings.h"
#include "platform/sound_effects.h"
#include "records/game_variables.h"
#include "records/geometry.h"
#include "records/play_state.h"

namespace {

constexpr std::int32_t kHotPipeBonus = 214;

enum Strip : std::int32_t { NoStrip, LeftStrip, TopStrip };

struct Side {
  std::int32_t runSide;    // RunSide of the suction arrays
  std::int32_t pipeSide;   // PipeSide of pictures and sounds
  std::int32_t* runs;      // by line 0..5
  std::int32_t* heat;      // by line 1..6
  std::int32_t firstPipe;  // PipeNumber of line 1, minus 1
  std::int32_t restart;    // suction offset after each ball, design units
  Strip strip;
  bool alongRow;  // the line is a row (left, right pipes)
  bool fromFar;   // ball 0 sits at row or column 5 (right, bottom pipes)
};

Side SideOf(std::int32_t runSide) {
  GameVariables& v = gameVariables;
  switch (runSide) {
    case RunLeft:
      return {RunLeft, PipeLeft, play.leftRuns, v.leftPipeHeat, 18, 30, LeftStrip, true, false};
    case RunTop:
      return {RunTop, PipeTop, play.topRuns, v.topPipeHeat, 0, 20, TopStrip, false, false};
    case RunRight:
      return {RunRight, PipeRight, play.rightRuns, v.rightPipeHeat, 12, 20, NoStrip, true, true};
    default:
      return {RunBottom, PipeBottom, play.bottomRuns, v.bottomPipeHeat, 6, 20, NoStrip,
              false,     true};
  }
}

// CellIndex of ball m (0 next to the pipe) on line k.
std::int32_t BallCell(const Side& s, std::int32_t k, std::int32_t m) {
  const std::int32_t along = s.fromFar ? 5 - m : m;
  return s.alongRow ? 6 * (k - 1) + along : 6 * along + (k - 1);
}

struct Point {
  std::int32_t x, y;
};

// Top-left corner of the cell on line k, `along` cells from the board's
// left or top edge, in the board surface.
Point CellPoint(const Side& s, std::int32_t k, std::int32_t along) {
  const DesignRect cell = CellRect(s.alongRow ? 6 * (k - 1) + along : 6 * along + (k - 1));
  return {cell.left, cell.top};
}

// Ball m of a run whose leading ball still has d units to travel.
Point BallPoint(const Side& s, std::int32_t k, std::int32_t m, std::int32_t d) {
  const Point first = CellPoint(s, k, 0);
  const std::int32_t line = s.alongRow ? first.y : first.x;
  const std::int32_t along = s.fromFar ? kFarFrame - kCellSize * m - d : d - 12 + kCellSize * m;
  return s.alongRow ? Point{along, line} : Point{line, along};
}

Point MouthPoint(const Side& s, std::int32_t k) {
  const DesignRect mouth = PipeMouthRect(s.pipeSide, k);
  return {mouth.left, mouth.top};
}

// A mouth of the side's pipes at `at`, on the board or in a strip.
void DrawMouthAt(host::HDC dc, const Side& s, std::int32_t heat, std::int32_t frame, Point at) {
  const DesignRect mouth = PipeMouthRect(s.pipeSide, 1);
  BlitBitmap(dc, SelectPipeBitmap(heat, frame, s.pipeSide), mouth.width, mouth.height, at.x, at.y);
}

host::HBITMAP RunPicture(std::int32_t colour, std::int32_t heat) {
  const std::int32_t style =
      gameVariables.ballStyle >= 1 && gameVariables.ballStyle <= 3 ? gameVariables.ballStyle : 1;
  if (colour == BallBlack) return ballBitmaps[12];
  if (colour < BallRed || colour > BallOrange) return nullptr;
  if (heat >= RedHot) return multicolourBallBitmaps[style];
  return ballSetBitmaps[style][2 * (colour - 1)];
}

std::int32_t IntakeTier(std::int32_t heat) {
  if (heat >= RedHot) return 4;
  if (heat >= 6) return 3;
  if (heat >= 3) return 2;
  return 1;
}

// The mouth's gulp frame for the progress p; 0 draws none.
std::int32_t GulpFrame(std::int32_t p) {
  if (p >= 30) return 3;
  switch (p) {
    case 6:
      return 6;
    case 10:
    case 12:
    case 15:
      return 5;
    case 18:
      return 4;
    case 20:
    case 24:
      return 3;
    default:
      return 0;
  }
}

void DrawRunBall(host::HDC dc, host::HBITMAP picture, std::int32_t letter, Point at) {
  BlitKeyed(dc, picture, kCellSize, kCellSize, at.x, at.y, keyBlack);
  if (letter >= 1 && letter <= LetterCodeCount) {
    BlitKeyed(dc, SelectLetterCoinBitmap(letter), kCellSize, kCellSize, at.x, at.y, keyPink);
  }
}

void TakeBall(const Side& s, std::int32_t k, std::int32_t n, host::HDC screenDC,
              host::HDC fieldDC) {
  GameVariables& v = gameVariables;
  play.suctionRemaining[s.runSide][k - 1] = s.restart;
  play.suctionProgress[s.runSide][k - 1] = 0;

  const std::int32_t leading = BallCell(s, k, 0);
  v.boardColours[BallCell(s, k, n - 1)] = BallEmpty;
  TakeLetterAtCell(leading);
  if (n >= 2) {
    ShiftLetterMarks(k, n, s.pipeSide);
  } else {
    v.boardLetters[leading] = 0;
  }
  if (n == 1 && v.gameMode == GameHeat) ChooseHotPipes(screenDC, fieldDC);
  s.runs[k - 1] = n - 1;

  const std::int32_t h = s.heat[k];
  if (v.gameMode != GameHeat && h < RedHot) {
    s.heat[k] = h + 1;
  } else if (h == RedHot && play.gamePhase == GameRunning) {
    AddToCounter(v.score, kHotPipeBonus * v.level);
    play.pendingRefill += v.level;
  }
  CoolPipesAndRedrawIdle(s.firstPipe + k, screenDC, fieldDC);

  if (s.runs[k - 1] == 0) {
    DrawMouthAt(fieldDC, s, s.heat[k], 1, MouthPoint(s, k));
    ClearRunClaims();
  }
}

void IntakeStep(const Side& s, std::int32_t k, host::HDC screenDC, host::HDC fieldDC,
                host::HDC tileDC, host::HDC stripDC) {
  GameVariables& v = gameVariables;
  // A run never holds more balls than its line has cells.
  if (s.runs[k - 1] > 6) s.runs[k - 1] = 6;
  const std::int32_t n = s.runs[k - 1];
  play.boardAnimating = 1;
  const std::int32_t d = play.suctionRemaining[s.runSide][k - 1] -= ballStep;
  const std::int32_t p = play.suctionProgress[s.runSide][k - 1] += ballStep;
  const std::int32_t h = s.heat[k];
  const std::int32_t band = kCellSize * (k - 1);  // the line's band in its strip

  switch (s.strip) {
    case LeftStrip:
      FillColourRect(stripDC, Black, 0, band, 78, band + kCellSize);
      DrawEmptyCell(stripDC, 48, band);
      break;
    case TopStrip:
      FillColourRect(stripDC, Black, band, 0, band + kCellSize, 78);
      DrawEmptyCell(stripDC, band, 48);
      break;
    case NoStrip: {
      const DesignRect mouth = PipeMouthRect(s.pipeSide, k);
      FillColourRect(fieldDC, Black, mouth.left, mouth.top, RightOf(mouth), BottomOf(mouth));
      const Point lead = CellPoint(s, k, 5);
      DrawEmptyCell(fieldDC, lead.x, lead.y);
      break;
    }
  }
  for (std::int32_t m = 1; m < n; ++m) {
    const DesignRect cell = CellRect(BallCell(s, k, m));
    BlitDcRect(fieldDC, tileDC, 0, 0, cell.left, cell.top, cell.width, cell.height);
  }

  host::HBITMAP picture = RunPicture(v.boardColours[BallCell(s, k, 0)], h);
  for (std::int32_t m = 0; m < n; ++m) {
    const std::int32_t letter = v.boardLetters[BallCell(s, k, m)];
    if (s.strip == NoStrip || m >= 1) DrawRunBall(fieldDC, picture, letter, BallPoint(s, k, m, d));
    if (s.strip == NoStrip || m >= 2) continue;
    const std::int32_t into = d + (m == 0 ? 18 : 48);
    const Point inStrip = s.strip == LeftStrip ? Point{into, band} : Point{band, into};
    DrawRunBall(stripDC, picture, letter, inStrip);
  }

  if (p == 10 || p == 12 || p == 15) {
    intakeSoundTier = IntakeTier(h);
    intakeSoundSide = s.pipeSide;
    PlayEffect(EffectPipeIntake);
  }
  if (const std::int32_t frame = GulpFrame(p); frame != 0) {
    switch (s.strip) {
      case LeftStrip:
        DrawMouthAt(stripDC, s, h, frame, Point{30, band});
        break;
      case TopStrip:
        DrawMouthAt(stripDC, s, h, frame, Point{band, 30});
        break;
      case NoStrip:
        DrawMouthAt(fieldDC, s, h, frame, MouthPoint(s, k));
        break;
    }
  }
  // A strip shows its line's mouth and first cell.
  const Point mouth = MouthPoint(s, k);
  const std::int32_t shown = kFrameDepth + kCellSize;
  if (s.strip == LeftStrip) {
    BlitDcRect(fieldDC, stripDC, 30, band, mouth.x, mouth.y, shown, kCellSize);
  } else if (s.strip == TopStrip) {
    BlitDcRect(fieldDC, stripDC, band, 30, mouth.x, mouth.y, kCellSize, shown);
  }

  if (d <= 0) TakeBall(s, k, n, screenDC, fieldDC);
}

void AnimateSide(std::int32_t runSide, host::HDC screenDC, host::HDC fieldDC, host::HDC tileDC,
                 host::HDC stripDC) {
  const Side s = SideOf(runSide);
  for (std::int32_t k = 1; k <= 6; ++k) {
    if (s.runs[k - 1] > 0) IntakeStep(s, k, screenDC, fieldDC, tileDC, stripDC);
  }
}

}  // namespace

void AnimateLeftPipeIntake(host::HWND, host::HDC screenDC, host::HDC fieldDC, host::HDC tileDC,
                           host::HDC, host::HDC leftStripDC) {
  AnimateSide(RunLeft, screenDC, fieldDC, tileDC, leftStripDC);
}

void AnimateTopPipeIntake(host::HWND, host::HDC screenDC, host::HDC fieldDC, host::HDC tileDC,
                          host::HDC topStripDC, host::HDC) {
  AnimateSide(RunTop, screenDC, fieldDC, tileDC, topStripDC);
}

void AnimateRightPipeIntake(host::HWND, host::HDC screenDC, host::HDC fieldDC, host::HDC tileDC,
                            host::HDC, host::HDC) {
  AnimateSide(RunRight, screenDC, fieldDC, tileDC, nullptr);
}

void AnimateBottomPipeIntake(host::HWND, host::HDC screenDC, host::HDC fieldDC, host::HDC tileDC,
                             host::HDC, host::HDC) {
  AnimateSide(RunBottom, screenDC, fieldDC, tileDC, nullptr);
}
