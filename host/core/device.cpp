// Choosing, starting and stopping the device; screenshots.
#include "host/core/device.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "host/core/core_state.h"

namespace host::core {
// Starts and stops the headless device by replacing the state shared through `core::State()`, and
// gives access to that state's framebuffer and timer count. A picture becomes a file in two steps:
// `EncodePng` builds the bytes in memory and `WritePng` stores them. Device scripts come through
// `ScriptFileReader`, whose returned function pulls one line per call from a `ScriptStream` that
// it keeps alive.
std::unique_ptr<Backend> MakeHeadlessBackend(device::HeadlessOptions options);
}

namespace host::device {

void StartHeadless(const DeviceOptions& device, HeadlessOptions headless) {
  core::ResetState(device, core::MakeHeadlessBackend(std::move(headless)));
}

void Stop() { core::ResetState(DeviceOptions{}, nullptr); }

HINSTANCE ProgramInstance() {
  static ModuleInstance program;
  return &program;
}

// The reference is to the bitmap the state owns, so it must not be kept past a change of
// framebuffer.
const Bitmap& Framebuffer() { return *core::State().framebuffer; }

std::uint64_t TimerExpiries() { return core::State().timerExpiries; }

std::vector<std::uint8_t> EncodePng(const Bitmap& picture) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(picture.pixels.size() * 3);
  // Each pixel holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0x123456 gives the
  // bytes 12, 34, 56 hex.
  for (std::uint32_t p : picture.pixels) {
    rgb.push_back(static_cast<std::uint8_t>(p >> 16));
    rgb.push_back(static_cast<std::uint8_t>(p >> 8));
    rgb.push_back(static_cast<std::uint8_t>(p));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // With no output buffer this call only works out `size`; the second one writes into a buffer of
  // that length.
  if (picture.width <= 0 || picture.height <= 0 ||
      !png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return {};
  }
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return {};
  }
  out.resize(size);
  return out;
}

bool WritePng(const Bitmap& picture, const std::string& path) {
  std::vector<std::uint8_t> bytes = EncodePng(picture);
  if (bytes.empty()) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // `fclose` stands first so that the file is closed even after a short write; it also reports
  // errors in flushing buffered data.
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

namespace {

// A script read in blocks as the device asks for its lines, so that a pipe
// gives each line as soon as it is written.
class ScriptStream {
 public:
  ScriptStream(int fd, bool* tooLong) : fd_(fd), tooLong_(tooLong) {}
  ScriptStream(const ScriptStream&) = delete;
  ScriptStream& operator=(const ScriptStream&) = delete;
  ~ScriptStream() { ::close(fd_); }

  std::optional<std::string> NextLine() {
    for (;;) {
      const std::size_t end = buffer_.find('\n', searched_);
      if (end != std::string::npos || (ended_ && start_ < buffer_.size())) {
        // Without a line end, `end - start_` is larger than what is left, and `substr` stops at
        // the buffer's end.
        std::string line = buffer_.substr(start_, end - start_);
        start_ = searched_ = end == std::string::npos ? buffer_.size() : end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
      }
      if (ended_) return std::nullopt;
      // Drops the lines already handed out and keeps the unfinished one: after "ab" from "ab\ncd",
      // "cd" stays and `searched_` becomes 2, so only newly read bytes are searched.
      buffer_.erase(0, start_);
      start_ = 0;
      searched_ = buffer_.size();
      char block[65536];
      const ssize_t n = ::read(fd_, block, sizeof block);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // The next turn of the loop still returns a last line that has no line end.
        ended_ = true;
        continue;
      }
      bytes_ += static_cast<std::uintmax_t>(n);
      if (bytes_ > kMaxScriptBytes) {
        *tooLong_ = true;
        ended_ = true;
        buffer_.clear();
        start_ = searched_ = 0;
        continue;
      }
      buffer_.append(block, static_cast<std::size_t>(n));
    }
  }

 private:
  int fd_;
  bool* tooLong_;
  std::string buffer_;
  std::size_t start_ = 0;     // where the next line starts
  std::size_t searched_ = 0;  // no line end in buffer_ between start_ and this
  std::uintmax_t bytes_ = 0;
  bool ended_ = false;
};

}  // namespace

std::optional<std::function<std::optional<std::string>()>> ScriptFileReader(const std::string& path,
                                                                            bool& tooLong) {
  tooLong = false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // The stream owns `fd` from here, so the early returns below close it too.
  auto stream = std::make_shared<ScriptStream>(fd, &tooLong);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) return std::nullopt;
  if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > kMaxScriptBytes) {
    tooLong = true;
    return std::nullopt;
  }
  return [stream] { return stream->NextLine(); };
}

}  // namespace host::device
