// Damaged values and files, and stores that fail: every value that reads
// whole is stored back as it was, a file that cannot be read whole is left
// as it is, and each failure is said in its own box.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/hi_scores.h"
#include "host/internal/registry_file.h"
#include "host/registry/registry_text.h"
#include "platform/text_tables.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "store/stored_values.h"
#include "tests/support/device_fixture.h"
#include "tests/support/set_up_program.h"

namespace {

namespace fs = std::filesystem;
using swirly::test::SavedHardGame;
using Bytes = std::vector<std::uint8_t>;

// Has to match the second key that FileText writes, without its HKEY_CURRENT_USER root.
constexpr char16_t kGameKey[] = u"Software\\Quorvane\\Glimmerix\\Swirlywoo2";
// Indexed by mode - 1, in the order of HiScoreTableForMode(1) to HiScoreTableForMode(5).
const char* const kTableNames[] = {"Prefs", "PrefsHard", "PrefsPanic", "PrefsHeat", "PrefsChroma"};

// Counts log lines, not occurrences. Callers that put quotes inside the text match a whole quoted
// string instead of part of a longer one.
int Count(const swirly::test::Device& device, const std::string& text) {
  const auto log = device.Log();
  return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& line) {
    return line.find(text) != std::string::npos;
  }));
}

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps CR and zero bytes for exact comparison. A file that does not open gives an
  // empty string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Copies the record's memory as it stands, padding included, so the records compared this way
// start out value-initialised.
template <class T>
Bytes BytesOf(const T& record) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&record);
  return Bytes(p, p + sizeof record);
}

// A table of the player's own, unlike the built-in one and not last
// inserted at 4.
HiScoreTable PlayersTable(int mode) {
  // Zeroed first, because the name copy below writes no terminator.
  HiScoreTable table{};
  for (int i = 0; i < HiScoreEntries; ++i) {
    std::u16string name = u"Player";
    name += static_cast<char16_t>(u'A' + i);
    std::copy(name.begin(), name.end(), table.entries[i].name);
    // The mode makes each table different, so tables stored under each other's names would be
    // noticed: entry 2 of mode 3 scores 90000 - 2000 + 3 = 88003.
    table.entries[i].score = 90000 - 1000 * i + mode;
  }
  table.lastIndex = 2;
  return table;
}

struct Value {
  std::string name;
  Bytes bytes;
  bool badHex = false;  // the file holds "g0" for the first byte
};

// The file as an earlier run left it: another program's key, a value of
// someone else's in the game's key, then the six values in stored order.
std::vector<Value> StoredValues() {
  std::vector<Value> values = {{"Extra", {7, 8, 9}}};
  for (int mode = 1; mode <= 5; ++mode) {
    values.push_back({kTableNames[mode - 1], BytesOf(PlayersTable(mode))});
    // The settings follow the first table, so a file cut inside them also loses the four later
    // tables.
    if (mode == 1) values.push_back({"GameVariables", BytesOf(SavedHardGame())});
  }
  return values;
}

// Writes each value on one line, however long; an empty one ends right after "hex:". The UTF-16
// case relies on the header being the first 8 characters.
std::string FileText(const std::vector<Value>& values) {
  std::string text =
      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n\"Kept\"=dword:00000007\n\n"
      "[HKEY_CURRENT_USER\\Software\\Quorvane\\Glimmerix\\Swirlywoo2]\n";
  for (const Value& value : values) {
    text += "\"" + value.name + "\"=hex:";
    for (std::size_t i = 0; i < value.bytes.size(); ++i) {
      // Two digits and the terminator fit.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%02x", value.bytes[i]);
      if (i > 0) text += ',';
      // "g" is no hex digit, so one byte spoils the value while the rest of the line stays well
      // formed.
      text += (i == 0 && value.badHex) ? "g0" : hex;
    }
    text += "\n";
  }
  return text;
}

