// Long self-playing games on every mode with random paints: nothing
// crashes, every play value stays in its range, the drawing objects of the
// platform layer do not pile up, and the game ends in its hand-over.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "game/paint_action.h"
#include "host/gdi.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "tests/animation/play_fixture.h"

namespace {

using anim_test::BootResumed;
using anim_test::SavedGame;
using anim_test::Tick;

constexpr int kChunks = 200;  // of 50 ticks each
constexpr int kChunkTicks = 50;

void ExpectInRange() {
  const GameVariables& v = gameVariables;
  for (std::int32_t cell = 0; cell < 36; ++cell) {
    ASSERT_GE(v.boardColours[cell], 0);
    ASSERT_LE(v.boardColours[cell], 7);
    ASSERT_GE(v.boardLetters[cell], 0);
    ASSERT_LE(v.boardLetters[cell], 7);
  }
  for (std::int32_t k = 0; k < 6; ++k) {
    for (std::int32_t runs :
         {play.leftRuns[k], play.topRuns[k], play.rightRuns[k], play.bottomRuns[k]}) {
      ASSERT_GE(runs, 0);
      ASSERT_LE(runs, 6);
    }
    for (std::int32_t heat : {v.leftPipeHeat[k + 1], v.topPipeHeat[k + 1], v.rightPipeHeat[k + 1],
                              v.bottomPipeHeat[k + 1]}) {
      ASSERT_GE(heat, 0);
      ASSERT_LE(heat, 10);
    }
  }
  ASSERT_GE(v.level, 1);
  ASSERT_LE(v.level, 9);
}

struct SoakCase {
  std::int32_t mode;
  int width, height;  // the screen, device pixels
};

// Every mode on the design screen, and two modes on a double-size and on
// the square unscaled screen.
class Soak : public ::testing::TestWithParam<SoakCase> {};
INSTANTIATE_TEST_SUITE_P(Modes, Soak,
                         ::testing::Values(SoakCase{1, 240, 320}, SoakCase{2, 240, 320},
                                           SoakCase{3, 240, 320}, SoakCase{4, 240, 320},
                                           SoakCase{5, 240, 320}, SoakCase{1, 480, 640},
                                           SoakCase{4, 320, 320}),
                         [](const auto& named) {
                           return "Mode" + std::to_string(named.param.mode) + "At" +
                                  std::to_string(named.param.width) + "x" +
                                  std::to_string(named.param.height);
                         });

TEST_P(Soak, PlaysThousandsOfTicksWithRandomPaintsAndEndsInTheHandOver) {
  const std::int32_t mode = GetParam().mode;
  // CHROMA games are not resumed: an EASY game is resumed and turned into
  // one before its first Running tick.
  auto device = BootResumed(SavedGame(mode == GameChroma ? GameEasy : mode, 1 + mode % 3),
                            GetParam().width, GetParam().height);
  gameVariables.gameMode = mode;
  std::mt19937 random(static_cast<unsigned>(mode));
  std::uniform_int_distribution<std::int32_t> cell(0, 35);
  std::uniform_int_distribution<int> percent(0, 99);

  std::size_t objects = 0;
  for (int chunk = 0; chunk < kChunks; ++chunk) {
    for (int paint = 0; paint < 3; ++paint) ApplyPaintToCell(cell(random));
    // Keep the game going, and now and then overflow the gauge.
    if (gameVariables.paintReserve < 20) gameVariables.paintReserve = 40;
    if (percent(random) < 5) gameVariables.paintReserve = 77;
    gameVariables.panicClock = 99;
    Tick(*device, kChunkTicks);
    ASSERT_EQ(play.gamePhase, GameRunning) << "chunk " << chunk;
    ExpectInRange();
    if (chunk == 1) objects = host::LiveObjectCount();
  }
  EXPECT_EQ(host::LiveObjectCount(), objects) << "drawing objects are released where made";

  // Run the gauge dry; runs and letters still being taken may refill it.
  for (int i = 0; i < 40 && play.gamePhase == GameRunning; ++i) {
    gameVariables.paintReserve = 1;
    play.pendingDrain = 10;
    play.pendingRefill = 0;
    Tick(*device, 25);
  }
  ASSERT_EQ(play.gamePhase, GameOver);
  for (int i = 0; i < 300 && play.gamePhase == GameOver; ++i) Tick(*device);
  EXPECT_EQ(play.gamePhase, GameStarting);
  EXPECT_TRUE(screen == ScreenNameEntry || screen == ScreenHiScores) << screen;
  EXPECT_EQ(host::LiveObjectCount(), objects);
}

}  // namespace
