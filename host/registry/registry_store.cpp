#include "host/registry/registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include "host/registry/registry_text.h"

namespace host::registry {
namespace {

StoreFault gStoreFault = StoreFault::kNone;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Our temporary files are named "<file>.swirlywoo2-tmp.XXXXXX", the last six
// characters mkstemp's letters and digits: a name no one else gives a file.
constexpr std::string_view kTemporaryMark = ".swirlywoo2-tmp.";
constexpr std::string_view kTemporaryPattern = "XXXXXX";

bool IsTemporaryName(std::string_view name, std::string_view file) {
  if (name.size() != file.size() + kTemporaryMark.size() + kTemporaryPattern.size() ||
      name.substr(0, file.size()) != file ||
      name.substr(file.size(), kTemporaryMark.size()) != kTemporaryMark) {
    return false;
  }
  const std::string_view unique = name.substr(file.size() + kTemporaryMark.size());
  return std::all_of(unique.begin(), unique.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

// Waits for the lock through interruptions.
bool Lock(int fd) {
  bool interrupt = gStoreFault == StoreFault::kLockInterrupted;
  for (;;) {
    const int locked = interrupt ? (errno = EINTR, -1) : ::flock(fd, LOCK_EX);
    interrupt = false;
    if (locked == 0) return true;
    if (errno != EINTR) return false;
  }
}

// Removes the file at `name` if it is still the one open as fd.
void RemoveIfStill(const std::string& name, int fd) {
  struct stat open {};
  struct stat named {};
  if (::fstat(fd, &open) == 0 && ::lstat(name.c_str(), &named) == 0 &&
      open.st_dev == named.st_dev && open.st_ino == named.st_ino) {
    ::unlink(name.c_str());
  }
}

// A temporary file beside `path`, opened for writing and locked for as long
// as it stays open, so that no other store takes it for a stale one; its
// name is left in `tempPath`.
int CreateTemporary(const std::string& path, std::string& tempPath) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::string name = path + std::string(kTemporaryMark) + std::string(kTemporaryPattern);
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return -1;
    if (!Lock(fd)) {
      RemoveIfStill(name, fd);
      ::close(fd);
      return -1;
    }
    // Removed as stale between its creation and the lock: make another.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_nlink > 0) {
      tempPath = name;
      return fd;
    }
    ::close(fd);
  }
  return -1;
}

// Temporary files of stores that were killed before their rename: ours by
// name and owner, and locked by no live store.
void RemoveStaleTemporaries(const std::string& path) {
  const std::filesystem::path target(path);
  const std::string file = target.filename().string();
  std::error_code error;
  std::filesystem::directory_iterator entries(FolderOf(path), error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    if (!IsTemporaryName(entries->path().filename().string(), file)) continue;
    const std::string full = entries->path().string();
    Descriptor temp(::open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (temp.get() < 0 || ::fstat(temp.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid() || ::flock(temp.get(), LOCK_EX | LOCK_NB) != 0) {
      continue;
    }
    ::unlink(full.c_str());
  }
}

// The file a chain of symbolic links ends at, so that a store replaces the
// link's target and keeps the link.
std::string FollowLinks(const std::string& path) {
  std::filesystem::path current(path);
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(current, error);
    if (error) break;
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return current.string();
}

// A file that is not a regular one, or that its owner made read-only, is
// never replaced. `previous` is the file's status, or nothing when there is
// no file yet.
bool MayReplace(const std::string& path, std::optional<struct stat>& previous) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
  previous = info;
  return S_ISREG(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
         ::access(path.c_str(), W_OK) == 0;
}

// The new file takes the previous one's owner and group where the process
// may give them (root may; a player may only choose among their groups),
// then its mode, which a change of owner could have cleared.
void KeepOwnerAndMode(int fd, const struct stat& previous) {
  if (::fchown(fd, previous.st_uid, previous.st_gid) != 0) {
    ::fchown(fd, static_cast<uid_t>(-1), previous.st_gid);
  }
  ::fchmod(fd, previous.st_mode & 07777);
}

// Some file systems cannot sync a folder (they say so with EINVAL); the
// rename is then as durable as they make it.
void SyncFolder(const std::string& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

std::optional<std::string> ReadRegistryFileText(const std::string& path) {
  // Not blocking: a FIFO at the path must not hold the start up.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno == ENOENT) return std::string();
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) {
    return std::nullopt;
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > kMaxFileBytes) return std::nullopt;
  }
}

bool PrepareRegistryFolder(const std::string& path) {
  if (path.empty()) return false;
  const std::string target = FollowLinks(path);
  std::error_code error;
  std::filesystem::create_directories(FolderOf(target), error);
  if (error) return false;
  std::string probePath;
  Descriptor probe(CreateTemporary(target, probePath));
  if (probe.get() < 0) return false;
  const bool removed = ::unlink(probePath.c_str()) == 0;
  return probe.Close() && removed;
}

bool StoreRegistryFileText(const std::string& path, std::string_view text) {
  const std::string target = FollowLinks(path);
  std::optional<struct stat> previous;
  if (!MayReplace(target, previous)) return false;
  RemoveStaleTemporaries(target);
  std::string tempPath;
  Descriptor temp(CreateTemporary(target, tempPath));
  if (temp.get() < 0) return false;
  if (previous) KeepOwnerAndMode(temp.get(), *previous);
  bool ok = true;
  if (gStoreFault == StoreFault::kHalfWritten) {
    WriteAll(temp.get(), text.substr(0, text.size() / 2));
    ok = false;
  } else {
    ok = WriteAll(temp.get(), text);
  }
  ok = ok && gStoreFault != StoreFault::kSyncFile && ::fsync(temp.get()) == 0;
  // Renamed while still open and locked, so no other store removes it first.
  ok = ok && gStoreFault != StoreFault::kRename && ::rename(tempPath.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(tempPath.c_str());
    return false;
  }
  // The new file is whole and in place: a folder that cannot be synced only
  // makes the rename less durable, and a close that fails loses nothing the
  // file's sync has not written.
  if (gStoreFault != StoreFault::kAfterRename) {
    SyncFolder(FolderOf(target));
    temp.Close();
  }
  return true;
}

void SetStoreFault(StoreFault fault) { gStoreFault = fault; }

}  // namespace host::registry
