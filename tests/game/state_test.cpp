// The new-game reset.
#include <gtest/gtest.h>

#include <cstring>

#include "game/new_game.h"
#include "records/game_variables.h"
#include "records/play_state.h"
#include "tests/game/stand_ins.h"

namespace {

// Checks which state ResetGameState rewrites for a new game and which it leaves alone. Dirty first
// moves the fields away from their reset values, so an untouched field can be told from a reset
// one; the tests then choose a mode, reset and compare. The mode is set after Dirty and before the
// reset because two results depend on it: HEAT keeps its hot pipe flags, and PANIC winds its
// clock.
class ResetTest : public ::testing::Test {
 protected:
  void SetUp() override { game_test::ResetWorld(); }

  // Leaves every field the reset touches far from its reset value.
  static void Dirty() {
    GameVariables& v = gameVariables;
    v.score = 1234;
    v.level = 7;
    v.paintReserve = 50;
    v.paintColour = 4;
    // Zero is the dirty value here, since the reset raises this request to 1.
    v.feedResetRequest = 0;
    v.panicClock = 12;
    for (int i = 0; i < 36; ++i) {
      // This gives colours 1 to 7 and never 0, the empty cell that the reset has to leave.
      v.boardColours[i] = 1 + i % 7;
      v.boardLetters[i] = i % 8;
      play.paintAnimStep[i] = 5;
      play.fallRemaining[i] = 3;
    }
    for (int k = 0; k < 7; ++k) {
      // Element 0 is dirtied along with the six that carry pipes, so a test can show that the
      // reset skips it.
      v.topPipeHeat[k] = v.bottomPipeHeat[k] = v.leftPipeHeat[k] = v.rightPipeHeat[k] = 9;
    }
    for (int i = 0; i < 25; ++i) v.hotPipeFlags[i] = 1;
    for (int i = 0; i < 10; ++i) v.wordSlots[i] = 1;
    for (int j = 0; j < 6; ++j) {
      play.leftRuns[j] = play.topRuns[j] = play.rightRuns[j] = play.bottomRuns[j] = 4;
      play.feedCountdown[j] = 6;
      play.feedTravel[j] = 12;
      play.feedSlot[j] = 50 + j;
      play.laneBusy[j] = 1;
      play.laneColour[j] = 3;
      play.laneWait[j] = 7;
    }
    // memset fills bytes, so whatever the element size, each claim ends up non-zero.
    for (auto& side : play.runClaims) std::memset(side, 1, sizeof side);
    for (int i = 0; i < 37; ++i) play.fallActive[i] = play.fallSource[i] = play.fallColour[i] = 2;
    play.gamePhase = GameOver;
    play.gameOverStage = GameOverFinished;
    play.gameOverFrame = 200;
    play.pendingRefill = 3;
    play.pendingDrain = 9;
    play.paintCost = 11;
    play.levelUpPending = 1;
    play.markerCell = 8;
    play.markerLife = 4;
    play.markerPause = 6;
    play.wordBonusFrame = 12;
    play.letterPending[3] = 1;
    play.dripPeriod = 4;
    play.dripCountdown = 2;
    play.dripFrame = 5;
    play.timeUp = 1;
    play.pendingCooling = 6;
    play.coolingCooldown = 4;
    play.hotPipePicks = 2;
    play.splatColour = 6;
    play.reserveTickCountdown = 3;
    play.difficultyTickCountdown = 33;
    play.runTickCountdown = 44;
    play.paintPotRefresh = RefreshRequested;
    play.levelBadgeRefresh = RefreshRequested;
    play.fullRedrawRequest = 1;
    play.boardAnimating = 1;
    // The reset does not look at this flag: the tests below find the score back at 0 with it set.
    // Skipping the reset for a resumed game is the business of RunGameTick.
    play.restoredGame = 1;
  }
};

TEST_F(ResetTest, StartsANewGame) {
  Dirty();
  gameVariables.gameMode = GameEasy;
  ResetGameState();

  const GameVariables& v = gameVariables;
  EXPECT_EQ(v.score, 0);
  EXPECT_EQ(v.level, 1);
  EXPECT_EQ(v.paintReserve, 0);
  EXPECT_EQ(v.feedResetRequest, 1);
  // The reserve itself is 0 at this point. The 40 waits as pending refill and reaches the gauge
  // through later steps of the tick.
  EXPECT_EQ(play.pendingRefill, 40) << "the gauge fills from empty";
  EXPECT_EQ(play.pendingDrain, 0);
  EXPECT_EQ(play.paintCost, 3);
  EXPECT_EQ(play.dripPeriod, 100);
  EXPECT_EQ(play.dripCountdown, 0);
  EXPECT_EQ(play.gamePhase, GameStarting);
  EXPECT_EQ(play.gameOverStage, GameOverRunning);
  EXPECT_EQ(play.markerCell, 0);
  EXPECT_EQ(play.wordBonusFrame, 0);
  EXPECT_EQ(play.letterPending[3], 0);
  EXPECT_EQ(play.timeUp, 0);
  for (int i = 0; i < 36; ++i) {
    EXPECT_EQ(v.boardColours[i], 0);
    EXPECT_EQ(v.boardLetters[i], 0);
    EXPECT_EQ(play.paintAnimStep[i], 0);
    // The resting value of this field is 30, not 0, as it is for `suctionRemaining` below;
    // `feedCountdown` likewise rests at 48.
    EXPECT_EQ(play.fallRemaining[i], 30);
  }
  for (int k = 1; k <= 6; ++k) {
    // One sum covers four arrays: Dirty put 9 in each, so a single side left out of the reset
    // would show as 9.
    EXPECT_EQ(v.topPipeHeat[k] + v.bottomPipeHeat[k] + v.leftPipeHeat[k] + v.rightPipeHeat[k], 0);
  }
  EXPECT_EQ(v.topPipeHeat[0], 9) << "element 0 carries no pipe and is not written";
  for (int i = 0; i < 25; ++i) EXPECT_EQ(v.hotPipeFlags[i], 0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(v.wordSlots[i], 0);
  for (int j = 0; j < 6; ++j) {
    // In the same way, a side whose run counter was missed would leave 4 in this sum.
    EXPECT_EQ(play.leftRuns[j] + play.topRuns[j] + play.rightRuns[j] + play.bottomRuns[j], 0);
    EXPECT_EQ(play.feedCountdown[j], 48);
    EXPECT_EQ(play.feedTravel[j], 0);
    EXPECT_EQ(play.feedSlot[j], 0);
    for (int side = 0; side < 4; ++side) {
      EXPECT_EQ(play.runClaims[side][j], 0);
      EXPECT_EQ(play.suctionRemaining[side][j], 30);
    }
  }
  // The loop takes in all 37 elements, element 0 included, unlike the pipe heat above.
  for (int i = 0; i < 37; ++i) EXPECT_EQ(play.fallActive[i] + play.fallSource[i], 0);
  EXPECT_EQ(v.panicClock, 12) << "outside PANIC the clock is not reset";
}

// The values compared here are those Dirty wrote, so a change that makes the reset clear one of
// these fields fails this test. HARD is used, a mode in which neither the hot pipe flags nor the
// clock gets special treatment.
TEST_F(ResetTest, LeavesWhatRunsAcrossGames) {
  Dirty();
  gameVariables.gameMode = GameHard;
  ResetGameState();

  EXPECT_EQ(gameVariables.gameMode, GameHard);
  EXPECT_EQ(gameVariables.paintColour, 4) << "the full build rolls the paint colour";
  EXPECT_EQ(play.splatColour, 6);
  EXPECT_EQ(play.pendingCooling, 6);
  EXPECT_EQ(play.coolingCooldown, 4);
  EXPECT_EQ(play.hotPipePicks, 2);
  // The step countdowns are not restarted, so the first steps of a new game can fall due sooner
  // than a full period: after 3 ticks here, not 25.
  EXPECT_EQ(play.reserveTickCountdown, 3) << "the tick countdowns carry over";
  EXPECT_EQ(play.difficultyTickCountdown, 33);
  EXPECT_EQ(play.runTickCountdown, 44);
  EXPECT_EQ(play.paintPotRefresh, RefreshRequested);
  EXPECT_EQ(play.levelBadgeRefresh, RefreshRequested);
  EXPECT_EQ(play.fullRedrawRequest, 1);
  EXPECT_EQ(play.boardAnimating, 1);
  EXPECT_EQ(play.restoredGame, 1);
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(play.laneBusy[j], 1) << "the lanes keep their state";
    EXPECT_EQ(play.laneColour[j], 3);
    EXPECT_EQ(play.laneWait[j], 7);
  }
}

TEST_F(ResetTest, HeatKeepsTheHotPipesButNotTheirHeat) {
  Dirty();
  gameVariables.gameMode = GameHeat;
  ResetGameState();
  // The same flags go to 0 in the EASY test above. In HEAT they outlive the reset, while the heat
  // gathered in the pipes is cleared as in the other mode.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(gameVariables.hotPipeFlags[i], 1);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(gameVariables.topPipeHeat[k], 0);
}

TEST_F(ResetTest, PanicWindsTheClock) {
  Dirty();
  gameVariables.gameMode = GamePanic;
  ResetGameState();
  // Dirty left 12 on the clock, so 99 can have come from nowhere but the reset.
  EXPECT_EQ(gameVariables.panicClock, 99);
}

}  // namespace
