// The SDL window device playing the real program at 480x640, each run in a
// fresh process, medians of the rounds (wall-clock runs of a few seconds),
// on SDL's dummy video driver and on a private X server (Xvfb):
//
//   GameFillingItsBoard  a resumed game whose balls fall into an empty upper
//                        half while a tap paints a random ball every 250 ms:
//                        cpu_share, CPU seconds per wall second of the whole
//                        process on the dummy driver (aim: at most 0.02),
//                        which leaves out the window system's own work;
//                        x_cpu_share, the same on the X server (aim: at most
//                        0.01); headless_cpu_share, the same game on the
//                        headless device per second of its clock, which is
//                        the game's own work; timer_per_s and x_timer_per_s,
//                        the 2 ms timer's expiries per wall second (its full
//                        pace is 500); presentations_per_s and
//                        shown_pixels_per_s, what reached the window
//   MainMenuAtRest       the main menu with nothing to do: cpu_share (aim:
//                        near 0) and x_cpu_share (aim: below 0.001)
//
// Without Xvfb the x_ figures are left out.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/probe_runner.h"

namespace {

constexpr int kRounds = 3;
constexpr const char* kSeconds = "3";

bench::ProbeResult Run(const char* mode, const GameVariables& v, const bench::Environment& env) {
  const std::string registry = bench::FreshRegistry(v);
  bench::ProbeResult r =
      bench::RunHelper({bench::Helper("swirly_probe"), mode, registry, kSeconds}, env);
  std::filesystem::remove(registry);
  return r;
}

const bench::XServer& X() {
  static const bench::XServer server;
  static const bool told =
      server.Display().empty() && std::fputs("window_bench: no X server (Xvfb)\n", stderr) >= 0;
  static_cast<void>(told);
  return server;
}

void GameFillingItsBoard(benchmark::State& state) {
  std::vector<double> dummy, x, headless, timer, xTimer, presentations, pixels;
  const std::string& display = X().Display();
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      const GameVariables game = bench::ResumedGameVariables();
      const bench::ProbeResult d = Run("play", game, bench::DummyVideo());
      const bench::ProbeResult h = Run("headless", game, bench::DummyVideo());
      if (!d.ok || !h.ok) {
        state.SkipWithError("a probe failed");
        return;
      }
      dummy.push_back(d.value.at("cpu_share"));
      timer.push_back(d.value.at("timer_per_s"));
      presentations.push_back(d.value.at("presentations_per_s"));
      pixels.push_back(d.value.at("shown_pixels_per_s"));
      headless.push_back(h.value.at("cpu_share"));
      if (display.empty()) continue;
      const bench::ProbeResult w = Run("play", game, bench::XVideo(display));
      if (!w.ok) {
        state.SkipWithError("the probe failed on the X server");
        return;
      }
      x.push_back(w.value.at("cpu_share"));
      xTimer.push_back(w.value.at("timer_per_s"));
    }
  }
  state.counters["cpu_share"] = bench::Median(dummy);
  state.counters["headless_cpu_share"] = bench::Median(headless);
  state.counters["timer_per_s"] = bench::Median(timer);
  state.counters["presentations_per_s"] = bench::Median(presentations);
  state.counters["shown_pixels_per_s"] = bench::Median(pixels);
  if (display.empty()) return;
  state.counters["x_cpu_share"] = bench::Median(x);
  state.counters["x_timer_per_s"] = bench::Median(xTimer);
}
BENCHMARK(GameFillingItsBoard)->Iterations(1)->Unit(benchmark::kSecond);

void MainMenuAtRest(benchmark::State& state) {
  std::vector<double> dummy, x;
  const std::string& display = X().Display();
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      const bench::ProbeResult d = Run("rest", bench::MainMenuVariables(), bench::DummyVideo());
      if (!d.ok) {
        state.SkipWithError("the probe failed");
        return;
      }
      dummy.push_back(d.value.at("cpu_share"));
      if (display.empty()) continue;
      const bench::ProbeResult w = Run("rest", bench::MainMenuVariables(), bench::XVideo(display));
      if (!w.ok) {
        state.SkipWithError("the probe failed on the X server");
        return;
      }
      x.push_back(w.value.at("cpu_share"));
    }
  }
  state.counters["cpu_share"] = bench::Median(dummy);
  if (!display.empty()) state.counters["x_cpu_share"] = bench::Median(x);
}
BENCHMARK(MainMenuAtRest)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
