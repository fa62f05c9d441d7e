#include "game/game_tick.h"

#include "game/ball_feed.h"
#include "game/game_variables.h"
#include "game/gauge.h"
#include "game/hi_scores.h"
#include "game/play_state.h"
#include "game/runs.h"
#include "game/word.h"
#include "gamescreen/layout.h"
#include "host/window.h"
#include "platform/draw.h"
#include "shell/layers.h"
#include "shell/main_window.h"
#include "shell/screen_layout.h"
#include "ui/name_keyboard.h"
#include "ui/ui_state.h"

namespace {

void RequestWordStrip(host::HWND window) {
  InvalidateDesignRect(window, canvasShiftX + 9, 247 - canvasShiftY, canvasShiftX + 131,
                       265 - canvasShiftY);
}

void RequestDripPot(host::HWND window) {
  if (layoutMode == Square320x320) {
    InvalidateDesignRect(window, 248, 276, 267, 300);
  } else {
    InvalidateDesignRect(window, canvasShiftX + 217, 276 - canvasShiftY, canvasShiftX + 236,
                         300 - canvasShiftY);
  }
}

void RequestPaintPot(host::HWND window) {
  InvalidateDesignRect(window, canvasShiftX + 217, 48 - canvasShiftY, canvasShiftX + 235,
                       73 - canvasShiftY);
}

void RequestLevelBadge(host::HWND window) {
  InvalidateDesignRect(window, canvasShiftX + 216, 217 - canvasShiftY, canvasShiftX + 236,
                       237 - canvasShiftY);
}

void RequestPanicTimeBox(host::HWND window) {
  InvalidateDesignRect(window, screenShiftX + 210, screenShiftY + 216, screenShiftX + 240,
                       screenShiftY + 241);
}

void RequestBoard(host::HWND window) {
  InvalidateDesignRect(window, screenShiftX, screenShiftY, screenShiftX + 216, screenShiftY + 216);
}

// Requested -> Invalidated, with the widget's repaint.
void ServeRefresh(std::int32_t& refresh, void (*request)(host::HWND), host::HWND window) {
  if (refresh != RefreshRequested) return;
  refresh = RefreshInvalidated;
  request(window);
}

// Offers the name entered last in the table (at most ten units).
void OfferLastName(const HiScoreTable& table) {
  const char16_t* name = table.entries[LastEntryIndex(table)].name;
  nameLength = 0;
  while (nameLength < HiScoreNameMax && name[nameLength] != u'\0') {
    nameBuffer[nameLength] = name[nameLength];
    ++nameLength;
  }
  for (std::int32_t i = nameLength; i < HiScoreNameUnits; ++i) nameBuffer[i] = u'\0';
}

void HandOver(host::HWND window) {
  play.gameOverStage = GameOverRunning;
  host::KillTimer(window, MainTimerId);
  const std::int32_t mode = gameVariables.gameMode;
  const HiScoreTable* table = HiScoreTableForMode(mode);
  // An unknown mode has no table to show or to enter a name into.
  if (table != nullptr) shownScoreMode = mode;

  if (table != nullptr && gameVariables.score > table->entries[HiScoreEntries - 1].score) {
    modal = ModalNameKeyboard;
    PlaceNameKeyboard();
    shiftOn = 0;
    keyCursor = 0;
    OfferLastName(*table);
    screenInitialised = 0;
    okPressed = 0;
    screen = ScreenNameEntry;
  } else {
    screen = ScreenHiScores;
    screenInitialised = 0;
    okPressed = 0;
  }
  host::InvalidateRect(window, nullptr, host::FALSE);
  host::UpdateWindow(window);

  play.gameOverFrame = 0;
  play.gamePhase = GameStarting;
  gameVariables.gameMode = GameNone;
}

void StartingTick(host::HWND window) {
  if (play.restoredGame == 0) ResetGameState();
  host::SetTimer(window, MainTimerId, GameTickMs, nullptr);
  play.gamePhase = GameRunning;
}

void RunningTick(host::HWND window) {
  // What this tick's passes draw into the board reaches the screen with its
  // board repaint below. A pass that ran between ticks (an input, a box
  // closing, an activation) after that repaint is shown by this tick's.
  const bool drawnBetweenTicks = play.boardAnimating != 0;
  play.boardAnimating = 0;
  ScheduleColumnFalls();

  if (play.runTickCountdown == 0) {
    DetectSideRuns();
    ResolveLeftAndTopRuns();
    ResolveRightAndBottomRuns();
    play.runTickCountdown = RunTickPeriod;
  }
  if (play.reserveTickCountdown == 0) {
    StepWordBonusSequence();
    ServeRefresh(play.wordStripRefresh, RequestWordStrip, window);
    StepPaintGauge(window);
    play.dripTrigger = 1;
    RequestDripPot(window);
    play.reserveTickCountdown = ReserveTickPeriod;
  }
  if (play.difficultyTickCountdown == 0) {
    StepDifficultyAndMarker(window);
    if (gameVariables.gameMode == GamePanic) {
      play.panicTickPending = 1;
      RequestPanicTimeBox(window);
    }
    play.difficultyTickCountdown = DifficultyTickPeriod;
  }
  ServeRefresh(play.paintPotRefresh, RequestPaintPot, window);
  ServeRefresh(play.levelBadgeRefresh, RequestLevelBadge, window);

  for (std::int32_t* countdown :
       {&play.reserveTickCountdown, &play.difficultyTickCountdown, &play.runTickCountdown}) {
    if (*countdown > 0) *countdown -= 1;
  }
  if (play.boardAnimating != 0 || drawnBetweenTicks) RequestBoard(window);
  // The board repaint's own pass is on the screen already: it must not make
  // the next tick repaint the board, or every animation would gain a pass.
  play.boardAnimating = 0;
}

void GameOverTick(host::HWND window) {
  StepDifficultyAndMarker(window);
  if (play.gameOverStage == GameOverFinished) HandOver(window);
  RequestBoard(window);
}

}  // namespace

void RunGameTick(host::HWND window) {
  switch (play.gamePhase) {
    case GameStarting:
      StartingTick(window);
      break;
    case GameRunning:
      RunningTick(window);
      break;
    case GameOver:
      GameOverTick(window);
      break;
    default:
      break;
  }
}
