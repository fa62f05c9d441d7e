// swirly_probe: the program itself, started by the benchmarks in a fresh
// process for each measurement, as a player starts it. It prints one line
// of `name=value` figures on standard output.
//
//   swirly_probe first-frame REGISTRY   the SDL window device: CPU seconds of
//                                       the whole process (exec, loading,
//                                       start-up) when the first frame is
//                                       presented; ends there
//   swirly_probe play REGISTRY SECONDS  the SDL window device for half a
//                                       second of warm-up, then SECONDS of
//                                       wall time with a stylus tap on a
//                                       random board cell every 250 ms: CPU
//                                       seconds per wall second, timer
//                                       expiries and presentations per second
//   swirly_probe rest REGISTRY SECONDS  the same without any input
//   swirly_probe headless REGISTRY SECONDS   the taps of play on the
//                                       headless device, per second of its
//                                       clock
//   swirly_probe pictures               loads every picture of the table as
//                                       the bitmap bank does, then reads
//                                       every pixel once: CPU seconds of each
//
// The screen is 480x640 throughout; without a display SDL's dummy video
// driver stands in.
#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/core/device.h"
#include "host/entry.h"
#include "host/gdi.h"
#include "host/internal/audio.h"
#include "host/internal/registry_file.h"
#include "host/resource.h"
#include "host/window.h"

namespace {

constexpr double kWarmUpSeconds = 0.5;
constexpr int kTapMs = 250;

// The centre of a random board cell at 480x640 (60-pixel cells), the same
// sequence in every run.
std::pair<int, int> RandomCell(std::mt19937& random) {
  const int cell = std::uniform_int_distribution<int>(0, 35)(random);
  return {66 + 60 * (cell % 6), 128 + 60 * (cell / 6)};
}

// User and system CPU seconds of this process so far.
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double CpuClock() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The window listens for a second start as the player's does, but in a
// private folder of its own: a running game must not be brought forward.
const std::string& InstanceFolder() {
  static const std::string folder = [] {
    std::string name = (std::filesystem::temp_directory_path() / "swirly-probe-XXXXXX").string();
    return mkdtemp(name.data()) != nullptr ? name : std::string("/nonexistent/swirly-probe");
  }();
  return folder;
}

void RemoveInstanceFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(InstanceFolder(), ignored);
}

host::device::DeviceOptions Screen() {
  host::device::DeviceOptions device;
  device.screenWidth = 480;
  device.screenHeight = 640;
  return device;
}

int RunProgram(const char* registry) {
  host::SetResourceTable(host::ProgramResourceTable());
  host::registry::SetRegistryFile(registry);
  char16_t commandLine[1] = {0};
  return WinMain(host::device::ProgramInstance(), nullptr, commandLine, host::SW_SHOW);
}

bool StartWindow(host::device::WindowOptions window) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  }
  host::device::DeviceOptions device = Screen();
  device.instanceFolder = InstanceFolder();
  std::string error;
  if (!host::device::StartWindow(device, window, error)) {
    std::fprintf(stderr, "swirly_probe: %s\n", error.c_str());
    RemoveInstanceFolder();
    return false;
  }
  return true;
}

// As the launcher does: the sound device opens after the first frame.
void OpenSoundOnce() {
  static bool looked = false;
  if (!looked) host::audio::OpenDeviceOutput();
  looked = true;
}

int FirstFrame(const char* registry) {
  host::device::WindowOptions window;
  window.presented = [](const std::vector<host::RECT>&) {
    std::printf("cpu_s=%.6f\n", ProcessCpuSeconds());
    std::fflush(stdout);
    RemoveInstanceFolder();
    _exit(0);
  };
  if (!StartWindow(window)) return 1;
  RunProgram(registry);
  RemoveInstanceFolder();
  std::fprintf(stderr, "swirly_probe: the program ended before it presented a frame\n");
  return 1;
}

