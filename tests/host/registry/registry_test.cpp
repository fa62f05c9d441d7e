// The registry calls over a real file: round trips, queries, the store that
// never tears the previous file, damaged files and folders that cannot be
// written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/internal/registry_file.h"
#include "host/registry.h"
#include "host/registry/registry_store.h"
#include "host/registry/registry_text.h"

namespace {

namespace fs = std::filesystem;
using namespace host;
using Bytes = std::vector<BYTE>;

// Runs the registry calls on a file in a temporary folder and checks both what they return and
// what is left on disk. A value travels through Open, RegSetValueExW and RegCloseKey; the close
// reports whether the file could be written, so its result matters as much as the set call's.
// Tests call SetRegistryFile again, even with the same path, before reading back, so that values
// come from the file and not from memory. Path and fault are global settings, which is why SetUp
// and TearDown set them for each test.
constexpr char16_t kGameKey[] = u"Software\\Quorvane\\Glimmerix\\Swirlywoo2";

// Binary mode keeps line endings as they are. A missing file reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces any existing content. The stream closes at the end of the statement, so the text is in
// the file on return. The folder must exist already, and a failure is not reported.
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Byte i is i * 7 + seed, cut to eight bits: seed 3 starts 03, 0a, 11. Another seed changes every
// byte, so old and new data cannot be confused.
Bytes Pattern(std::size_t n, unsigned seed) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<BYTE>((i * 7 + seed) & 0xFF);
  return b;
}

class RegistryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "swirly-registry-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The two folders in between do not exist yet. A test that writes the file by hand has to
    // create them first.
    file_ = dir_ / "config" / "swirlywoo2" / "registry.reg";
    registry::SetRegistryFile(file_.string());
  }
  void TearDown() override {
    // Also runs when an ASSERT ends the test early, so a fault cannot leak into the next one.
    registry::SetStoreFault(registry::StoreFault::kNone);
    std::error_code ignored;
    fs::permissions(dir_, fs::perms::owner_all, ignored);
    // The error_code form does not throw, so a cleanup problem is not reported as a test failure.
    fs::remove_all(dir_, ignored);
  }

  // Creates the key if it is absent. The caller has to close the handle.
  HKEY Open(const char16_t* path = kGameKey) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    return key;
  }

  // Returns the result of the close, not of the set: with a store fault, setting still succeeds
  // and only the close fails.
  LONG Store(const char16_t* name, const Bytes& data) {
    HKEY key = Open();
    EXPECT_EQ(
        RegSetValueExW(key, name, 0, REG_BINARY, data.data(), static_cast<DWORD>(data.size())),
        ERROR_SUCCESS);
    return RegCloseKey(key);
  }

  // Reads the value as the program does: straight into a buffer of the
  // record's size.
  LONG Load(const char16_t* name, Bytes& out, std::size_t size) {
    HKEY key = Open();
    // The filler makes bytes that the query did not write stand out. After a failure the buffer
    // keeps its full size and the filler.
    out.assign(size, 0xEE);
    DWORD type = 0;
    // Goes in as the buffer's capacity and comes back as the number of bytes stored, to which the
    // buffer is then cut.
    auto got = static_cast<DWORD>(size);
    const LONG result = RegQueryValueExW(key, name, nullptr, &type, out.data(), &got);
    if (result == ERROR_SUCCESS) {
      EXPECT_EQ(type, REG_BINARY);
      out.resize(got);
    }
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    return result;
  }

  // Everything in the folder beside the registry file.
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    // Directory order is not defined, so a caller that expects several names has to sort them.
    for (const auto& entry : fs::directory_iterator(file_.parent_path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  fs::path dir_;
  fs::path file_;
};

TEST_F(RegistryFileTest, BinaryValuesOfAnySizeSurviveAStoreAndAFreshRead) {
  const std::vector<std::pair<const char16_t*, std::size_t>> values = {
      {u"Empty", 0}, {u"One", 1}, {u"Prefs", 144}, {u"GameVariables", 628}, {u"Large", 10000}};
  HKEY key = Open();
  // The values get seeds 1 to 5 in turn; the reading loop restarts at 1 to build the same bytes
  // again.
  unsigned seed = 1;
  for (const auto& [name, size] : values) {
    const Bytes data = Pattern(size, seed++);
    ASSERT_EQ(RegSetValueExW(key, name, 0, REG_BINARY, data.data(), static_cast<DWORD>(size)),
              ERROR_SUCCESS);
  }
  ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

  const std::string text = ReadFile(file_);
  // rfind with position 0 tests only the start of the text. Seed 2 gives One the byte 02, seed 3
  // starts Prefs with 03,0a, and an empty value is written as hex: with nothing after it.
  EXPECT_EQ(
      text.rfind("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quorvane\\Glimmerix\\Swirlywoo2]\n"
                 "\"Empty\"=hex:\n\"One\"=hex:02\n\"Prefs\"=hex:03,0a,",
                 0),
      0u);
  // Values stay in the order they were set; sorted by name, GameVariables would come before Prefs.
  EXPECT_LT(text.find("\"Prefs\""), text.find("\"GameVariables\""));
  EXPECT_LT(text.find("\"GameVariables\""), text.find("\"Large\""));
  EXPECT_TRUE(registry::ParseRegistryText(text).whole);

  registry::SetRegistryFile(file_.string());
  seed = 1;
  for (const auto& [name, size] : values) {
    SCOPED_TRACE(size);
    Bytes got;
    ASSERT_EQ(Load(name, got, size), ERROR_SUCCESS);
    EXPECT_EQ(got, Pattern(size, seed++));
  }
}

TEST_F(RegistryFileTest, QueriesReportTypeAndSizeAndRefuseShortBuffers) {
  ASSERT_EQ(Store(u"Prefs", Pattern(144, 3)), ERROR_SUCCESS);
  HKEY key = Open();

  DWORD type = 0;
  DWORD size = 0;
  // A null buffer asks only for type and size, and that counts as success.
  EXPECT_EQ(RegQueryValueExW(key, u"Prefs", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_BINARY);
  EXPECT_EQ(size, 144u);

  Bytes small(143, 0xEE);
  size = 143;
  // One byte short is enough to fail. The needed size is reported, and the buffer stays untouched
  // instead of being partly filled.
  EXPECT_EQ(RegQueryValueExW(key, u"Prefs", nullptr, &type, small.data(), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 144u);
  EXPECT_EQ(small, Bytes(143, 0xEE));

  Bytes large(200, 0xEE);
  size = 200;
  // Value names match whatever their case, and the type pointer may be null.
  EXPECT_EQ(RegQueryValueExW(key, u"prefs", nullptr, nullptr, large.data(), &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 144u);
  EXPECT_EQ(Bytes(large.begin(), large.begin() + 144), Pattern(144, 3));
  // The byte just past the data keeps its filler: nothing is written beyond the value's own size.
  EXPECT_EQ(large[144], 0xEE);

  size = 7;
  EXPECT_EQ(RegQueryValueExW(key, u"Missing", nullptr, &type, large.data(), &size),
            ERROR_FILE_NOT_FOUND);
  // For a missing value the caller's size is left alone.
  EXPECT_EQ(size, 7u);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // A handle that has been closed once is recognised as invalid.
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryFileTest, FirstUseCreatesTheFolderButNoFileUntilAStore) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kGameKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
  // The folder is made when the key is opened, so a folder problem shows before the program has
  // anything to save.
  EXPECT_TRUE(fs::is_directory(file_.parent_path()));
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(key, u"Prefs", nullptr, nullptr, nullptr, &size),
            ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // Closing a key without having set a value writes no file.
  EXPECT_FALSE(fs::exists(file_));
  EXPECT_TRUE(FolderEntries().empty());

  ASSERT_EQ(Store(u"Prefs", {1}), ERROR_SUCCESS);
  // The same key in other letter case and with a trailing backslash has to be found, not created a
  // second time.
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"software\\QUORVANE\\glimmerix\\swirlywoo2\\", 0,
                            nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
  EXPECT_EQ(RegQueryValueExW(key, u"PREFS", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegistryFileTest, HandWrittenFilesAreRead) {
  fs::create_directories(file_.parent_path());
  // Covers what an editor may leave: CRLF line ends, a comment, and a value continued after a
  // backslash on an indented line.
  WriteFile(file_,
            "REGEDIT4\r\n\r\n; kept by hand\r\n"
            "[HKEY_CURRENT_USER\\Software\\Quorvane\\Glimmerix\\Swirlywoo2]\r\n"
            "\"Prefs\"=hex:01,02,03,\\\r\n    04,05\r\n");
  Bytes got;
  ASSERT_EQ(Load(u"Prefs", got, 144), ERROR_SUCCESS);
  EXPECT_EQ(got, (Bytes{1, 2, 3, 4, 5}));
}

// Each fault stops the store at a different step; the previous file must
// come through byte for byte with no temporary file left beside it.
TEST_F(RegistryFileTest, AFailedStoreLeavesThePreviousFileIntact) {
  // Puts a good file in place, so that each failing store below has something to lose.
  ASSERT_EQ(Store(u"GameVariables", Pattern(628, 1)), ERROR_SUCCESS);
  const std::string before = ReadFile(file_);
  for (const auto fault : {registry::StoreFault::kHalfWritten, registry::StoreFault::kSyncFile,
                           registry::StoreFault::kRename}) {
    SCOPED_TRACE(static_cast<int>(fault));
    registry::SetStoreFault(fault);
    // Setting the value succeeds inside Store; the fault appears as the result of the close.
    EXPECT_EQ(Store(u"GameVariables", Pattern(628, 2)), ERROR_WRITE_FAULT);
    EXPECT_EQ(ReadFile(file_), before);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"registry.reg"});
  }
  registry::SetStoreFault(registry::StoreFault::kNone);
  // Seed 3 differs from the first store and from the failed ones, so the bytes read back can only
  // come from this store.
  ASSERT_EQ(Store(u"GameVariables", Pattern(628, 3)), ERROR_SUCCESS);
  registry::SetRegistryFile(file_.string());
  Bytes got;
  ASSERT_EQ(Load(u"GameVariables", got, 628), ERROR_SUCCESS);
  EXPECT_EQ(got, Pattern(628, 3));
}

// Neither an interrupted lock nor a failed folder sync or close after the
// rename fails the store, and none leaves a temporary file behind.
TEST_F(RegistryFileTest, InterruptionsAndFailuresAfterTheRenameAreNotFailedStores) {
  ASSERT_EQ(Store(u"Prefs", Pattern(144, 1)), ERROR_SUCCESS);
  unsigned seed = 2;
  for (const auto fault :
       {registry::StoreFault::kLockInterrupted, registry::StoreFault::kAfterRename}) {
    SCOPED_TRACE(static_cast<int>(fault));
    registry::SetStoreFault(fault);
    // After the rename the new content is already in place, so reporting a failure would be wrong.
    EXPECT_EQ(Store(u"Prefs", Pattern(144, seed)), ERROR_SUCCESS);
    registry::SetStoreFault(registry::StoreFault::kNone);
    registry::SetRegistryFile(file_.string());
    Bytes got;
    ASSERT_EQ(Load(u"Prefs", got, 144), ERROR_SUCCESS);
    // The seed moves on for the next fault; a store that quietly kept the old file would fail this
    // comparison.
    EXPECT_EQ(got, Pattern(144, seed++));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"registry.reg"});
  }
}

TEST_F(RegistryFileTest, ADamagedFileIsOnlyReplacedByAStoreThatKeepsItsReadableValues) {
  fs::create_directories(file_.parent_path());
  // Two kinds of damage: a value whose digits are not hex, and a last value that breaks off after
  // a continuation. Prefs and the other key's Kept are still readable.
  const std::string damaged =
      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quorvane\\Glimmerix\\Swirlywoo2]\n"
      "\"Prefs\"=hex:0a,0b\n\"PrefsHard\"=hex:zz\n[HKEY_CURRENT_USER\\Other]\n\"Kept\"=dword:7\n"
      "\"GameVariables\"=hex:01,02,\\\n  03,";
  WriteFile(file_, damaged);
  Bytes got;
  ASSERT_EQ(Load(u"Prefs", got, 144), ERROR_SUCCESS);
  EXPECT_EQ(got, (Bytes{0x0a, 0x0b}));
  EXPECT_EQ(Load(u"PrefsHard", got, 144), ERROR_INVALID_DATA) << "not readable, not missing";
  // Reading a damaged file must not rewrite it.
  EXPECT_EQ(ReadFile(file_), damaged);

  // Setting the unreadable value gives it good content, and the close writes the file out afresh.
  ASSERT_EQ(Store(u"PrefsHard", {9}), ERROR_SUCCESS);
  EXPECT_EQ(Load(u"Missing", got, 144), ERROR_FILE_NOT_FOUND) << "the stored file is whole";
  const std::string text = ReadFile(file_);
  const auto parsed = registry::ParseRegistryText(text);
  EXPECT_TRUE(parsed.whole);
  EXPECT_NE(text.find("\"Prefs\"=hex:0a,0b\n\"PrefsHard\"=hex:09\n"), std::string::npos);
  // A number is written back with eight digits, so 7 becomes 00000007. The key it belongs to was
  // never opened here, yet it survives.
  EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Other]\n\"Kept\"=dword:00000007\n"), std::string::npos);
  // The value that broke off is dropped, not saved with the bytes read so far.
  EXPECT_EQ(text.find("GameVariables"), std::string::npos);
}

