// Cooling of the pipes and the hot pipes of HEAT.
#include <gtest/gtest.h>

#include <set>

#include "game/pipe_heat.h"
#include "host/crt.h"
#include "records/game_variables.h"
#include "records/play_state.h"
#include "tests/game/stand_ins.h"

namespace {

// Checks CoolPipesAndRedrawIdle, which uses up pendingCooling to lower the heat of the pipes and
// redraws those at rest, and ChooseHotPipes, which draws the hot pipes of HEAT. No drawing takes
// place: blits are recorded in game_test::calls, and this helper makes a handle out of a small
// number so that the record shows which context was passed. The two functions number the sides
// differently: for cooling, pipe 7 is the first bottom pipe and 13 the first right one, while the
// hot flags count the right side from 7 and the bottom from 13.
host::HDC FakeDC(std::intptr_t value) { return reinterpret_cast<host::HDC>(value); }

// Starts each test with heat 5 in all 24 pipes, so a single cooling step shows as 4. Heat arrays
// are used from index 1, board cells from 0.
class PipeHeatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_test::ResetWorld();
    gameVariables.gameMode = GameEasy;
    play.gamePhase = GameRunning;
    for (int k = 1; k <= 6; ++k) {
      gameVariables.topPipeHeat[k] = gameVariables.bottomPipeHeat[k] = 5;
      gameVariables.leftPipeHeat[k] = gameVariables.rightPipeHeat[k] = 5;
      gameVariables.boardColours[k - 1] = 1;  // a ball under every top pipe
    }
  }
};

