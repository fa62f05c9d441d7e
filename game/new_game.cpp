/*
 * Rewrites the shared play and gameVariables records field by field and reseeds the generator,
 * drawing nothing itself. The caller sets gameMode first, because the hot-pipe flags and the panic
 * clock are handled according to it. Fields not assigned here keep the last game's values, so a
 * new play field needs its own line.
 */
#include "game/new_game.h"

#include <algorithm>
#include <iterator>

#include "host/crt.h"
#include "records/game_variables.h"
#include "records/play_state.h"

namespace {

// T is deduced from both the array and the value, so the two must match exactly; that is why the
// byte arrays are passed std::uint8_t{0} rather than 0.
template <class T, std::size_t N>
void Fill(T (&values)[N], T value) {
  std::fill(std::begin(values), std::end(values), value);
}

// Each row binds to the one-dimensional overload above.
template <class T, std::size_t N, std::size_t M>
void Fill(T (&values)[N][M], T value) {
  for (auto& row : values) Fill(row, value);
}

}  // namespace

void ResetGameState() {
  GameVariables& stored = gameVariables;
  host::srand(host::GetTickCount());

  play.cursorMoved = 0;
  play.dripTrigger = 0;
  play.boardRedrawRequest = 0;
  play.gameOverStage = GameOverRunning;
  play.wordStripRefresh = RefreshIdle;
  play.reserveGaugeDirty = 0;
  play.scoreDirty = 0;
  play.panicTickPending = 0;
  play.reserveSurfaceFrame = 0;
  play.pendingDrain = 0;
  play.levelUpPending = 0;
  play.levelUpFrame = 0;
  play.extraPopupCell = 0;
  Fill(play.leftRuns, 0);
  Fill(play.topRuns, 0);
  Fill(play.rightRuns, 0);
  Fill(play.bottomRuns, 0);
  Fill(play.runClaims, std::uint8_t{0});
  Fill(play.feedTravel, 0);
  Fill(play.suctionProgress, 0);
  // Element 0 of the heat arrays carries no pipe and is never written.
  for (std::int32_t* heat :
       {stored.topPipeHeat, stored.bottomPipeHeat, stored.leftPipeHeat, stored.rightPipeHeat}) {
    // heat + 7 is the exclusive end, so elements 1..6 are cleared.
    std::fill(heat + 1, heat + 7, 0);
  }
  play.timeUp = 0;
  play.wordBonusFrame = 0;
  Fill(play.letterPending, std::uint8_t{0});

  play.fallRemaining.fill(FallDistance);
  for (auto& side : play.suctionRemaining) side.fill(SuctionStartDistance);
  play.feedCountdown.fill(FeedDistance);

  // In HEAT the full build of this game has just chosen the hot pipes.
  if (stored.gameMode != GameHeat) Fill(stored.hotPipeFlags, 0);
  if (stored.gameMode == GamePanic) stored.panicClock = PanicClockStart;

  Fill(play.fallColour, 0);
  Fill(play.fallSource, 0);
  Fill(play.fallActive, 0);
  Fill(play.feedColour, 0);
  Fill(play.feedSlot, 0);
  Fill(play.paintAnimStep, 0);
  Fill(stored.wordSlots, 0);
  play.gamePhase = GameStarting;

  // The game starts with paintReserve at 0 and 40 units waiting in pendingRefill, the field that
  // run pay also adds to.
  play.pendingRefill = 40;
  play.paintCost = 3;
  play.gameOverFrame = 0;
  play.markerPause = 0;
  play.markerCell = 0;
  play.markerLife = 0;
  play.markerBlinkFrame = 0;
  play.extraPopupActive = 0;
  play.extraPopupFrames = 0;

  Fill(stored.boardColours, 0);
  Fill(stored.boardLetters, 0);

  stored.feedResetRequest = 1;
  stored.paintReserve = 0;
  play.dripPeriod = 100;
  play.dripCountdown = 0;
  play.dripFrame = 0;
  stored.level = 1;
  stored.score = 0;
}