// The name must be present, since the search result is dereferenced unchecked. The reference lasts
// until the vector is changed.
Value& Named(std::vector<Value>& values, const std::string& name) {
  return *std::find_if(values.begin(), values.end(),
                       [&](const Value& v) { return v.name == name; });
}

// Gives null when either the key or the value is missing. The pointer goes into the hive, so
// callers keep the hive in a variable while they use it.
const Bytes* Find(host::registry::Hive& hive, const char16_t* key, const std::u16string& name) {
  host::registry::RegKeyData* data = host::registry::FindKey(hive, key);
  host::registry::RegValue* value = data ? host::registry::FindValue(*data, name) : nullptr;
  return value ? &value->data : nullptr;
}

// Widens byte by byte, which is right for the ASCII value names used here.
std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// The program-wide records as at start-up.
void FreshProgram() {
  // All tests share one process, so without this a second start would still see the first one's
  // values. The registry file and lastStoreFailed are not reset here.
  gameVariables = GameVariables{};
  for (int mode = 1; mode <= 5; ++mode) *HiScoreTableForMode(mode) = HiScoreTable{};
  play = PlayState{};
  // A value the tests do not expect from a load, so the screen checked afterwards was set by that
  // load.
  screen = -1;
}

std::vector<Bytes> BuiltInTables() {
  // Overwrites the live tables, so the snapshot is taken before a test loads anything.
  ResetHiScoreTables();
  std::vector<Bytes> tables;
  for (int mode = 1; mode <= 5; ++mode) tables.push_back(BytesOf(*HiScoreTableForMode(mode)));
  return tables;
}

struct DamagedValues {
  const char* damage;
  void (*values)(std::vector<Value>&);  // damage to the values, or null
  void (*text)(std::string&);           // then to the file's text, or null
  std::vector<std::string> survive;     // as they were: whole, a longer table its first 144 bytes
  std::int32_t firstScreen;             // LanguageChoice: the first-run settings, nothing resumed
};

void Resize(std::vector<Value>& values, const char* name, std::size_t size) {
  Bytes& bytes = Named(values, name).bytes;
  // The copy keeps the old bytes for the pattern when the value grows: a 144-byte table resized to
  // 200 gets bytes 0 to 55 again at 144 to 199. Growing needs a value that is not empty; shrinking
  // skips the loop.
  const Bytes copy = bytes;
  bytes.resize(size);
  for (std::size_t i = copy.size(); i < size; ++i) bytes[i] = copy[i % copy.size()];
}

const std::vector<std::string> kAll = {"Extra",      "Prefs",     "GameVariables", "PrefsHard",
                                       "PrefsPanic", "PrefsHeat", "PrefsChroma"};
// Without a usable settings record the game's own record is replaced by first-run settings, while
// the tables are kept.
const std::vector<std::string> kAllButSettings = {"Extra",      "Prefs",     "PrefsHard",
                                                  "PrefsPanic", "PrefsHeat", "PrefsChroma"};

