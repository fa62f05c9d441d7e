// The stored counters at the top of their range, played through the whole
// program: they stop at their largest value (no signed overflow under the
// sanitizers) and are stored so.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "host/registry/registry_text.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "tests/support/game_program.h"

namespace {

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

GameVariables SetUpProgram() {
  GameVariables v{};
  v.settingsInitialised = 1;
  v.soundVolume = 50;
  v.useKeys = 1;
  v.soundOn = 1;
  v.gameSpeed = 1;
  v.ballStyle = 1;
  return v;
}

// The "GameVariables" record of the registry file's text.
GameVariables StoredRecord(const std::string& text) {
  auto hive = host::registry::ParseRegistryText(text).hive;
  GameVariables v{};
  auto* key = host::registry::FindKey(hive, u"Software\\Quorvane\\Glimmerix\\Swirlywoo2");
  auto* value = key ? host::registry::FindValue(*key, u"GameVariables") : nullptr;
  if (value != nullptr && value->data.size() == sizeof v)
    std::memcpy(&v, value->data.data(), sizeof v);
  return v;
}

TEST(TopCounters, TheGamesCountStopsAtItsLargestValue) {
  GameVariables saved = SetUpProgram();
  saved.gamesPlayed = kLargest;
  swirly::test::Device device(swirly::test::BootOn(saved));
  ASSERT_EQ(screen, ScreenMainMenu);
  device.Run("tap 130 170");  // EASY
  ASSERT_EQ(screen, ScreenGame);
  EXPECT_EQ(gameVariables.gamesPlayed, kLargest);
  device.Run("close");
  EXPECT_EQ(device.End(), 0);
  EXPECT_EQ(StoredRecord(device.RegistryText()).gamesPlayed, kLargest);
}

// A run of three by the left pipe, lettered and taken by a red-hot pipe:
// the run, the letter and every hot-pipe ball pay.
TEST(TopCounters, TheScoreStopsAtItsLargestValue) {
  GameVariables saved = SetUpProgram();
  saved.gameMode = GameEasy;
  saved.score = kLargest - 3;
  saved.level = 9;
  saved.paintColour = 1;
  saved.paintReserve = 40;
  for (std::int32_t cell = 0; cell < 36; ++cell) {
    saved.boardColours[cell] = (cell % 6 + 2 * (cell / 6)) % 6 + 1;
  }
  for (std::int32_t cell : {30, 31, 32}) saved.boardColours[cell] = 5;
  saved.boardLetters[30] = 1;
  saved.leftPipeHeat[6] = 10;
  saved.panicClock = 99;
  swirly::test::Device device(swirly::test::BootOn(saved));
  ASSERT_EQ(screen, ScreenGame);
  device.Wait(3000);
  EXPECT_EQ(gameVariables.score, kLargest);
  EXPECT_EQ(gameVariables.wordSlots[1], 1) << "the lettered ball was taken";
  device.Run("close");
  EXPECT_EQ(device.End(), 0);
  EXPECT_EQ(StoredRecord(device.RegistryText()).score, kLargest);
}

}  // namespace
