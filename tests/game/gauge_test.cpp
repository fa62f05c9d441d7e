// The paint gauge, difficulty by score and the marker timer.
#include <gtest/gtest.h>

#include "game/gauge.h"
#include "host/crt.h"
#include "records/game_screen_layout.h"
#include "records/game_variables.h"
#include "records/play_state.h"
#include "tests/game/stand_ins.h"

namespace {

// Checks the two periodic steps of a running game, StepPaintGauge and StepDifficultyAndMarker, and
// the score table behind ApplyDifficulty. Paint moves from pendingRefill and pendingDrain into the
// reserve one unit a step, and the step then decides on overflow, game over, drips and forced
// paint cost. All of this state is global, so SetUp puts back a running EASY game at level 1, and
// tests that loop over cases call it again for each one. Redraw requests are not carried out but
// recorded in game_test::calls.
class GaugeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_test::ResetWorld();
    gameVariables.gameMode = GameEasy;
    gameVariables.level = 1;
    play.gamePhase = GameRunning;
  }
};

TEST_F(GaugeTest, OverflowAt77LevelsUp) {
  gameVariables.paintReserve = 76;
  play.pendingRefill = 1;
  // One unit in and one out leave 76 + 1 - 1 = 76, so the limit is tested on the result of both
  // moves and not after the fill alone.
  play.pendingDrain = 4;
  StepPaintGauge(nullptr);
  EXPECT_EQ(gameVariables.paintReserve, 76) << "fill and drain both move: no overflow";

  gameVariables.paintReserve = 76;
  play.pendingRefill = 1;
  // With no drain the step reaches 76 + 1 = 77, which triggers the overflow. The reserve falls to
  // 68 at once and a drain of 37 is left for later steps.
  play.pendingDrain = 0;
  StepPaintGauge(nullptr);
  EXPECT_EQ(gameVariables.paintReserve, 68);
  EXPECT_EQ(play.pendingDrain, 37) << "replaces whatever drain was pending";
  EXPECT_EQ(play.levelUpPending, 1);
  EXPECT_EQ(gameVariables.score, 0);
}

TEST_F(GaugeTest, OverflowAtLevelNinePaysAndStillLevelsUp) {
  // Level 9 is where the overflow pays 5000; the same overflow at level 1 leaves the score at 0.
  gameVariables.level = 9;
  gameVariables.paintReserve = 76;
  play.pendingRefill = 3;
  StepPaintGauge(nullptr);
  EXPECT_EQ(gameVariables.score, 5000);
  EXPECT_EQ(play.levelUpPending, 1);
}

