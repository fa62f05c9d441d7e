// The stored counters at the top of their range, played through the whole
// program: they stop at their largest value (no signed overflow under the
// sanitizers) and are stored so.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "tests/support/game_program.h"
#include "tests/support/set_up_program.h"

namespace {

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

TEST(TopCounters, TheGamesCountStopsAtItsLargestValue) {
  GameVariables saved = swirly::test::SetUpProgram();
  saved.gamesPlayed = kLargest;
  swirly::test::Device device(swirly::test::BootOn(saved));
  ASSERT_EQ(screen, ScreenMainMenu);
  device.Run("tap 130 170");  // EASY
  ASSERT_EQ(screen, ScreenGame);
  EXPECT_EQ(gameVariables.gamesPlayed, kLargest);
  device.Run("close");
  EXPECT_EQ(device.End(), 0);
  EXPECT_EQ(swirly::test::StoredGameVariables(device.RegistryText()).gamesPlayed, kLargest);
}

// A run of three by the left pipe, lettered and taken by a red-hot pipe:
// the run, the letter and every hot-pipe ball pay.
TEST(TopCounters, TheScoreStopsAtItsLargestValue) {
  GameVariables saved = swirly::test::SavedGame(GameEasy, 1);
  saved.score = kLargest - 3;
  saved.level = 9;
  for (std::int32_t cell : {30, 31, 32}) saved.boardColours[cell] = 5;
  saved.boardLetters[30] = 1;
  saved.leftPipeHeat[6] = 10;
  swirly::test::Device device(swirly::test::BootOn(saved));
  ASSERT_EQ(screen, ScreenGame);
  device.Wait(3000);
  EXPECT_EQ(gameVariables.score, kLargest);
  EXPECT_EQ(gameVariables.wordSlots[1], 1) << "the lettered ball was taken";
  device.Run("close");
  EXPECT_EQ(device.End(), 0);
  EXPECT_EQ(swirly::test::StoredGameVariables(device.RegistryText()).score, kLargest);
}

}  // namespace
