// The SDL window device playing the real program at 480x640, each run in a
// fresh process, medians of the rounds (wall-clock runs of a few seconds):
//
//   GameFillingItsBoard  a resumed game whose balls fall into an empty upper
//                        half: cpu_share, CPU seconds per wall second of the
//                        whole process on the SDL device (aim: at most 0.02);
//                        headless_cpu_share, the same game on the headless
//                        device per second of its clock, which is the game's
//                        own work; timer_per_s, the 2 ms timer's expiries per
//                        wall second (its full pace is 500);
//                        presentations_per_s and shown_pixels_per_s, what
//                        reached the window
//   MainMenuAtRest       the main menu with nothing to do: cpu_share (aim:
//                        near 0)
//
// Without a display SDL's dummy video driver stands in: the window system's
// own work is then missing, the program's is all there.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/probe_runner.h"

namespace {

constexpr int kRounds = 3;
constexpr const char* kSeconds = "3";

bench::ProbeResult Run(const char* mode, const GameVariables& v) {
  const std::string registry = bench::FreshRegistry(v);
  bench::ProbeResult r =
      bench::RunHelper({bench::Helper("swirly_probe"), mode, registry, kSeconds});
  std::filesystem::remove(registry);
  return r;
}

void GameFillingItsBoard(benchmark::State& state) {
  std::vector<double> window, headless, timer, presentations, pixels;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      const bench::ProbeResult w = Run("play", bench::ResumedGameVariables());
      const bench::ProbeResult h = Run("headless", bench::ResumedGameVariables());
      if (!w.ok || !h.ok) {
        state.SkipWithError("a probe failed");
        return;
      }
      window.push_back(w.value.at("cpu_share"));
      headless.push_back(h.value.at("cpu_share"));
      timer.push_back(w.value.at("timer_per_s"));
      presentations.push_back(w.value.at("presentations_per_s"));
      pixels.push_back(w.value.at("shown_pixels_per_s"));
    }
  }
  state.counters["cpu_share"] = bench::Median(window);
  state.counters["headless_cpu_share"] = bench::Median(headless);
  state.counters["timer_per_s"] = bench::Median(timer);
  state.counters["presentations_per_s"] = bench::Median(presentations);
  state.counters["shown_pixels_per_s"] = bench::Median(pixels);
}
BENCHMARK(GameFillingItsBoard)->Iterations(1)->Unit(benchmark::kSecond);

void MainMenuAtRest(benchmark::State& state) {
  std::vector<double> window;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      const bench::ProbeResult w = Run("rest", bench::MainMenuVariables());
      if (!w.ok) {
        state.SkipWithError("the probe failed");
        return;
      }
      window.push_back(w.value.at("cpu_share"));
    }
  }
  state.counters["cpu_share"] = bench::Median(window);
}
BENCHMARK(MainMenuAtRest)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
