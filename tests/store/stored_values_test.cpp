/*
 * Checks how the game's settings, saved game and five hi-score tables survive a round trip through
 * the registry. Cases plant raw bytes under the game's key or leave it empty, call
 * LoadStoredValues, and then look at the program-wide records it fills: gameVariables, the tables,
 * screen and play. The save case goes the other way, calling SaveRegistryValues and reading the
 * bytes back at fixed offsets. Since these records are shared by all cases, a loop that loads
 * repeatedly has to reset screen and play itself.
 */
#include "store/stored_values.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/hi_scores.h"
#include "host/internal/registry_file.h"
#include "host/registry.h"
#include "platform/text_tables.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "tests/support/set_up_program.h"

using namespace host;

namespace {

using swirly::test::SavedHardGame;

// Has to be the key that LoadStoredValues and SaveRegistryValues use, under HKEY_CURRENT_USER;
// otherwise planted values would go unread and saved ones would not be found.
constexpr const char16_t* kKeyPath = u"Software\\Quorvane\\Glimmerix\\Swirlywoo2";

class StoreTest : public ::testing::Test {
 protected:
  // The test name in the path keeps cases that run side by side apart, and the removal clears what
  // an interrupted run left. The registry must be pointed at the new file before the first
  // registry call of the case.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("swirly-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    host::registry::SetRegistryFile((folder_ / "registry.reg").string());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Writes raw values straight into the registry file, as an earlier run
  // (or a damaged file) would have left them.
  static void Store(const char16_t* name, const void* bytes, std::size_t size) {
    // A failed ASSERT here returns from Store alone; the calling test is marked failed but carries
    // on.
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, name, 0, REG_BINARY, static_cast<const BYTE*>(bytes),
                   static_cast<DWORD>(size));
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  }

  // Returns the raw bytes of one value. ASSERT macros need a void function, so callers check the
  // size themselves before reading at an offset.
  static std::vector<BYTE> Stored(const char16_t* name) {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, kKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                    nullptr);
    DWORD size = 0;
    // The first query has no buffer and fetches the size; the second fills a vector of exactly
    // that size.
    RegQueryValueExW(key, name, nullptr, nullptr, nullptr, &size);
    std::vector<BYTE> bytes(size);
    RegQueryValueExW(key, name, nullptr, nullptr, bytes.data(), &size);
    RegCloseKey(key);
    return bytes;
  }

  std::filesystem::path folder_;
};

TEST_F(StoreTest, FirstRunAppliesTheDefaultsAndBuiltInTables) {
  LoadStoredValues();
  EXPECT_EQ(gameVariables.soundVolume, 100);
  EXPECT_EQ(gameVariables.helpEnabled, 1);
  EXPECT_EQ(gameVariables.useKeys, 1);
  EXPECT_EQ(gameVariables.soundOn, 1);
  EXPECT_EQ(gameVariables.gameSpeed, 1);
  EXPECT_EQ(gameVariables.ballStyle, 1);
  EXPECT_EQ(gameVariables.stereoSound, 0);
  EXPECT_EQ(gameVariables.settingsInitialised, 0);
  EXPECT_EQ(hiScoresEasy.entries[0].score, 8569);
  EXPECT_EQ(hiScoresChroma.entries[4].score, 1023);
  for (const HiScoreTable* t :
       {&hiScoresEasy, &hiScoresHard, &hiScoresPanic, &hiScoresHeat, &hiScoresChroma}) {
    // Index of the last of the five entries, so 4 means a full table.
    EXPECT_EQ(t->lastIndex, 4);
  }
  EXPECT_EQ(screen, ScreenLanguageChoice);
  EXPECT_EQ(screenInitialised, 0);
}

// A first run resets only the tables that do not read whole: one that does
// is the player's, whatever left the settings record unset.
TEST_F(StoreTest, AFirstRunKeepsTheTablesThatReadWhole) {
  HiScoreTable mine{};
  mine.entries[0].score = 99999;
  // Differs from the built-in 4, so the check below tells a kept table from a rebuilt one.
  mine.lastIndex = 0;
  Store(u"Prefs", &mine, sizeof mine);
  // One byte short: 143 of the 144 bytes.
  Store(u"PrefsHard", &mine, sizeof mine - 1);
  LoadStoredValues();
  EXPECT_EQ(screen, ScreenLanguageChoice);
  EXPECT_EQ(hiScoresEasy.entries[0].score, 99999);
  EXPECT_EQ(hiScoresEasy.lastIndex, 0);
  EXPECT_EQ(hiScoresHard.entries[0].score, 7852) << "a table cut short is built in";
  EXPECT_EQ(hiScoresHard.lastIndex, 4);
}