// Two starts, each left at its first screen: the first run that a damaged
// or missing settings record gives costs no table that read whole, at the
// first start or the next.
TEST(DamagedValues, EveryValueThatReadsWholeIsStoredBackAsItWas) {
  using V = std::vector<Value>;
  // A settings record is dropped if it is too long as well as too short, but a table that is too
  // long keeps its leading part. The cut file ends 400 characters after the settings' name begins,
  // so nothing behind that point survives.
  const DamagedValues cases[] = {
      {"nothing", nullptr, nullptr, kAll, ScreenGame},
      {"GameVariables of 629 bytes", [](V& v) { Resize(v, "GameVariables", 629); }, nullptr,
       kAllButSettings, ScreenLanguageChoice},
      {"GameVariables of 1256 bytes", [](V& v) { Resize(v, "GameVariables", 1256); }, nullptr,
       kAllButSettings, ScreenLanguageChoice},
      {"GameVariables of 0 bytes", [](V& v) { Named(v, "GameVariables").bytes.clear(); }, nullptr,
       kAllButSettings, ScreenLanguageChoice},
      {"GameVariables of 300 bytes", [](V& v) { Resize(v, "GameVariables", 300); }, nullptr,
       kAllButSettings, ScreenLanguageChoice},
      {"GameVariables with a bad hex byte", [](V& v) { Named(v, "GameVariables").badHex = true; },
       nullptr, kAllButSettings, ScreenLanguageChoice},
      {"GameVariables missing",
       [](V& v) {
         // The name is known to be there, so the iterator passed to erase is valid.
         v.erase(std::find_if(v.begin(), v.end(),
                              [](const Value& x) { return x.name == "GameVariables"; }));
       },
       nullptr, kAllButSettings, ScreenLanguageChoice},
      {"a file cut short in GameVariables",
       nullptr,
       [](std::string& text) { text.resize(text.find("\"GameVariables\"") + 400); },
       {"Extra", "Prefs"},
       ScreenLanguageChoice},
      {"a table of 200 bytes", [](V& v) { Resize(v, "Prefs", 200); }, nullptr, kAll, ScreenGame},
      {"a table with a bad hex byte",
       [](V& v) { Named(v, "PrefsHard").badHex = true; },
       nullptr,
       {"Extra", "Prefs", "GameVariables", "PrefsPanic", "PrefsHeat", "PrefsChroma"},
       ScreenGame},
      {"a table of 143 bytes",
       [](V& v) { Resize(v, "PrefsPanic", 143); },
       nullptr,
       {"Extra", "Prefs", "GameVariables", "PrefsHard", "PrefsHeat", "PrefsChroma"},
       ScreenGame},
      {"a saved game with a negative score",
       [](V& v) {
         GameVariables saved = SavedHardGame();
         // The record still reads whole, so it is stored back with the -5 in it; only the resuming
         // is refused, which leads to the main menu.
         saved.score = -5;
         Named(v, "GameVariables").bytes = BytesOf(saved);
       },
       nullptr, kAll, ScreenMainMenu},
  };
  // Taken before the loop, whose fresh starts clear the tables.
  const std::vector<Bytes> builtIn = BuiltInTables();
  for (const DamagedValues& c : cases) {
    SCOPED_TRACE(c.damage);
    // No entry point is given: the device supplies the registry path and the log, and the test
    // calls the load and store itself.
    swirly::test::Device device(nullptr, 240, 320);
    std::vector<Value> values = StoredValues();
    if (c.values) c.values(values);
    std::string file = FileText(values);
    if (c.text) c.text(file);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load.
    std::ofstream(device.RegistryPath(), std::ios::binary) << file;
    // The second start reads what the first one stored, which would show a loss that appears only
    // after a store.
    for (int start = 1; start <= 2; ++start) {
      SCOPED_TRACE(start);
      host::registry::SetRegistryFile(device.RegistryPath());
      FreshProgram();
      LoadStoredValues();
      EXPECT_EQ(screen, c.firstScreen);
      SaveRegistryValues();
      EXPECT_EQ(lastStoreFailed, 0);
    }
    // The message is built only when the check fails, and then the log has a first line.
    EXPECT_TRUE(device.Log().empty()) << "no box: " << device.Log().front();

    auto stored = host::registry::ParseRegistryText(ReadFile(device.RegistryPath())).hive;
    const Bytes* other = Find(stored, u"Software\\Other", u"Kept");
    // A dword is held as four little-endian bytes.
    EXPECT_TRUE(other != nullptr && *other == Bytes({7, 0, 0, 0})) << "another program's key";
    // Built afresh because a case may have erased a value; all seven names must be in the stored
    // file whatever the damage.
    const std::vector<Value> original = StoredValues();
    for (const Value& value : original) {
      SCOPED_TRACE(value.name);
      const Bytes* got = Find(stored, kGameKey, Wide(value.name));
      ASSERT_NE(got, nullptr);
      const bool survives =
          std::find(c.survive.begin(), c.survive.end(), value.name) != c.survive.end();
      const auto table = std::find(std::begin(kTableNames), std::end(kTableNames), value.name);
      if (survives) {
        // Compared with the damaged input over the stored length, so a 200-byte table passes with
        // its first 144 bytes.
        const Bytes& was = Named(values, value.name).bytes;
        EXPECT_TRUE(std::equal(got->begin(), got->end(), was.begin(), was.begin() + got->size()));
      } else if (table != std::end(kTableNames)) {
        EXPECT_EQ(*got, builtIn[static_cast<std::size_t>(table - std::begin(kTableNames))])
            << "the built-in table, never zeros";
      } else {
        GameVariables settings{};
        // Copied into a record instead of cast, since the byte vector promises no alignment for
        // it.
        std::memcpy(&settings, got->data(), sizeof settings);
        EXPECT_EQ(settings.soundVolume, 100) << "the first-run settings";
        EXPECT_EQ(settings.gameMode, GameNone) << "no saved game";
      }
    }
  }
}

