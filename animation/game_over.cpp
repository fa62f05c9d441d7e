// The game-over sequence: 111 passes from the board turning black to the
// six clearing runs, then the tick hands over.

#include "animation/sprites.h"
#include "game/random.h"
#include "gamescreen/board.h"
#include "gamescreen/steppers.h"
#include "gamescreen/surfaces.h"
#include "host/gdi.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/sound_effects.h"
#include "platform/text_places.h"
#include "records/game_variables.h"
#include "records/play_state.h"

namespace {

constexpr std::int32_t kPanelFirst = 31;  // frames showing the score panel
constexpr std::int32_t kPanelLast = 105;
constexpr std::int32_t kSoundFrame = 20;
constexpr std::int32_t kGreyAgainFrame = 60;
constexpr std::int32_t kClearingFrame = 70;
constexpr std::int32_t kLastFrame = 110;
constexpr std::int32_t kDoneFrame = 200;
constexpr std::int32_t kClearingRun = 6;

void DrawLabel(host::HDC fieldDC) {
  host::HBITMAP label = play.timeUp == 1 ? timeUpLabelBitmap : gameOverLabelBitmap;
  BlitKeyed(fieldDC, label, 150, 29, 33, 80, keyGrey);
}

// Builds the panel once per game over, in its own bitmap.
void BuildScorePanel(host::HDC screenDC) {
  host::HDC panelDC = host::CreateCompatibleDC(screenDC);
  host::HGDIOBJ previous = host::SelectObject(panelDC, scorePanelBitmap);
  BlitBitmap(panelDC, scorePanelBackgroundBitmap, 176, 40, 0, 0);
  FillColourRect(panelDC, Colour{255, 186, 51}, 9, 9, 167, 31);
  host::HGDIOBJ previousFont = host::SelectObject(panelDC, headingFont);
  const LinePlace& label = YouScoredPlace;
  DrawTextBox(panelDC, u"You scored:", Colour{102, 0, 0}, Black, label.left, label.top, label.right,
              label.bottom, true, static_cast<std::uint16_t>(label.format | host::DT_TOP));
  host::SelectObject(panelDC, previousFont);
  const LinePlace& p = GameOverScorePlace;
  DrawFittedNumber(panelDC, headingFont, gameVariables.score, Colour{255, 0, 0}, p.left, p.top,
                   p.right, p.bottom, p.format, p.room);
  host::SelectObject(panelDC, previous);
  host::DeleteDC(panelDC);
}

void DrawPanelAndLabel(host::HDC fieldDC) {
  BlitKeyed(fieldDC, scorePanelBitmap, 176, 40, 20, 111, keyPink);
  DrawLabel(fieldDC);
}

// The ten clearing patterns: each column or each row gets one pipe.
void StartClearingRuns(std::int32_t pattern) {
  for (std::int32_t i = 0; i < 6; ++i) {
    const bool firstHalf = i < 3;
    const bool outer = i == 0 || i == 1 || i == 4 || i == 5;
    const bool even = i % 2 == 0;  // lines 1, 3, 5
    bool near = false;             // top or left pipe, else bottom or right
    bool rows = false;
    switch (pattern) {
      case 0:
        near = false;
        break;
      case 1:
        near = true;
        break;
      case 2:
        rows = true;
        near = true;
        break;
      case 3:
        rows = true;
        near = false;
        break;
      case 4:
        near = firstHalf;
        break;
      case 5:
        rows = true;
        near = firstHalf;
        break;
      case 6:
        near = outer;
        break;
      case 7:
        rows = true;
        near = outer;
        break;
      case 8:
        near = even;
        break;
      default:
        rows = true;
        near = even;
        break;
    }
    std::int32_t* runs =
        rows ? (near ? play.leftRuns : play.rightRuns) : (near ? play.topRuns : play.bottomRuns);
    runs[i] = kClearingRun;
  }
}

}  // namespace

void AnimateGameOver(host::HWND, host::HDC screenDC, host::HDC fieldDC, host::HDC tileDC) {
  if (play.gamePhase != GameOver) return;
  GameVariables& v = gameVariables;
  const std::int32_t f = play.gameOverFrame;

  if (f == 0) {
    // A splat still running would paste its old ball back over the grey
    // board and then paint the cell: the game's end stops it.
    for (std::int32_t cell = 0; cell < BoardCells; ++cell) {
      v.boardColours[cell] = BallBlack;
      v.boardLetters[cell] = 0;
      play.paintAnimStep[cell] = 0;
    }
    // The word's light sequence steps only while the game runs: it ends
    // here, or its banner would stand over the game-over sequence.
    play.wordBonusFrame = 0;
    GreyOutBoardCells(screenDC, fieldDC, tileDC);
    DrawLabel(fieldDC);
  }
  if (f >= kPanelFirst && f <= kPanelLast) {
    if (play.gameOverStage == GameOverRunning) {
      BuildScorePanel(screenDC);
      play.gameOverStage = GameOverPanelBuilt;
    }
    DrawPanelAndLabel(fieldDC);
  }
  switch (f) {
    case kSoundFrame:
      PlayEffect(EffectGameOver);
      break;
    case kGreyAgainFrame:
      GreyOutBoardCells(screenDC, fieldDC, tileDC);
      DrawPanelAndLabel(fieldDC);
      break;
    case kClearingFrame:
      StartClearingRuns(RandomBelow(10));
      break;
    case kLastFrame:
      play.gameOverStage = GameOverFinished;
      play.gameOverFrame = kDoneFrame;
      return;
    default:
      break;
  }
  if (play.gameOverFrame <= kLastFrame) play.gameOverFrame += 1;
}