TEST_F(PipeHeatTest, OneCoolingStepInTenCallsWithStock) {
  play.pendingCooling = 10;
  std::vector<int> heats;
  for (int call = 0; call < 10; ++call) {
    // Each call takes one from the stock, but only the first lowers the heat; the other nine run
    // down the cooldown. After ten calls both stand at 0.
    CoolPipesAndRedrawIdle(7, nullptr, FakeDC(2));
    heats.push_back(gameVariables.topPipeHeat[1]);
  }
  EXPECT_EQ(heats, (std::vector<int>{4, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
  EXPECT_EQ(play.pendingCooling, 0);
  EXPECT_EQ(play.coolingCooldown, 0);
  EXPECT_EQ(gameVariables.bottomPipeHeat[1], 5) << "the taking pipe never cools in its call";

  CoolPipesAndRedrawIdle(7, nullptr, FakeDC(2));
  EXPECT_EQ(gameVariables.topPipeHeat[1], 4) << "without stock nothing changes";
  play.pendingCooling = 1;
  CoolPipesAndRedrawIdle(7, nullptr, FakeDC(2));
  EXPECT_EQ(gameVariables.topPipeHeat[1], 3) << "the next call with stock is a step";
}

TEST_F(PipeHeatTest, StockAboveTenDropsToTwo) {
  struct Case {
    int before, after;
  };
  // The limit applies after the call has taken its one: 12 - 1 = 11 is above ten and becomes 2,
  // while 11 - 1 = 10 stays. An empty stock does not go below 0.
  const Case cases[] = {{12, 2}, {11, 10}, {0, 0}};
  for (const Case& c : cases) {
    play.pendingCooling = c.before;
    // A running cooldown keeps these calls from being cooling steps.
    play.coolingCooldown = 5;
    CoolPipesAndRedrawIdle(1, nullptr, nullptr);
    EXPECT_EQ(play.pendingCooling, c.after) << "from " << c.before;
  }
}

TEST_F(PipeHeatTest, CoolingStepRedrawsIdlePipesAtRest) {
  gameVariables.topPipeHeat[2] = 0;
  // topRuns starts at 0 and the heats at 1, so index 3 here is top pipe 4.
  play.topRuns[3] = 4;                // busy: cools, not redrawn
  gameVariables.boardColours[4] = 0;  // top pipe 5 over an empty cell
  play.pendingCooling = 1;
  CoolPipesAndRedrawIdle(13, nullptr, FakeDC(2));

  EXPECT_EQ(gameVariables.topPipeHeat[2], 0) << "heat 0 stays 0";
  EXPECT_EQ(gameVariables.topPipeHeat[4], 4) << "a busy pipe cools";
  EXPECT_EQ(gameVariables.rightPipeHeat[1], 5) << "pipe 13 took the ball";
  const auto blits = game_test::CallsNamed("BlitBitmap");
  // The three pipes left out are top 4, top 5 and right 1. Top pipe 2 has no heat to lose but is
  // still redrawn.
  ASSERT_EQ(blits.size(), 24u - 3u);
  // Pictures are side x 100 + band x 10 + frame. Top pipe 1: heat 4 (Warm),
  // frame 1, 30 x 18 at (18, 0).
  EXPECT_EQ(blits[0], (game_test::Call{"BlitBitmap", {2, 100 + 20 + 1, 30, 18, 18, 0}}));
  // Second top pipe at heat 0 (Cool), then pipes 3 and 6 (4 busy, 5 over nothing).
  EXPECT_EQ(blits[1].args[1], 100 + 10 + 1);
  // Argument 4 is the x position, 18 + 30 x (k - 1) for top pipe k: 78 for pipe 3 and 168 for pipe
  // 6.
  EXPECT_EQ(blits[2].args[4], 78);
  EXPECT_EQ(blits[3].args[4], 168);
  // Bottom pipe 1, then right pipes 2..6, then left pipe 1.
  EXPECT_EQ(blits[4], (game_test::Call{"BlitBitmap", {2, 200 + 20 + 1, 30, 18, 18, 198}}));
  // Four top and six bottom pipes fill indices 0 to 9, so right pipe 2 is at 10. Five right pipes
  // follow, which puts left pipe 1 at 15.
  EXPECT_EQ(blits[10], (game_test::Call{"BlitBitmap", {2, 300 + 20 + 1, 18, 30, 198, 48}}));
  EXPECT_EQ(blits[15], (game_test::Call{"BlitBitmap", {2, 400 + 20 + 1, 18, 30, 0, 18}}));
}

TEST_F(PipeHeatTest, HeatCoolingStillWorks) {
  gameVariables.gameMode = GameHeat;
  gameVariables.leftPipeHeat[3] = 10;
  play.pendingCooling = 1;
  CoolPipesAndRedrawIdle(1, nullptr, nullptr);
  EXPECT_EQ(gameVariables.leftPipeHeat[3], 9);
}

TEST_F(PipeHeatTest, HotPipeChoiceFollowsThePicks) {
  gameVariables.gameMode = GameHeat;
  for (int picks : {1, 7}) {
    const unsigned seed = static_cast<unsigned>(picks) * 77u;
    host::srand(seed);
    // Picks may repeat, so a set is used and seven picks can give fewer than seven hot pipes. The
    // scaling gives 1 to 24, the same numbers that index hotPipeFlags.
    std::set<int> expected;
    for (int i = 0; i < picks; ++i) expected.insert(host::rand() * 24 / 32768 + 1);
    // Seeding again lets ChooseHotPipes make the same draws that were just followed.
    host::srand(seed);
    play.hotPipePicks = picks;
    game_test::calls.clear();
    ChooseHotPipes(FakeDC(1), FakeDC(2));
    std::set<int> hot;
    // Index 0 is read too, so a flag set outside 1 to 24 would make the sets differ.
    for (int i = 0; i < 25; ++i) {
      if (gameVariables.hotPipeFlags[i] == 1) hot.insert(i);
    }
    EXPECT_EQ(hot, expected) << picks << " picks";
    for (int k = 1; k <= 6; ++k) {
      // Pipes not chosen go to heat 0 and do not keep the 5 from SetUp.
      EXPECT_EQ(gameVariables.topPipeHeat[k], expected.count(k) ? 10 : 0);
      EXPECT_EQ(gameVariables.rightPipeHeat[k], expected.count(6 + k) ? 10 : 0);
      EXPECT_EQ(gameVariables.bottomPipeHeat[k], expected.count(12 + k) ? 10 : 0);
      EXPECT_EQ(gameVariables.leftPipeHeat[k], expected.count(18 + k) ? 10 : 0);
    }
    // All 24 mouths redrawn into the board, hot ones red hot, over the balls.
    const auto mouths = game_test::CallsNamed("BlitBitmap");
    ASSERT_EQ(mouths.size(), 24u) << picks << " picks";
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(mouths[k - 1].args[0], 2);
      EXPECT_EQ(mouths[k - 1].args[1], 100 + (expected.count(k) ? 40 : 10) + 1) << "top " << k;
    }
    EXPECT_TRUE(game_test::CallsNamed("FillColourRect").empty()) << "the balls stay";
  }
}

TEST_F(PipeHeatTest, HotPipeChoiceOnlyInHeatWhileNotOver) {
  // A flag of 1 and the heat of 5 serve as traces that a new choice would overwrite. The first
  // call has the wrong mode, the second the right mode but a finished game.
  gameVariables.hotPipeFlags[3] = 1;
  ChooseHotPipes(nullptr, nullptr);
  gameVariables.gameMode = GameHeat;
  play.gamePhase = GameOver;
  ChooseHotPipes(nullptr, nullptr);
  EXPECT_EQ(gameVariables.hotPipeFlags[3], 1);
  EXPECT_EQ(gameVariables.topPipeHeat[1], 5);
  EXPECT_TRUE(game_test::calls.empty());
}

}  // namespace
