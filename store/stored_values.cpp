#include "store/stored_values.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "game/hi_scores.h"
#include "game/pipe_heat.h"
#include "host/registry.h"
#include "host/window.h"
#include "platform/settings.h"
#include "platform/text_tables.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"

using namespace host;

namespace {

constexpr const char16_t* kKeyPath = u"Software\\Quorvane\\Glimmerix\\Swirlywoo2";

// The first run's settings, which an out-of-range stored setting also takes.
constexpr std::int32_t kDefaultVolume = 100;
constexpr std::int32_t kDefaultSpeed = 1;
constexpr std::int32_t kDefaultBallStyle = 1;

struct StoredValue {
  const char16_t* name;
  void* record;
  DWORD size;
  std::int32_t mode;  // GameMode of a high-score table; 0 for the settings record
};

// The six values in their stored order.
const StoredValue kStoredValues[] = {
    {u"Prefs", &hiScoresEasy, sizeof(HiScoreTable), GameEasy},
    {u"GameVariables", &gameVariables, sizeof(GameVariables), GameNone},
    {u"PrefsHard", &hiScoresHard, sizeof(HiScoreTable), GameHard},
    {u"PrefsPanic", &hiScoresPanic, sizeof(HiScoreTable), GamePanic},
    {u"PrefsHeat", &hiScoresHeat, sizeof(HiScoreTable), GameHeat},
    {u"PrefsChroma", &hiScoresChroma, sizeof(HiScoreTable), GameChroma},
};

// The box of a failed load or store: OK, exclamation icon, the program's
// file as its title.
void ShowStoreMessage(const char16_t* text) {
  char16_t path[512];
  GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
  MessageBoxW(nullptr, text, path, MB_OK | MB_ICONEXCLAMATION);
}

// Reads a value into its record only when it reads whole: the settings
// record at its exact size, a table at its size or longer (its first
// bytes). Anything else leaves the record as it was and gives false.
bool ReadRecord(HKEY key, const StoredValue& value) {
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(key, value.name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
    return false;
  }
  const bool table = value.mode != GameNone;
  if (table ? size < value.size : size != value.size) return false;
  std::vector<BYTE> bytes(size);
  if (RegQueryValueExW(key, value.name, nullptr, &type, bytes.data(), &size) != ERROR_SUCCESS) {
    return false;
  }
  std::copy_n(bytes.begin(), value.size, static_cast<BYTE*>(value.record));
  return true;
}

HKEY OpenStoreKey() {
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                      &disposition) != ERROR_SUCCESS) {
    return nullptr;
  }
  return key;
}

template <class T>
bool InRange(T value, T low, T high) {
  return value >= low && value <= high;
}

template <class T, std::size_t N>
bool AllInRange(const T (&values)[N], std::size_t first, T low, T high) {
  return std::all_of(values + first, values + N, [&](T v) { return InRange(v, low, high); });
}

// Everything the game screen uses as an index or a bound must be in range
// before a saved game is resumed.
bool SavedGameInRange(const GameVariables& v) {
  return v.score >= 0 && InRange(v.level, 1, 9) && InRange(v.paintColour, 1, 6) &&
         InRange(v.paintReserve, 0, 77) && InRange<int>(v.feedResetRequest, 0, 1) &&
         AllInRange(v.boardColours, 0, 0, 7) && AllInRange(v.boardLetters, 0, 0, 7) &&
         AllInRange(v.topPipeHeat, 1, 0, RedHot) && AllInRange(v.bottomPipeHeat, 1, 0, RedHot) &&
         AllInRange(v.leftPipeHeat, 1, 0, RedHot) && AllInRange(v.rightPipeHeat, 1, 0, RedHot) &&
         AllInRange(v.wordSlots, 1, 0, 1) && InRange(v.panicClock, 0, PanicClockStart) &&
         AllInRange(v.hotPipeFlags, 1, 0, 1);
}