TEST_F(StoreTest, AHardGameIsResumedWithItsDripDelay) {
  const GameVariables saved = SavedHardGame();
  Store(u"GameVariables", &saved, sizeof saved);
  LoadStoredValues();
  // Compares every byte, so loading an in-range record must leave it entirely unaltered.
  EXPECT_EQ(std::memcmp(&gameVariables, &saved, sizeof saved), 0);
  EXPECT_EQ(screen, ScreenGame);
  EXPECT_EQ(screenInitialised, 0);
  EXPECT_EQ(play.gamePhase, GameStarting);
  EXPECT_EQ(play.restoredGame, 1);
  EXPECT_EQ(play.boardRedrawRequest, 1);
  EXPECT_EQ(play.dripCountdown, 40);
  // Stops the case before a string is built from a null pointer.
  ASSERT_NE(textTable[EnableHelpOption], nullptr);
  EXPECT_EQ(std::u16string(textTable[EnableHelpOption]), u"Ativar ajuda");
}

TEST_F(StoreTest, OnlyTheFirstFourModesAreResumed) {
  struct Case {
    std::int32_t mode;
    std::int32_t screen;
    const char* reason;
  };
  const Case cases[] = {
      {GameEasy, ScreenGame, "EASY resumes"},
      {GameHeat, ScreenGame, "HEAT resumes"},
      {GameChroma, ScreenMainMenu, "a CHROMA game is dropped"},
      {7, ScreenMainMenu, "no such mode"},
      {-1, ScreenMainMenu, "no such mode"},
      {GameNone, ScreenMainMenu, "no game in progress"},
  };
  for (const Case& c : cases) {
    GameVariables saved = SavedHardGame();
    saved.gameMode = c.mode;
    Store(u"GameVariables", &saved, sizeof saved);
    // Clears what the previous pass left, so a load that set nothing could not pass on old values.
    screen = -1;
    play = PlayState{};
    LoadStoredValues();
    EXPECT_EQ(screen, c.screen) << c.reason;
    // Holds for the resumed EASY and HEAT games too; the HARD game above gets 40.
    EXPECT_EQ(play.dripCountdown, 0) << c.reason;
  }
}

TEST_F(StoreTest, ADamagedSavedGameIsNotResumed) {
  struct Case {
    void (*damage)(GameVariables&);
    const char* reason;
  };
  // Each entry spoils one field of an otherwise good record, so a refusal points to that field.
  // Heat shows the edge: the saved game already holds a 10 in topPipeHeat and resumes, while 11 is
  // refused.
  const Case cases[] = {
      {[](GameVariables& v) { v.boardColours[5] = 99; }, "a colour of 99"},
      {[](GameVariables& v) { v.boardLetters[0] = -1; }, "a letter of -1"},
      {[](GameVariables& v) { v.rightPipeHeat[3] = -5; }, "a heat of -5"},
      {[](GameVariables& v) { v.bottomPipeHeat[1] = 11; }, "a heat of 11"},
      {[](GameVariables& v) { v.level = 0; }, "level 0"},
      {[](GameVariables& v) { v.level = 10; }, "level 10"},
      {[](GameVariables& v) { v.paintColour = 9; }, "paint colour 9"},
      {[](GameVariables& v) { v.paintReserve = 1000; }, "a reserve past the tube"},
      {[](GameVariables& v) { v.wordSlots[4] = 2; }, "a word slot of 2"},
      {[](GameVariables& v) { v.panicClock = -3; }, "a clock below 0"},
      {[](GameVariables& v) { v.hotPipeFlags[24] = 5; }, "a hot-pipe flag of 5"},
      {[](GameVariables& v) { v.score = -1; }, "a negative score"},
  };
  for (const Case& c : cases) {
    GameVariables saved = SavedHardGame();
    c.damage(saved);
    Store(u"GameVariables", &saved, sizeof saved);
    screen = -1;
    play = PlayState{};
    LoadStoredValues();
    EXPECT_EQ(screen, ScreenMainMenu) << c.reason;
    EXPECT_EQ(play.restoredGame, 0) << c.reason;
    EXPECT_EQ(gameVariables.gamesPlayed, 12) << c.reason << ": the settings still load";
  }
}