// The two results are separate: a read-only file loads normally and fails only at the store.
struct DamagedFile {
  const char* damage;
  void (*make)(const fs::path& file, const std::string& text);
  bool valuesRead;  // else "Cannot read values" at the start
  bool stored;      // else "Cannot store values" and the file as it was
};

TEST(DamagedFiles, AFileThatCannotBeReadWholeOrWrittenIsLeftAsItIs) {
  // Opening a FIFO for reading normally waits for a writer, so a load that did not check the
  // file's kind would hang in that case.
  const DamagedFile cases[] = {
      {"a file over 16 MiB",
       [](const fs::path& f, const std::string& text) {
         // The values are well formed and the padding is a comment, so size alone is the reason
         // for refusal.
         std::ofstream(f, std::ios::binary)
             << text << "; " << std::string(host::registry::kMaxFileBytes, '-') << "\n";
       },
       false, false},
      {"a FIFO", [](const fs::path& f, const std::string&) { ::mkfifo(f.c_str(), 0600); }, false,
       false},
      {"a folder", [](const fs::path& f, const std::string&) { fs::create_directory(f); }, false,
       false},
      {"a read-only file",
       [](const fs::path& f, const std::string& text) {
         std::ofstream(f, std::ios::binary) << text;
         // A store writes a new file, which the old file's mode would not prevent by itself, so a
         // read-only file has to be noticed explicitly.
         fs::permissions(f, fs::perms::owner_read);
       },
       true, false},
      {"a link to the file elsewhere",
       [](const fs::path& f, const std::string& text) {
         // The target has its own folder, so a store that replaced the link instead of following
         // it would change the type checked below.
         const fs::path target = f.parent_path() / "elsewhere" / "registry.reg";
         fs::create_directory(target.parent_path());
         std::ofstream(target, std::ios::binary) << text;
         fs::create_symlink(target, f);
       },
       true, true},
      {"a temporary file a killed store left",
       [](const fs::path& f, const std::string& text) {
         std::ofstream(f, std::ios::binary) << text;
         // A leftover with part of the text, beside the registry file; the check for "-tmp." names
         // at the end expects it to be gone.
         std::ofstream(f.string() + ".swirlywoo2-tmp.Ab12Cd", std::ios::binary)
             << text.substr(0, 99);
       },
       true, true},
      {"a UTF-16 export with a byte-order mark",
       [](const fs::path& f, const std::string& text) {
         // The little-endian byte-order mark. The loop then follows each ASCII character with a
         // zero byte and turns each line end into CR LF.
         std::string exported = "\xFF\xFE";
         for (char c : "Windows Registry Editor Version 5.00" + text.substr(8)) {
           // The explicit length is needed because the literal contains zero bytes, which would
           // otherwise end it after "\r".
           exported += c == '\n' ? std::string("\r\0\n\0", 4) : std::string{c, '\0'};
         }
         std::ofstream(f, std::ios::binary) << exported;
       },
       true, true},
      {"CR line ends",
       [](const fs::path& f, const std::string& text) {
         std::string mac = text;
         std::replace(mac.begin(), mac.end(), '\n', '\r');
         std::ofstream(f, std::ios::binary) << mac;
       },
       true, true},
      {"a file in which nothing is readable",
       [](const fs::path& f, const std::string&) {
         // Length 16 keeps the zero bytes: 8 of signature, 4 of length and 4 of chunk name.
         std::ofstream(f, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
       },
       false, false},
  };
  for (const DamagedFile& c : cases) {
    SCOPED_TRACE(c.damage);
    swirly::test::Device device(nullptr, 240, 320);
    const fs::path file = device.RegistryPath();
    c.make(file, FileText(StoredValues()));
    // symlink_status does not follow links, so the link case is recorded as a link and not as the
    // file behind it.
    const auto type = fs::symlink_status(file).type();
    // Read only if regular, as reading the FIFO here would block the test.
    const std::string before = type == fs::file_type::regular ? ReadFile(file) : std::string();
    host::registry::SetRegistryFile(file.string());
    FreshProgram();

    LoadStoredValues();
    EXPECT_EQ(Count(device, "\"Cannot read values\""), c.valuesRead ? 0 : 1);
    EXPECT_EQ(screen, c.valuesRead ? ScreenGame : ScreenLanguageChoice);
    // A value the file did not hold (it had 39), so the stored byte shows that this session's
    // settings were written.
    gameVariables.soundVolume = 61;
    SaveRegistryValues();
    EXPECT_EQ(lastStoreFailed, c.stored ? 0 : 1);
    // The settings in the file are Portuguese. If they could not be read, the first-run settings
    // apply and the box is in English.
    EXPECT_EQ(Count(device, "\"Não é possível guardar os valores\""),
              c.stored || !c.valuesRead ? 0 : 1)
        << "in the language of the settings read";
    EXPECT_EQ(Count(device, "\"Cannot store values\""), c.stored || c.valuesRead ? 0 : 1);
    EXPECT_EQ(fs::symlink_status(file).type(), type) << "never replaced by another kind";
    // A FIFO or a folder has no text to compare; for those the type check above has to do.
    if (!c.stored && type == fs::file_type::regular) {
      EXPECT_EQ(ReadFile(file), before);
    }
    if (c.stored) {
      auto stored = host::registry::ParseRegistryText(ReadFile(file)).hive;
      const Bytes* settings = Find(stored, kGameKey, u"GameVariables");
      ASSERT_NE(settings, nullptr);
      // Byte 32 is the low byte of soundVolume, enough for a value below 256.
      EXPECT_EQ((*settings)[32], 61);
      std::vector<std::string> left;
      for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        left.push_back(entry.path().filename().string());
      }
      EXPECT_EQ(
          std::count_if(left.begin(), left.end(),
                        [](const std::string& n) { return n.find("-tmp.") != std::string::npos; }),
          0);
    }
  }
}