TEST_F(GaugeTest, EmptyReserveEndsTheGame) {
  struct Case {
    const char* reason;
    int reserve, refill, drain;
    bool over;
  };
  // The end is judged after the moves: 1 - 1 = 0 ends the game, while 1 + 1 - 1 = 1 and 0 + 1 = 1
  // do not. An empty reserve with nothing pending ends it too, so a new game needs its refill
  // queued before the first step.
  const Case cases[] = {
      {"a step that ends at 0", 1, 0, 1, true},
      {"fill and drain cancel at 1", 1, 1, 1, false},
      {"the reserve of a new game fills first", 0, 40, 0, false},
      {"a reserve already at 0 with nothing pending", 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SetUp();
    gameVariables.paintReserve = c.reserve;
    play.pendingRefill = c.refill;
    play.pendingDrain = c.drain;
    StepPaintGauge(nullptr);
    EXPECT_EQ(play.gamePhase, c.over ? GameOver : GameRunning) << c.reason;
  }
}

TEST_F(GaugeTest, StepRequestsTheReserveTube) {
  gameVariables.paintReserve = 40;
  canvasShiftX = 31;
  canvasShiftY = 31;
  StepPaintGauge(nullptr);
  EXPECT_EQ(play.reserveGaugeDirty, 1);
  // Comparing the whole call list also fails on a second or an unexpected request.
  EXPECT_EQ(game_test::calls,
            (std::vector<game_test::Call>{{"InvalidateDesignRect", {251, 61, 264, 177}}}));
}

// Gauge steps until the n-th drip, in HARD, from a new game's state.
std::vector<int> DripSteps(int steps) {
  std::vector<int> drips;
  for (int step = 1; step <= steps; ++step) {
    // Putting these three back before each step keeps the reserve away from empty and overflow, so
    // a drain of 1 after the step can only be that step's drip.
    gameVariables.paintReserve = 50;
    play.pendingRefill = 0;
    play.pendingDrain = 0;
    StepPaintGauge(nullptr);
    if (play.pendingDrain == 1) drips.push_back(step);
  }
  return drips;
}

TEST_F(GaugeTest, DripScheduleOfANewHardGame) {
  gameVariables.gameMode = GameHard;
  play.dripPeriod = 100;
  play.dripCountdown = 0;
  EXPECT_EQ(DripSteps(100), (std::vector<int>{100})) << "the reset's period is loaded first";
  // The countdown carries over from the run above. The drip at step 100 left it at 0 instead of
  // loading 100 again, so the new period is read on the next step and gives 3, 6 and 9.
  play.dripPeriod = 3;
  EXPECT_EQ(DripSteps(9), (std::vector<int>{3, 6, 9}));
  play.dripPeriod = 1;
  EXPECT_EQ(DripSteps(3), (std::vector<int>{1, 2, 3}));
  play.dripPeriod = 0;
  play.dripCountdown = 0;
  EXPECT_EQ(DripSteps(2), (std::vector<int>{1, 2})) << "a period of 0 drips every step";
}

TEST_F(GaugeTest, ResumedGameDripsAfterForty) {
  gameVariables.gameMode = GamePanic;
  play.dripPeriod = 0;
  // A countdown that is not 0 runs out before the period is read. If the period of 0 were used at
  // once, the first drip would come at step 1.
  play.dripCountdown = 40;
  EXPECT_EQ(DripSteps(40).front(), 40);
}

TEST_F(GaugeTest, NoDripAndNoForcedCostOutsideHardAndPanic) {
  gameVariables.gameMode = GameEasy;
  // In HARD these values would drip on the first step, and a reserve of 10 would force the cost to
  // 3.
  play.dripPeriod = 1;
  play.paintCost = 7;
  gameVariables.paintReserve = 10;
  StepPaintGauge(nullptr);
  EXPECT_EQ(play.pendingDrain, 0);
  EXPECT_EQ(play.paintCost, 7);
}

TEST_F(GaugeTest, HardForcesTheCostOutsideThirtyToSixtyEight) {
  struct Case {
    int reserveAfter;
    int cost;
  };
  // Both ends, 30 and 68, still keep the cost of 2. Nothing is pending and the countdown of 40
  // holds back the drip, so the reserve set here is also the one the step judges.
  const Case cases[] = {{29, 3}, {30, 2}, {50, 2}, {68, 2}, {69, 3}};
  for (const Case& c : cases) {
    SetUp();
    gameVariables.gameMode = GameHard;
    play.dripPeriod = 50;
    play.dripCountdown = 40;
    play.paintCost = 2;
    gameVariables.paintReserve = c.reserveAfter;
    StepPaintGauge(nullptr);
    EXPECT_EQ(play.paintCost, c.cost) << "reserve " << c.reserveAfter;
  }
}

TEST_F(GaugeTest, DifficultyRowsLastMatchWins) {
  struct Case {
    const char* reason;
    int score, level;
    int plainCost, picks, drippingCost, period;
  };
  const Case cases[] = {
      {"row 1 only", 3000, 1, 4, 7, 2, 10},
      {"row 2 needs level 2", 3000, 2, 6, 6, 2, 8},
      {"row 6 upper end", 12899, 1, 6, 5, 2, 6},
      {"row 7 upper end", 16999, 1, 6, 4, 2, 6},
      {"row 17 after row 16", 74899, 1, 8, 2, 2, 3},
      {"75000 is not above 75000: row 13", 75000, 1, 6, 4, 2, 5},
      {"75001: row 16", 75001, 1, 7, 3, 2, 3},
      {"row 20", 96999, 1, 9, 2, 2, 2},
      {"601000 is not above 601000: row 24", 601000, 1, 14, 1, 6, 1},
      {"row 25", 601001, 1, 18, 1, 8, 1},
      {"row 4 needs level 2", 9500, 1, 4, 7, 2, 10},
  };
  for (const Case& c : cases) {
    for (int mode : {GameEasy, GameHeat, GameChroma, GameHard, GamePanic}) {
      SetUp();
      gameVariables.gameMode = mode;
      gameVariables.score = c.score;
      gameVariables.level = c.level;
      // The -1 marks show which fields were left alone: HARD and PANIC set the drip period but not
      // the picks, the other three modes the reverse.
      play.hotPipePicks = -1;
      play.dripPeriod = -1;
      ApplyDifficulty();
      const bool dripping = mode == GameHard || mode == GamePanic;
      EXPECT_EQ(play.paintCost, dripping ? c.drippingCost : c.plainCost) << c.reason;
      EXPECT_EQ(play.hotPipePicks, dripping ? -1 : c.picks) << c.reason;
      EXPECT_EQ(play.dripPeriod, dripping ? c.period : -1) << c.reason;
    }
  }
}

TEST_F(GaugeTest, MarkerTimerPlacesAndRemoves) {
  // The generator's draws decide the pause and the cell; follow them.
  host::srand(7);
  StepDifficultyAndMarker(nullptr);
  int steps = 1;
  // The limit of 200 steps turns a marker that is not placed into a failed assertion instead of an
  // endless loop.
  while (play.markerCell == 0 && steps < 200) {
    StepDifficultyAndMarker(nullptr);
    ++steps;
  }
  ASSERT_NE(play.markerCell, 0);
  EXPECT_EQ(play.markerLife, 9) << "placed with 10, counted down in the same step";
  // Eight steps take the life from 9 to 1 with the marker still standing; the next one removes it.
  for (int i = 0; i < 8; ++i) StepDifficultyAndMarker(nullptr);
  EXPECT_NE(play.markerCell, 0) << "stands through the placing step and nine more";
  StepDifficultyAndMarker(nullptr);
  EXPECT_EQ(play.markerCell, 0);
  EXPECT_EQ(play.scoreDirty, 1);
}

TEST_F(GaugeTest, MarkerPauseCountsDown) {
  play.markerPause = 3;
  StepDifficultyAndMarker(nullptr);
  EXPECT_EQ(play.markerPause, 2);
  EXPECT_EQ(play.markerCell, 0);
  // A pause of 1 runs out in this step, which also makes the placing draw. That draw is scaled by
  // 37 to 0 to 36, where 0 means no marker.
  play.markerPause = 1;
  host::srand(1);
  const int expectedCell = [] {
    host::srand(1);
    return host::rand() * 37 / 32768;
  }();
  // Working out the expected cell used up a draw, so the seed is set again to give the step the
  // same one.
  host::srand(1);
  StepDifficultyAndMarker(nullptr);
  EXPECT_EQ(play.markerCell, expectedCell);
  EXPECT_EQ(play.markerLife, expectedCell != 0 ? 9 : 10) << "a placing draw of 0 places no marker";
}

TEST_F(GaugeTest, StepRequestsTheScoreBox) {
  StepDifficultyAndMarker(nullptr);
  EXPECT_EQ(game_test::calls,
            (std::vector<game_test::Call>{{"InvalidateDesignRect", {146, 250, 206, 270}}}));
}

}  // namespace
