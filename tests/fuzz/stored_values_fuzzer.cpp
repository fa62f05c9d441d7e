// Any bytes as the registry file, read and written by the program: the
// reader never crashes and what it kept is written as text that reads back
// whole to the same hive; the program loads its six values from the file
// and stores them again, and the stored file still holds every value that
// read whole: other keys' and other names' values as they were, a table
// by its first 144 bytes (only an unended name or a last-insert index out
// of range repaired), and a set-up settings record as it was (only
// settings out of range replaced). A damaged file in which no key reads
// is neither used nor stored over.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/hi_scores.h"
#include "host/internal/registry_file.h"
#include "host/registry/registry_text.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "store/stored_values.h"

namespace {

using namespace host::registry;
using Bytes = std::vector<host::BYTE>;

constexpr char16_t kGameKey[] = u"Software\\Quorvane\\Glimmerix\\Swirlywoo2";
constexpr std::array<const char16_t*, 5> kTables = {u"Prefs", u"PrefsHard", u"PrefsPanic",
                                                    u"PrefsHeat", u"PrefsChroma"};

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

// A folder of our own for the registry file, in memory where there is one;
// removed when the fuzzer ends.
class RegistryFolder {
 public:
  RegistryFolder() {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    folder_ = (base / "swirly-fuzz-XXXXXX").string();
    if (::mkdtemp(folder_.data()) == nullptr) std::abort();
    file_ = folder_ + "/registry.reg";
  }
  ~RegistryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  RegistryFolder(const RegistryFolder&) = delete;
  RegistryFolder& operator=(const RegistryFolder&) = delete;
  const std::string& File() const { return file_; }

 private:
  std::string folder_;
  std::string file_;
};

const std::string& RegistryPath() {
  static const RegistryFolder folder;
  return folder.File();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The hive the text holds.
Hive CheckRoundTrip(std::string_view text) {
  ParseResult parsed = ParseRegistryText(text);
  const std::string written = FormatRegistryText(parsed.hive);
  const ParseResult again = ParseRegistryText(written);
  Check(again.whole && again.hive == parsed.hive);
  Check(FormatRegistryText(again.hive) == written);
  return std::move(parsed.hive);
}

const RegValue* Find(Hive& hive, std::u16string_view key, std::u16string_view name) {
  RegKeyData* data = FindKey(hive, key);
  return data != nullptr ? FindValue(*data, name) : nullptr;
}

bool IsGameValue(std::u16string_view key, std::u16string_view name) {
  if (!SameName(key, kGameKey)) return false;
  return SameName(name, u"GameVariables") ||
         std::any_of(kTables.begin(), kTables.end(),
                     [&](const char16_t* table) { return SameName(name, table); });
}

void CheckTableKept(const Bytes& was, const Bytes& now) {
  Check(now.size() == sizeof(HiScoreTable));
  HiScoreTable before{};
  HiScoreTable after{};
  std::memcpy(&before, was.data(), sizeof before);
  std::memcpy(&after, now.data(), sizeof after);
  for (int e = 0; e < HiScoreEntries; ++e) {
    const HiScoreEntry& b = before.entries[e];
    const HiScoreEntry& a = after.entries[e];
    Check(a.score == b.score);
    const bool ended =
        std::find(b.name, b.name + HiScoreNameMax + 1, u'\0') != b.name + HiScoreNameMax + 1;
    for (int unit = 0; unit < HiScoreNameUnits; ++unit) {
      Check(a.name[unit] == b.name[unit] ||
            (!ended && unit == HiScoreNameMax && a.name[unit] == 0));
    }
  }
  const bool inRange = before.lastIndex >= 0 && before.lastIndex < HiScoreEntries;
  Check(after.lastIndex == (inRange ? before.lastIndex : HiScoreEntries - 1));
}

// A settings field that the load replaces when it is out of range.
struct Setting {
  std::size_t offset;
  std::int32_t low, high;
};
constexpr Setting kSettings[] = {{offsetof(GameVariables, soundVolume), 0, 100},
                                 {offsetof(GameVariables, gameSpeed), 1, 3},
                                 {offsetof(GameVariables, ballStyle), 1, 3},
                                 {offsetof(GameVariables, language), 0, 6}};

void CheckSettingsKept(const Bytes& was, const Bytes& now) {
  Check(now.size() == was.size());
  Bytes masked = was;
  for (const Setting& setting : kSettings) {
    std::int32_t value = 0;
    std::memcpy(&value, was.data() + setting.offset, 4);
    if (value < setting.low || value > setting.high) {
      std::copy_n(now.data() + setting.offset, 4, masked.data() + setting.offset);
    }
  }
  Check(masked == now);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Hive before = CheckRoundTrip(text);

  const std::string& path = RegistryPath();
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), text.size());
  SetRegistryFile(path);
  gameVariables = GameVariables{};
  for (std::int32_t mode = GameEasy; mode <= GameChroma; ++mode) {
    *HiScoreTableForMode(mode) = HiScoreTable{};
  }
  play = PlayState{};
  LoadStoredValues();
  SaveRegistryValues();
  const bool fileDamaged = !text.empty() && !ParseRegistryText(text).whole;
  if (fileDamaged && before.keys.empty()) {
    Check(lastLoadFailed == 1 && lastStoreFailed == 1);
    Check(ReadFile(path) == text);
    return 0;
  }
  Check(lastStoreFailed == 0);

  const ParseResult stored = ParseRegistryText(ReadFile(path));
  Check(stored.whole);
  Hive after = stored.hive;
  for (const RegKeyData& key : before.keys) {
    for (const RegValue& value : key.values) {
      if (IsGameValue(key.path, value.name)) continue;
      const RegValue* kept = Find(after, key.path, value.name);
      Check(kept != nullptr && kept->type == value.type && kept->data == value.data);
    }
  }
  const RegValue* was = Find(before, kGameKey, u"GameVariables");
  const RegValue* now = Find(after, kGameKey, u"GameVariables");
  Check(now != nullptr);
  const bool setUp = was != nullptr && was->data.size() == sizeof(GameVariables) &&
                     (was->data[0] != 0 || was->data[1] != 0);
  if (setUp) CheckSettingsKept(was->data, now->data);
  for (const char16_t* table : kTables) {
    const RegValue* wasTable = Find(before, kGameKey, table);
    const RegValue* nowTable = Find(after, kGameKey, table);
    Check(nowTable != nullptr);
    if (wasTable != nullptr && wasTable->data.size() >= sizeof(HiScoreTable)) {
      CheckTableKept(wasTable->data, nowTable->data);
    }
  }
  return 0;
}