// Whatever cannot be read whole fails the open at once (a FIFO never
// blocks it) and is still there, as it was, after a store was tried.
TEST_F(RegistryFileTest, AFileThatCannotBeReadWholeIsNeitherUsedNorReplaced) {
  fs::create_directories(file_.parent_path());
  const std::string header =
      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quorvane\\Glimmerix\\Swirlywoo2]\n"
      "\"Prefs\"=hex:01\n";
  // The function puts one kind of obstacle at the given path; the header is passed for the case
  // that needs valid text.
  struct Case {
    const char* reason;
    void (*make)(const fs::path& file, const std::string& header);
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& f, const std::string&) { fs::create_directories(f); }},
      {"a FIFO",
       [](const fs::path& f, const std::string&) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
      {"a link to a device",
       [](const fs::path& f, const std::string&) { fs::create_symlink("/dev/zero", f); }},
      {"over the size limit",
       [](const fs::path& f, const std::string& text) {
         // The header alone brings the text over the limit. The filler is one long comment line,
         // so size is the only thing wrong with it.
         WriteFile(f, text + std::string(registry::kMaxFileBytes, ';'));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    fs::remove_all(file_);
    c.make(file_, header);
    // symlink_status does not follow a link, so a link replaced by a plain file would be noticed.
    const auto before = fs::symlink_status(file_).type();
    const auto size = before == fs::file_type::regular ? fs::file_size(file_) : 0;
    registry::SetRegistryFile(file_.string());
    // Starts as a non-null value, so the check below proves that a failed open clears it.
    HKEY key = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kGameKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(key, nullptr);
    const BYTE one = 1;
    // Setting a value directly under the root key needs no open, so it has to refuse the file by
    // itself.
    EXPECT_EQ(RegSetValueExW(HKEY_CURRENT_USER, u"x", 0, REG_BINARY, &one, 1), ERROR_ACCESS_DENIED);
    EXPECT_EQ(fs::symlink_status(file_).type(), before);
    if (before == fs::file_type::regular) {
      EXPECT_EQ(fs::file_size(file_), size);
    }
  }
}

TEST_F(RegistryFileTest, AFolderThatCannotBeCreatedOrWrittenFailsTheOpen) {
  WriteFile(dir_ / "plain", "not a folder");
  std::vector<std::pair<const char*, std::string>> cases = {
      {"a parent is a plain file", (dir_ / "plain" / "sub" / "registry.reg").string()},
      {"a read-only file system", "/proc/swirly-registry.reg"},
      {"no file set", ""},
  };
  // Root ignores permission bits, so this case would prove nothing when run as root.
  if (::geteuid() != 0) {
    fs::create_directories(dir_ / "locked");
    // Read and execute without write: the folder can be entered, but no file can be created in it.
    fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    cases.push_back({"a folder without write permission", (dir_ / "locked" / "r.reg").string()});
  }
  for (const auto& [reason, path] : cases) {
    SCOPED_TRACE(reason);
    registry::SetRegistryFile(path);
    HKEY key = reinterpret_cast<HKEY>(1);
    // Which error comes back is left open; the open must only fail, and before any value is set.
    EXPECT_NE(RegCreateKeyExW(HKEY_CURRENT_USER, kGameKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(key, nullptr);
  }
}

TEST_F(RegistryFileTest, ASecondRegistryFileStartsFromItsOwnValues) {
  ASSERT_EQ(Store(u"Prefs", {1}), ERROR_SUCCESS);
  const fs::path other = dir_ / "other" / "registry.reg";
  registry::SetRegistryFile(other.string());
  EXPECT_EQ(registry::RegistryFile(), other.string());
  Bytes got;
  // The value stored in the first file must not show through after the switch.
  EXPECT_EQ(Load(u"Prefs", got, 144), ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(Store(u"Prefs", {2}), ERROR_SUCCESS);

  // Going back and forth shows that each path keeps its own value and that neither store touched
  // the other file.
  registry::SetRegistryFile(file_.string());
  ASSERT_EQ(Load(u"Prefs", got, 144), ERROR_SUCCESS);
  EXPECT_EQ(got, Bytes{1});
  registry::SetRegistryFile(other.string());
  ASSERT_EQ(Load(u"Prefs", got, 144), ERROR_SUCCESS);
  EXPECT_EQ(got, Bytes{2});
}

TEST_F(RegistryFileTest, AStoreGoesThroughSymbolicLinksToTheirTarget) {
  fs::create_directories(file_.parent_path());
  fs::create_directories(dir_ / "real");
  const std::vector<std::pair<const char*, fs::path>> links = {
      {"an absolute link", dir_ / "real" / "absolute.reg"},
      {"a relative link", fs::path("..") / ".." / ".." / "real" / "relative.reg"},
  };
  for (const auto& [reason, target] : links) {
    SCOPED_TRACE(reason);
    fs::remove(file_);
    fs::create_symlink(target, file_);
    registry::SetRegistryFile(file_.string());
    ASSERT_EQ(Store(u"Prefs", Pattern(144, 4)), ERROR_SUCCESS) << "a dangling link gets its file";
    // The first store created the target and this one replaces an existing target; both values
    // must be there afterwards.
    ASSERT_EQ(Store(u"PrefsHard", Pattern(144, 5)), ERROR_SUCCESS);
    // Renaming a new file over the link's own path would have replaced the link.
    EXPECT_TRUE(fs::is_symlink(file_)) << "the link is kept";
    EXPECT_EQ(fs::read_symlink(file_), target);
    // Reads the target by its real path, so the data must have landed there.
    registry::SetRegistryFile(fs::canonical(file_).string());
    Bytes got;
    ASSERT_EQ(Load(u"Prefs", got, 144), ERROR_SUCCESS);
    EXPECT_EQ(got, Pattern(144, 4));
    ASSERT_EQ(Load(u"PrefsHard", got, 144), ERROR_SUCCESS);
    EXPECT_EQ(got, Pattern(144, 5));
  }
}

TEST_F(RegistryFileTest, AReadOnlyFileIsReadButNeverReplaced) {
  ASSERT_EQ(Store(u"Prefs", Pattern(144, 1)), ERROR_SUCCESS);
  // The folder stays writable, so a rename over the file could still succeed. The store has to
  // respect the file's own permissions.
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read);
  const std::string before = ReadFile(file_);
  registry::SetRegistryFile(file_.string());
  Bytes got;
  ASSERT_EQ(Load(u"Prefs", got, 144), ERROR_SUCCESS);
  EXPECT_EQ(got, Pattern(144, 1));
  EXPECT_EQ(Store(u"Prefs", Pattern(144, 2)), ERROR_WRITE_FAULT);
  EXPECT_EQ(ReadFile(file_), before);
  EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"registry.reg"});
}

// A store killed before its rename leaves its temporary file; the next
// store removes it, but never one that a live store holds, nor any file
// that is not provably one of ours.
TEST_F(RegistryFileTest, AStoreRemovesOnlyTheTemporaryFilesOfKilledStores) {
  // Creates the folder and the registry file that the leftovers below are placed beside.
  ASSERT_EQ(Store(u"Prefs", {1}), ERROR_SUCCESS);
  const fs::path folder = file_.parent_path();
  const std::vector<std::string> kept = {
      "other.reg.swirlywoo2-tmp.a1B2c3",     // another file's
      "registry.reg.swirlywoo2-tmp.held01",  // a live store's
      "registry.reg.swirlywoo2-tmp.longer7",
      "registry.reg.swirlywoo2-tmp.a-b.c~",
      "registry.reg.tmp.backup",
      "registry.reg.tmp.a1B2c3",
  };
  for (const std::string& name : kept) WriteFile(folder / name, "REGEDIT4\n");
  // The only name that should go: this file's prefix, six letters or digits at the end, and no
  // lock on it.
  WriteFile(folder / "registry.reg.swirlywoo2-tmp.a1B2c3", "REGEDIT4\n");
  const int held = ::open((folder / "registry.reg.swirlywoo2-tmp.held01").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  // flock belongs to the open file description, so a store in this same process finds the file
  // locked too. A read-only descriptor is enough to take the lock.
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // The cleaning up happens as part of this store.
  ASSERT_EQ(Store(u"Prefs", {2}), ERROR_SUCCESS);
  ::close(held);
  std::vector<std::string> left = FolderEntries();
  std::vector<std::string> expected = kept;
  expected.push_back("registry.reg");
  std::sort(left.begin(), left.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
}

TEST_F(RegistryFileTest, ValuesTheFileCannotHoldAreRefused) {
  HKEY key = Open();
  // One byte more than the largest value allowed.
  const Bytes big(registry::kMaxValueBytes + 1);
  EXPECT_NE(RegSetValueExW(key, u"Big", 0, REG_BINARY, big.data(), static_cast<DWORD>(big.size())),
            ERROR_SUCCESS);
  const BYTE one = 1;
  // A value takes a line of its own in the file, so a line break in its name would split it.
  EXPECT_NE(RegSetValueExW(key, u"two\nlines", 0, REG_BINARY, &one, 1), ERROR_SUCCESS);
  // Half of a surrogate pair is not a character and has no valid UTF-8 form.
  const char16_t lone[] = {u'a', 0xD800, 0};
  EXPECT_NE(RegSetValueExW(key, lone, 0, REG_BINARY, &one, 1), ERROR_SUCCESS);
  // Null data with a length above zero is refused instead of being read.
  EXPECT_NE(RegSetValueExW(key, u"null", 0, REG_BINARY, nullptr, 4), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // None of the refused values may count as a change, so the close writes nothing.
  EXPECT_FALSE(fs::exists(file_));
}

}  // namespace