TEST_F(StoreTest, OutOfRangeSettingsTakeTheirDefaults) {
  // The saved game has volume 39 and Portuguese, so the 100 and English expected below can come
  // only from the defaults. Each bad setting is replaced by itself, without rejecting the record.
  GameVariables saved = SavedHardGame();
  saved.language = 42;
  saved.ballStyle = 7;
  saved.soundVolume = 500;
  saved.gameSpeed = 0;
  Store(u"GameVariables", &saved, sizeof saved);
  LoadStoredValues();
  EXPECT_EQ(gameVariables.language, English);
  EXPECT_EQ(gameVariables.ballStyle, 1);
  EXPECT_EQ(gameVariables.soundVolume, 100);
  EXPECT_EQ(gameVariables.gameSpeed, 1);
  EXPECT_EQ(gameVariables.gamesPlayed, 12);
  EXPECT_EQ(screen, ScreenGame) << "the game itself is in range";
}

TEST_F(StoreTest, DamagedTablesAreMadeSafeToShow) {
  LoadStoredValues();  // a set-up program with its built-in tables
  // The first load leaves this flag at 0; the record stored below carries it set.
  gameVariables.settingsInitialised = 1;
  HiScoreTable table = hiScoresHard;
  // Overwrites every unit, the terminator included. Loading must put one back, or building the
  // string below would run past the name; ten characters remain.
  for (char16_t& unit : table.entries[2].name) unit = u'X';
  table.lastIndex = 9;
  Store(u"PrefsHard", &table, sizeof table);
  Store(u"GameVariables", &gameVariables, sizeof gameVariables);
  LoadStoredValues();
  EXPECT_EQ(std::u16string(hiScoresHard.entries[2].name), u"XXXXXXXXXX");
  EXPECT_EQ(hiScoresHard.lastIndex, 4);
  // The repair touches the name and the index, not the score.
  EXPECT_EQ(hiScoresHard.entries[2].score, table.entries[2].score);
}

TEST_F(StoreTest, SaveWritesTheSixRecordsRaw) {
  gameVariables = SavedHardGame();
  hiScoresPanic.entries[1].score = 31337;
  SaveRegistryValues();
  const std::vector<BYTE> record = Stored(u"GameVariables");
  // Must hold before the copies below, the last of which reads bytes 624 to 627.
  ASSERT_EQ(record.size(), 628u);
  std::int32_t volume = 0;
  std::memcpy(&volume, record.data() + 32, 4);
  EXPECT_EQ(volume, 39);
  EXPECT_EQ(record[36], 0) << "helpEnabled";
  std::int32_t heat = 0;
  std::memcpy(&heat, record.data() + 364 + 2 * 4, 4);
  EXPECT_EQ(heat, 10) << "topPipeHeat[2]";
  std::int32_t language = 0;
  std::memcpy(&language, record.data() + 624, 4);
  EXPECT_EQ(language, Portuguese);
  const std::vector<BYTE> panic = Stored(u"PrefsPanic");
  ASSERT_EQ(panic.size(), 144u);
  std::int32_t score = 0;
  // Entries are 28 bytes with the score at 24, so entry 1 has its score at byte 52.
  std::memcpy(&score, panic.data() + 28 + 24, 4);
  EXPECT_EQ(score, 31337);
  for (const char16_t* name : {u"Prefs", u"PrefsHard", u"PrefsHeat", u"PrefsChroma"}) {
    EXPECT_EQ(Stored(name).size(), 144u);
  }

  const GameVariables before = gameVariables;
  // Wipes the memory copies, so the values compared below must come from the registry.
  gameVariables = GameVariables{};
  hiScoresPanic = HiScoreTable{};
  LoadStoredValues();
  EXPECT_EQ(std::memcmp(&gameVariables, &before, sizeof before), 0);
  EXPECT_EQ(hiScoresPanic.entries[1].score, 31337);
}

}  // namespace