int Play(const char* registry, double seconds, bool taps) {
  long presentations = 0;
  double shownPixels = 0;
  // The timer's count at each presentation, read on the program's thread.
  std::vector<std::pair<std::chrono::steady_clock::time_point, std::uint64_t>> counts;
  host::device::WindowOptions window;
  window.presented = [&](const std::vector<host::RECT>& parts) {
    OpenSoundOnce();
    ++presentations;
    counts.emplace_back(std::chrono::steady_clock::now(), host::device::TimerExpiries());
    for (const host::RECT& r : parts) {
      shownPixels += static_cast<double>(r.right - r.left) * (r.bottom - r.top);
    }
  };
  if (!StartWindow(window)) return 1;
  const auto start = std::chrono::steady_clock::now();
  double cpu = 0;
  double wall = 0;
  std::chrono::steady_clock::time_point measuredFrom;
  // Only reads the process clock and sends the window input, as the
  // window system would.
  std::thread watch([&] {
    std::this_thread::sleep_for(std::chrono::duration<double>(kWarmUpSeconds));
    const double cpu0 = CpuClock();
    const auto wall0 = std::chrono::steady_clock::now();
    measuredFrom = wall0;
    std::mt19937 random(7);
    const auto end = wall0 + std::chrono::duration<double>(seconds);
    for (auto next = wall0; taps && next < end; next += std::chrono::milliseconds(kTapMs)) {
      std::this_thread::sleep_until(next);
      const auto [x, y] = RandomCell(random);
      for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event tap{};
        tap.type = type;
        tap.button.button = SDL_BUTTON_LEFT;
        tap.button.x = x;
        tap.button.y = y;
        SDL_PushEvent(&tap);
      }
    }
    std::this_thread::sleep_until(end);
    cpu = CpuClock() - cpu0;
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  RunProgram(registry);
  watch.join();
  const double total =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The timer's pace between the first and the last presentation measured.
  double timerPace = 0;
  auto first = counts.begin();
  while (first != counts.end() && first->first < measuredFrom) ++first;
  if (first != counts.end() && counts.back().first > first->first) {
    timerPace = static_cast<double>(counts.back().second - first->second) /
                std::chrono::duration<double>(counts.back().first - first->first).count();
  }
  std::printf("cpu_share=%.6f timer_per_s=%.1f presentations_per_s=%.1f shown_pixels_per_s=%.0f\n",
              cpu / wall, timerPace, static_cast<double>(presentations) / total,
              shownPixels / total);
  host::audio::CloseDeviceOutput();
  host::device::Stop();
  RemoveInstanceFolder();
  return 0;
}

int Headless(const char* registry, double seconds) {
  const auto warmUpMs = static_cast<long>(kWarmUpSeconds * 1000);
  const long taps = static_cast<long>(seconds * 1000) / kTapMs;
  std::mt19937 random(7);
  long step = 0;
  double cpu0 = 0;
  double cpu = 0;
  std::uint64_t expiries0 = 0;
  std::uint64_t expiries = 0;
  host::device::HeadlessOptions headless;
  headless.log = [](const std::string&) {};
  headless.nextLine = [&]() -> std::optional<std::string> {
    const long at = step++;
    if (at == 0) return "wait " + std::to_string(warmUpMs);
    if (at == 1) {
      cpu0 = CpuClock();
      expiries0 = host::device::TimerExpiries();
    }
    if (at <= 2 * taps) {
      if (at % 2 == 0) return "wait " + std::to_string(kTapMs);
      const auto [x, y] = RandomCell(random);
      return "tap " + std::to_string(x) + " " + std::to_string(y);
    }
    if (at == 2 * taps + 1) {
      cpu = CpuClock() - cpu0;
      expiries = host::device::TimerExpiries() - expiries0;
    }
    return std::nullopt;
  };
  host::device::StartHeadless(Screen(), std::move(headless));
  RunProgram(registry);
  host::device::Stop();
  std::printf("cpu_share=%.6f timer_per_s=%.1f\n", cpu / seconds,
              static_cast<double>(expiries) / seconds);
  return 0;
}

int Pictures() {
  host::SetResourceTable(host::ProgramResourceTable());
  const double start = ProcessCpuSeconds();
  std::vector<host::HBITMAP> pictures;
  for (const host::ResourceEntry& e : host::ProgramResourceTable()) {
    if (e.type == host::ResourceType::Bitmap) pictures.push_back(host::LoadBitmapW(nullptr, e.id));
  }
  const double loaded = ProcessCpuSeconds();
  std::uint32_t sum = 0;
  for (const host::Bitmap* picture : pictures) {
    if (picture == nullptr) continue;
    for (int y = 0; y < picture->height; ++y) {
      const std::uint32_t* row = picture->Row(y);
      for (int x = 0; x < picture->width; ++x) sum += row[x];
    }
  }
  const double read = ProcessCpuSeconds();
  std::printf("pictures=%zu load_s=%.6f read_s=%.6f checksum=%u\n", pictures.size(), loaded - start,
              read - loaded, sum);
  for (host::HBITMAP picture : pictures) host::DeleteObject(picture);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "first-frame" && argc == 3) return FirstFrame(argv[2]);
  if (mode == "play" && argc == 4) return Play(argv[2], std::atof(argv[3]), true);
  if (mode == "rest" && argc == 4) return Play(argv[2], std::atof(argv[3]), false);
  if (mode == "headless" && argc == 4) return Headless(argv[2], std::atof(argv[3]));
  if (mode == "pictures" && argc == 2) return Pictures();
  std::fprintf(stderr,
               "usage: swirly_probe first-frame REGISTRY | play REGISTRY SECONDS |\n"
               "       rest REGISTRY SECONDS | headless REGISTRY SECONDS | pictures\n");
  return 2;
}
