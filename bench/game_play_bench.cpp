// A whole game on the headless device: the resumed game of saved_game.h,
// with a random paint every 250 ticks (half a second of play) until the
// game has ended and handed over, or a cap of ticks is reached. The CPU
// time counts from the first tick on, to the game's hand-over: start-up and
// shutdown are left out. Reports game ticks per CPU second and that rate
// over the game's own pace of 500 ticks per second.
//
// Each game runs in a child process, since the program's state is
// program-wide and a second boot in one process would start from the
// first game's leftovers.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "bench/saved_game.h"
#include "game/paint_action.h"
#include "host/core/device.h"
#include "host/entry.h"
#include "host/internal/registry_file.h"
#include "host/resource.h"
#include "host/window.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "tests/support/registry_text.h"

namespace {

constexpr double kGamePace = 500.0;  // ticks per second at the 2 ms period
constexpr int kLineTicks = 250;
constexpr int kMaxTicks = 60000;

struct Result {
  double cpuSeconds = 0;
  long ticks = 0;
};

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs in the child: boots the program and plays the game to its end.
Result PlayOneGame(int width, int height) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("swirly-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "registry.reg", std::ios::binary)
      << swirly::test::RegistryTextWith(bench::ResumedGameVariables());
  host::SetResourceTable(host::ProgramResourceTable());
  host::registry::SetRegistryFile((folder / "registry.reg").string());

  Result result;
  std::mt19937 random(7);
  std::uniform_int_distribution<std::int32_t> cell(0, 35);
  bool started = false;
  double start = 0;
  host::device::DeviceOptions device;
  device.screenWidth = width;
  device.screenHeight = height;
  device.instanceFolder = folder.string();
  host::device::HeadlessOptions headless;
  headless.log = [](const std::string&) {};
  headless.nextLine = [&]() -> std::optional<std::string> {
    const bool playing = play.gamePhase == GameRunning || play.gamePhase == GameOver;
    if (started && (!playing || result.ticks >= kMaxTicks)) {
      if (result.cpuSeconds == 0) result.cpuSeconds = CpuSeconds() - start;
      return std::nullopt;
    }
    if (!started) start = CpuSeconds();
    started = true;
    if (play.gamePhase == GameRunning) ApplyPaintToCell(cell(random));
    result.ticks += kLineTicks;
    return "wait " + std::to_string(2 * kLineTicks);
  };
  host::device::StartHeadless(device, std::move(headless));
  char16_t commandLine[1] = {0};
  WinMain(host::device::ProgramInstance(), nullptr, commandLine, host::SW_SHOW);
  host::device::Stop();
  std::filesystem::remove_all(folder);
  return result;
}

Result PlayInChild(int width, int height) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) std::abort();
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    const Result result = PlayOneGame(width, height);
    if (write(pipeEnds[1], &result, sizeof result) != sizeof result) _exit(1);
    _exit(0);
  }
  close(pipeEnds[1]);
  Result result;
  if (read(pipeEnds[0], &result, sizeof result) != sizeof result) result = {};
  close(pipeEnds[0]);
  waitpid(child, nullptr, 0);
  return result;
}

void WholeGame(benchmark::State& state) {
  const bool doubleSize = state.range(0) == 3;
  Result total;
  for (auto _ : state) {
    const Result game = PlayInChild(doubleSize ? 480 : 240, doubleSize ? 640 : 320);
    state.SetIterationTime(game.cpuSeconds);
    total.cpuSeconds += game.cpuSeconds;
    total.ticks += game.ticks;
  }
  if (total.cpuSeconds <= 0 || total.ticks == 0) {
    state.SkipWithError("the game did not run");
    return;
  }
  const double rate = static_cast<double>(total.ticks) / total.cpuSeconds;
  state.counters["ticks"] =
      static_cast<double>(total.ticks) / static_cast<double>(state.iterations());
  state.counters["ticks_per_cpu_s"] = rate;
  state.counters["x_real_time"] = rate / kGamePace;
}

}  // namespace

BENCHMARK(WholeGame)->ArgName("layout")->Arg(1)->Arg(3)->Iterations(3)->UseManualTime()->Unit(
    benchmark::kMillisecond);
