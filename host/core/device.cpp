// Choosing, starting and stopping the device; screenshots.
#include "host/core/device.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "host/core/core_state.h"

namespace host::core {
// Defined in headless.cpp, whose backend class is local to that file.
std::unique_ptr<Backend> MakeHeadlessBackend(device::HeadlessOptions options);
}

namespace host::device {

void StartHeadless(const DeviceOptions& device, HeadlessOptions headless) {
  core::ResetState(device, core::MakeHeadlessBackend(std::move(headless)));
}

void Stop() { core::ResetState(DeviceOptions{}, nullptr); }

HINSTANCE ProgramInstance() {
  // A single static object, so each call returns the same handle.
  static ModuleInstance program;
  return &program;
}

// A framebuffer must exist in the state, as the pointer is followed unchecked.
const Bitmap& Framebuffer() { return *core::State().framebuffer; }

std::uint64_t TimerExpiries() { return core::State().timerExpiries; }

std::vector<std::uint8_t> EncodePng(const Bitmap& picture) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(picture.pixels.size() * 3);
  for (std::uint32_t p : picture.pixels) {
    // A pixel is 0xRRGGBB in the low 24 bits: 0x112233 becomes the bytes 11, 22, 33, and the top
    // byte is dropped.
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
  // The first call has no output buffer and only reports the size needed; the second writes into a
  // buffer of that size. An empty picture or a libpng failure returns no bytes.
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
  // Encoding comes before opening, so a failed encode leaves an existing file untouched.
  if (bytes.empty()) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // `fclose` stands first in the condition so that the file is closed even after a short write,
  // and an error while flushing counts as failure.
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

std::optional<std::function<std::optional<std::string>()>> ScriptFileReader(
    const std::string& path) {
  // A folder opens as a stream but reads as nothing at all.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return std::nullopt;
  // `std::function` needs a copyable callable and a stream is not one, so copies of the reader
  // share this stream and its position.
  auto in = std::make_shared<std::ifstream>(path);
  if (!*in) return std::nullopt;
  return [in]() -> std::optional<std::string> {
    std::string line;
    if (!std::getline(*in, line)) return std::nullopt;
    // Lines ending in CR LF read the same as those ending in LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  };
}

}  // namespace host::device
