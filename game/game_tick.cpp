#include "game/game_tick.h"

#include "game/ball_feed.h"
#include "game/gauge.h"
#include "game/hi_scores.h"
#include "game/new_game.h"
#include "game/requests.h"
#include "game/runs.h"
#include "game/word.h"
#include "host/window.h"
#include "records/game_variables.h"
#include "records/geometry.h"
#include "records/layers.h"
#include "records/main_window_state.h"
#include "records/play_state.h"
#include "records/ui_state.h"

namespace {

// Requested -> Invalidated, with the widget's repaint.
void ServeRefresh(std::int32_t& refresh, DesignRect (*widget)(), host::HWND window) {
  if (refresh != RefreshRequested) return;
  refresh = RefreshInvalidated;
  RequestWidgetRepaint(window, widget());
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

  // A score equal to the last entry does not qualify. InsertHiScore uses the same strict
  // comparison, so a name is asked for only when the score would enter the table.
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
  // UpdateWindow paints the new screen at once, while the phase and mode still describe the
  // finished game. They are reset only afterwards, which readies the next game to begin in
  // GameStarting.
  host::InvalidateRect(window, nullptr, host::FALSE);
  host::UpdateWindow(window);

  play.gameOverFrame = 0;
  play.gamePhase = GameStarting;
  gameVariables.gameMode = GameNone;
}

void StartingTick(host::HWND window) {
  // A resumed game keeps its stored state. Either way no ball is fed in this tick; that begins
  // with the next one.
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
    ServeRefresh(play.wordStripRefresh, WordStripRect, window);
    StepPaintGauge(window);
    play.dripTrigger = 1;
    RequestWidgetRepaint(window, DripPotRect());
    play.reserveTickCountdown = ReserveTickPeriod;
  }
  if (play.difficultyTickCountdown == 0) {
    StepDifficultyAndMarker(window);
    if (gameVariables.gameMode == GamePanic) {
      play.panicTickPending = 1;
      RequestWidgetRepaint(window, TimeBoxRect());
    }
    play.difficultyTickCountdown = DifficultyTickPeriod;
  }
  ServeRefresh(play.paintPotRefresh, PaintPotRect, window);
  ServeRefresh(play.levelBadgeRefresh, LevelBadgeRect, window);

  for (std::int32_t* countdown :
       {&play.reserveTickCountdown, &play.difficultyTickCountdown, &play.runTickCountdown}) {
    if (*countdown > 0) *countdown -= 1;
  }
  if (play.boardAnimating != 0 || drawnBetweenTicks) RequestWidgetRepaint(window, BoardRect());
  // The board repaint's own pass is on the screen already: it must not make
  // the next tick repaint the board, or every animation would gain a pass.
  play.boardAnimating = 0;
}

void GameOverTick(host::HWND window) {
  StepDifficultyAndMarker(window);
  if (play.gameOverStage == GameOverFinished) HandOver(window);
  RequestWidgetRepaint(window, BoardRect());
}

}  // namespace

void RequestWidgetRepaint(host::HWND window, const DesignRect& widget) {
  ruleRequests.invalidateDesignRect(window, widget.left, widget.top, RightOf(widget),
                                    BottomOf(widget));
}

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
