/*
 * Runs a program's entry on a second thread and hands it script lines through a one-line slot, so
 * that the test and the program take turns. The constructor prepares the folder, registry,
 * resources and sound, starts the headless device and then the thread, and blocks until the
 * program first asks for input. Run and Wait pass a line through Give, which returns at the next
 * request; End passes the closing nullopt, joins the thread and copies the picture before the
 * device stops. The mutex guards the slot, the log and the finished flag.
 */
#include "tests/support/device_fixture.h"

#include <stdlib.h>

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "host/core/device.h"
#include "host/internal/audio.h"
#include "host/internal/registry_file.h"
#include "host/window.h"

namespace swirly::test {

struct Device::Shared {
  std::string folder;
  std::string registryPath;

  mutable std::mutex mutex;
  std::condition_variable changed;
  std::uint64_t requests = 0;  // how often the program has asked for a line
  bool lineReady = false;
  std::optional<std::string> line;  // nullopt: the script ends
  bool finished = false;
  int exitCode = 0;
  std::vector<std::string> log;
  std::thread program;
  std::optional<host::Bitmap> finalPicture;  // the framebuffer as the program left it

  const host::Bitmap& Picture() const {
    return finalPicture ? *finalPicture : host::device::Framebuffer();
  }

  // Called on the program's thread whenever it waits for input.
  std::optional<std::string> NextLine() {
    std::unique_lock lock(mutex);
    // The count tells Give that the line before is done: a Give that read 4 returns when the
    // program's next call here makes it 5.
    ++requests;
    changed.notify_all();
    changed.wait(lock, [this] { return lineReady; });
    // Clearing the flag uses the line up; otherwise the next call would hand out the same line
    // again.
    lineReady = false;
    return line;
  }

  // Hands the program a line and waits until it asks for the next one.
  bool Give(std::optional<std::string> next) {
    std::unique_lock lock(mutex);
    if (finished) return false;
    std::uint64_t before = requests;
    line = std::move(next);
    lineReady = true;
    changed.notify_all();
    // A line that ends the program is followed by no further request, so without the test of
    // finished this wait would hang.
    changed.wait(lock, [&] { return finished || requests > before; });
    return !finished;
  }
};

Device::Device(const BootOptions& options) : shared_(std::make_unique<Shared>()) {
  Shared& s = *shared_;
  // mkdtemp overwrites the six X's in place, so it needs this string's own writable buffer.
  std::string pattern = (std::filesystem::temp_directory_path() / "swirly-device-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  s.folder = pattern;
  s.registryPath = s.folder + "/registry.reg";
  if (options.registryText)
    std::ofstream(s.registryPath, std::ios::binary) << *options.registryText;

  host::SetResourceTable(options.resources.value_or(host::ProgramResourceTable()));
  host::registry::SetRegistryFile(s.registryPath);
  host::audio::ResetAudio();

  host::device::DeviceOptions device;
  device.screenWidth = options.width;
  device.screenHeight = options.height;
  device.tickMs = options.tickMs;
  device.startTick = options.startTick;
  device.instanceFolder = s.folder;
  host::device::HeadlessOptions headless;
  // The lambdas keep a reference to the heap-held Shared, so it must outlive the device; the
  // destructor calls End, which stops the device first.
  headless.nextLine = [&s] { return s.NextLine(); };
  headless.log = [&s](const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::lock_guard lock(s.mutex);
    s.log.push_back(line);
  };
  host::device::StartHeadless(device, std::move(headless));

  EntryFunction entry = options.entry;
  s.program = std::thread([&s, entry] {
    char16_t commandLine[1] = {0};
    // A null entry ends at once with exit code -1.
    int result = entry != nullptr
                     ? entry(host::device::ProgramInstance(), nullptr, commandLine, host::SW_SHOW)
                     : -1;
    std::lock_guard lock(s.mutex);
    s.exitCode = result;
    s.finished = true;
    s.changed.notify_all();
  });
  std::unique_lock lock(s.mutex);
  // An entry may return without asking for input, so either condition ends the wait.
  s.changed.wait(lock, [&s] { return s.finished || s.requests > 0; });
}

namespace {
BootOptions Sized(EntryFunction entry, int width, int height) {
  BootOptions options;
  options.entry = entry;
  options.width = width;
  options.height = height;
  return options;
}
}  // namespace

Device::Device(EntryFunction entry, int width, int height) : Device(Sized(entry, width, height)) {}

Device::~Device() {
  // The thread must be joined before its folder and Shared go away; destroying a joinable
  // std::thread would terminate the process.
  End();
  std::error_code ignored;
  std::filesystem::remove_all(shared_->folder, ignored);
}

bool Device::Run(std::string_view line) { return shared_->Give(std::string(line)); }

bool Device::Wait(std::uint32_t ms) { return Run("wait " + std::to_string(ms)); }

int Device::End() {
  Shared& s = *shared_;
  // After the first End the thread is no longer joinable, so a second call, or the destructor's,
  // only returns the kept exit code.
  if (!s.program.joinable()) return s.exitCode;
  // After the script's end the device posts the quit message whenever the
  // program waits, so a program that honours it always returns.
  s.Give(std::nullopt);
  s.program.join();
  const host::Bitmap& fb = host::device::Framebuffer();
  // Copied between the join and Stop: the program draws no more, and Picture needs no running
  // device afterwards.
  s.finalPicture.emplace(fb.width, fb.height);
  s.finalPicture->pixels = fb.pixels;
  host::device::Stop();
  return s.exitCode;
}

bool Device::Running() const {
  std::lock_guard lock(shared_->mutex);
  return !shared_->finished;
}

host::COLORREF Device::Pixel(int x, int y) const {
  const host::Bitmap& fb = shared_->Picture();
  if (x < 0 || y < 0 || x >= fb.width || y >= fb.height) return host::CLR_INVALID;
  return host::ToColorRef(fb.Row(y)[x]);
}

std::string Device::SaveShot(const std::string& name) const {
  std::filesystem::path folder = std::filesystem::path(SWIRLY_BINARY_DIR) / "test-shots";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  std::string path = (folder / (name + ".png")).string();
  return host::device::WritePng(shared_->Picture(), path) ? path : std::string();
}

const std::string& Device::RegistryPath() const { return shared_->registryPath; }

std::string Device::RegistryText() const {
  std::ifstream in(shared_->registryPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Device::Log() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->log;
}

}  // namespace swirly::test