// A file the load could not read is never written over at the exit, even
// when it has become readable meanwhile: the session never saw its values.
TEST(DamagedFiles, AFileUnreadableAtTheStartIsNeverWrittenOver) {
  struct Case {
    const char* damage;
    void (*make)(const fs::path& file, const std::string& text);
  };
  const Case cases[] = {
      {"a FIFO", [](const fs::path& f, const std::string&) { ::mkfifo(f.c_str(), 0600); }},
      {"a file over 16 MiB",
       [](const fs::path& f, const std::string& text) {
         std::ofstream(f, std::ios::binary)
             << text << "; " << std::string(host::registry::kMaxFileBytes, '-') << "\n";
       }},
      {"a file in which nothing is readable",
       [](const fs::path& f, const std::string&) { std::ofstream(f, std::ios::binary) << "\x01"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    swirly::test::Device device(nullptr, 240, 320);
    const fs::path file = device.RegistryPath();
    const std::string players = FileText(StoredValues());
    c.make(file, players);
    host::registry::SetRegistryFile(file.string());
    FreshProgram();
    LoadStoredValues();
    EXPECT_EQ(Count(device, "\"Cannot read values\""), 1);

    // Removed first, because opening the FIFO for writing would wait for a reader.
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << players;
    // The file is now readable and writable, so only the remembered failure of the load can stop
    // this store.
    SaveRegistryValues();
    EXPECT_EQ(lastStoreFailed, 1);
    EXPECT_EQ(Count(device, "\"Cannot store values\""), 1);
    EXPECT_EQ(ReadFile(file), players);
  }
}

// A store writes a new file: it keeps the previous file's mode, owner and
// group (another user's file stays theirs when root plays), while the
// file's other hard links keep the previous text. A first file is private.
TEST(StoredFile, AStoreKeepsTheModeAndOwnerOfThePreviousFile) {
  swirly::test::Device device(nullptr, 240, 320);
  const fs::path file = device.RegistryPath();
  host::registry::SetRegistryFile(file.string());
  FreshProgram();
  LoadStoredValues();
  // No file exists yet, so this store creates it.
  SaveRegistryValues();
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits and keeps the permissions and special bits.
  EXPECT_EQ(info.st_mode & 07777, 0600u) << "a first file";

  const std::string players = FileText(StoredValues());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << players;
  // Only root may give a file to another user, so an ordinary user's run uses its own ids and the
  // chown changes nothing.
  const uid_t owner = ::geteuid() == 0 ? 12345 : ::geteuid();
  const gid_t group = ::geteuid() == 0 ? 12346 : ::getegid();
  ASSERT_EQ(::chown(file.c_str(), owner, group), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  const fs::path link = file.parent_path() / "backup.reg";
  // Both names share one file until the store, so writing in place would change the backup too.
  fs::create_hard_link(file, link);
  host::registry::SetRegistryFile(file.string());
  FreshProgram();
  LoadStoredValues();
  gameVariables.soundVolume = 61;
  SaveRegistryValues();
  EXPECT_EQ(lastStoreFailed, 0);

  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(info.st_uid, owner);
  EXPECT_EQ(info.st_gid, group);
  auto stored = host::registry::ParseRegistryText(ReadFile(file)).hive;
  const Bytes* settings = Find(stored, kGameKey, u"GameVariables");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ((*settings)[32], 61);
  EXPECT_EQ(ReadFile(link), players) << "the other link keeps the previous text";
}

// Another program's key, its values written compactly (no continued
// lines), taking `bytes` of text.
std::string CompactValues(std::size_t bytes) {
  // Text for size bytes takes 3 * size - 1 characters: 3 bytes give "ab,ab,ab", which is 8. The
  // size must be at least 1, since the unsigned 3 * 0 - 1 wraps round.
  auto hex = [](std::size_t size) {
    std::string text = "ab";
    while (text.size() < 3 * size - 1) text += ",ab";
    return text;
  };
  const std::string full = hex(host::registry::kMaxValueBytes);
  std::string text = "\n[HKEY_CURRENT_USER\\Software\\Large]\n";
  // Adds values of the largest permitted size while another fits; the 20 covers the name, "=hex:"
  // and line end.
  for (int n = 0; text.size() + full.size() + 20 < bytes; ++n) {
    text += "\"v" + std::to_string(n) + "\"=hex:" + full + "\n";
  }
  // The last value takes most of the remainder. With 320 characters left it gets 300 / 3 = 100
  // bytes, a line of 311, leaving 9 for the comment line. At least 23 must be left here, as the
  // arithmetic is unsigned.
  text += "\"last\"=hex:" + hex((bytes - text.size() - 20) / 3) + "\n";
  // A comment line fills the rest to the exact length: semicolon, dashes and line end.
  text += ";" + std::string(bytes - text.size() - 2, '-') + "\n";
  return text;
}

// Loads and stores a file 64 bytes short of the size limit: the player's
// values (or none) and another key's values, written compactly.
void LoadAndStoreNearTheSizeLimit(bool gameValues, bool stored) {
  swirly::test::Device device(nullptr, 240, 320);
  const fs::path file = device.RegistryPath();
  std::string text = gameValues ? FileText(StoredValues()) : std::string("REGEDIT4\n");
  text += CompactValues(host::registry::kMaxFileBytes - 64 - text.size());
  // Confirms the padding arithmetic, since the outcome depends on the 64 spare bytes.
  ASSERT_EQ(text.size(), host::registry::kMaxFileBytes - 64);
  std::ofstream(file, std::ios::binary) << text;
  host::registry::SetRegistryFile(file.string());
  FreshProgram();
  LoadStoredValues();
  SaveRegistryValues();
  EXPECT_EQ(lastStoreFailed, stored ? 0 : 1);
  EXPECT_LE(fs::file_size(file), host::registry::kMaxFileBytes) << "what a start reads";
  if (!stored) {
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of nearly 16 MiB.
    EXPECT_TRUE(ReadFile(file) == text) << "the file as it was";
  }
}

// Near the size limit the file is stored with its long values on one line
// each, so that every later start can read it.
TEST(StoredFile, AFileNearTheSizeLimitIsStoredWithinIt) {
  // The player's values are already in the file, so storing them again needs little extra room,
  // provided long values are not split into continued lines.
  LoadAndStoreNearTheSizeLimit(true, true);
}

// A store that would be over the limit even so does not happen.
TEST(StoredFile, AStoreOverTheSizeLimitLeavesTheFileAsItWas) {
  // Here the game's settings and five tables are missing from the file, and adding them takes far
  // more than 64 bytes.
  LoadAndStoreNearTheSizeLimit(false, false);
}

// A registry that cannot be opened shows one box at the load, which goes
// on as a first run, and another at the store, which writes nothing.
TEST(StoreFailure, AnUnopenableKeyIsReportedAndTheGameGoesOn) {
  swirly::test::Device device(nullptr, 240, 320);
  // Folders cannot be created under /proc, even by root, so the path fails for any user.
  host::registry::SetRegistryFile("/proc/self/no-such-folder/registry.reg");
  FreshProgram();
  LoadStoredValues();
  EXPECT_EQ(Count(device, "Cannot read values"), 1);
  EXPECT_EQ(screen, ScreenLanguageChoice) << "loaded as if nothing was stored";
  EXPECT_EQ(gameVariables.soundVolume, 100) << "the first-run defaults";
  EXPECT_EQ(hiScoresEasy.entries[0].score, 8569) << "the built-in tables";

  SaveRegistryValues();
  EXPECT_EQ(Count(device, "Cannot store values"), 1);
  // Still one: the store adds its own box and does not repeat that of the load.
  EXPECT_EQ(Count(device, "Cannot read values"), 1);
  EXPECT_EQ(lastStoreFailed, 1);
}

TEST(StoreFailure, TheStoreFailureIsSaidInEveryLanguage) {
  std::vector<std::u16string> texts;
  // 0 to 6 are the languages with a text; 42 stands for a damaged setting.
  for (const std::int32_t language : {0, 1, 2, 3, 4, 5, 6, 42}) {
    gameVariables.language = language;
    // Copied into a string, so each text is kept while the language changes.
    texts.emplace_back(StoreFailureText());
  }
  EXPECT_EQ(texts[0], u"Cannot store values");
  EXPECT_EQ(texts[7], texts[0]) << "English for a language out of range";
  // Sorts only the seven translations, because texts[7] repeats the English one. This comes after
  // the checks above, as sorting moves texts[0].
  std::sort(texts.begin(), texts.begin() + 7);
  // With equal texts now side by side, unique returns the unchanged end only if there were no
  // duplicates.
  EXPECT_EQ(std::unique(texts.begin(), texts.begin() + 7), texts.begin() + 7)
      << "seven translations";
}

}  // namespace