// Settings that select a picture, a text or a slider position take their
// default when they are out of range.
void ClampSettings(GameVariables& v) {
  if (!InRange(v.soundVolume, 0, 100)) v.soundVolume = kDefaultVolume;
  if (!InRange(v.gameSpeed, 1, 3)) v.gameSpeed = kDefaultSpeed;
  if (!InRange(v.ballStyle, 1, 3)) v.ballStyle = kDefaultBallStyle;
  if (!InRange(v.language, 0, LanguageCount - 1)) v.language = English;
}

// A stored name always ends within its ten characters, and the last-insert
// index always names an entry.
void RepairTable(HiScoreTable& table) {
  for (HiScoreEntry& entry : table.entries) {
    char16_t* const end = entry.name + HiScoreNameMax + 1;
    if (std::find(entry.name, end, u'\0') == end) entry.name[HiScoreNameMax] = u'\0';
  }
  table.lastIndex = LastEntryIndex(table);
}

void ApplyFirstRunDefaults() {
  gameVariables.gamesPlayed = 0;
  gameVariables.soundVolume = kDefaultVolume;
  gameVariables.helpEnabled = 1;
  gameVariables.soundOn = 1;
  gameVariables.gameSpeed = kDefaultSpeed;
  gameVariables.useKeys = 1;
  gameVariables.reserved2 = 0;
  gameVariables.gameMode = 0;
  gameVariables.ballStyle = kDefaultBallStyle;
  gameVariables.stereoSound = 0;
  screen = ScreenLanguageChoice;
  screenInitialised = 0;
}

void ResumeSavedGame() {
  SelectLanguageTexts();
  play.boardRedrawRequest = 1;
  screen = ScreenGame;
  screenInitialised = 0;
  play.gamePhase = GameStarting;
  play.restoredGame = 1;
  ApplyBallStyleAndSpeed();
}

}  // namespace

std::uint8_t lastStoreFailed = 0;
std::uint8_t lastLoadFailed = 0;

void LoadStoredValues() {
  bool whole[std::size(kStoredValues)] = {};
  HKEY key = OpenStoreKey();
  lastLoadFailed = key == nullptr ? 1 : 0;
  if (key != nullptr) {
    for (std::size_t i = 0; i < std::size(kStoredValues); ++i) {
      whole[i] = ReadRecord(key, kStoredValues[i]);
    }
    RegCloseKey(key);
  } else {
    ShowStoreMessage(u"Cannot read values");
  }

  // A table that did not read whole takes its built-in entries, also on a
  // first run: a table that reads whole is the player's, whatever the
  // settings record holds.
  for (std::size_t i = 0; i < std::size(kStoredValues); ++i) {
    const StoredValue& value = kStoredValues[i];
    if (value.mode == GameNone) continue;
    if (!whole[i]) ResetHiScoreTable(value.mode);
    RepairTable(*static_cast<HiScoreTable*>(value.record));
  }
  if (gameVariables.settingsInitialised == 0) {
    ApplyFirstRunDefaults();
    return;
  }
  ClampSettings(gameVariables);
  const std::int32_t mode = gameVariables.gameMode;
  const bool resumable = mode >= GameEasy && mode <= GameHeat && SavedGameInRange(gameVariables);
  if (!resumable) {
    screen = ScreenMainMenu;
    screenInitialised = 0;
    return;
  }
  ResumeSavedGame();
  if (mode == GameHard || mode == GamePanic) play.dripCountdown = 40;
}

void SaveRegistryValues() {
  // What the load could not read is never written over, even where it has
  // become readable since.
  HKEY key = lastLoadFailed != 0 ? nullptr : OpenStoreKey();
  bool stored = key != nullptr;
  if (key != nullptr) {
    for (const StoredValue& value : kStoredValues) {
      stored =
          RegSetValueExW(key, value.name, 0, REG_BINARY, static_cast<const BYTE*>(value.record),
                         value.size) == ERROR_SUCCESS &&
          stored;
    }
    stored = RegCloseKey(key) == ERROR_SUCCESS && stored;
  }
  lastStoreFailed = stored ? 0 : 1;
  if (!stored) ShowStoreMessage(StoreFailureText());
}
