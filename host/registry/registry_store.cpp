#include "host/registry/registry_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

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

// A temporary file beside `path`, opened for writing; its name is left in
// `tempPath`.
int CreateTemporary(const std::string& path, std::string& tempPath) {
  std::vector<char> name(path.begin(), path.end());
  const std::string_view suffix = ".tmp.XXXXXX";
  name.insert(name.end(), suffix.begin(), suffix.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd >= 0) tempPath = name.data();
  return fd;
}

// Some file systems cannot sync a folder and say so with EINVAL; the
// rename is then as durable as they make it.
bool SyncFolder(const std::string& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return false;
  if (::fsync(dir.get()) != 0 && errno != EINVAL) return false;
  return dir.Close();
}

}  // namespace

std::optional<std::string> ReadRegistryFileText(const std::string& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno == ENOENT) return std::string();
    return std::nullopt;
  }
  std::string text;
  char buffer[65536];
  while (text.size() <= kMaxFileBytes) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  text.resize(kMaxFileBytes);
  const std::size_t lastBreak = text.rfind('\n');
  text.resize(lastBreak == std::string::npos ? 0 : lastBreak + 1);
  return text;
}

bool PrepareRegistryFolder(const std::string& path) {
  if (path.empty()) return false;
  const std::string folder = FolderOf(path);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  std::string probePath;
  Descriptor probe(CreateTemporary(path, probePath));
  if (probe.get() < 0) return false;
  const bool closed = probe.Close();
  const bool removed = ::unlink(probePath.c_str()) == 0;
  return closed && removed;
}

bool StoreRegistryFileText(const std::string& path, std::string_view text) {
  std::string tempPath;
  Descriptor temp(CreateTemporary(path, tempPath));
  if (temp.get() < 0) return false;
  bool ok = true;
  if (gStoreFault == StoreFault::kHalfWritten) {
    WriteAll(temp.get(), text.substr(0, text.size() / 2));
    ok = false;
  } else {
    ok = WriteAll(temp.get(), text);
  }
  ok = ok && gStoreFault != StoreFault::kSyncFile && ::fsync(temp.get()) == 0;
  ok = temp.Close() && ok;
  ok = ok && gStoreFault != StoreFault::kRename && ::rename(tempPath.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tempPath.c_str());
    return false;
  }
  return gStoreFault != StoreFault::kSyncFolder && SyncFolder(FolderOf(path));
}

void SetStoreFault(StoreFault fault) { gStoreFault = fault; }

}  // namespace host::registry
