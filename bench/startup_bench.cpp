// Start-up of the program against the least its fonts and its window cost,
// measured in turns in the same run, each in a fresh process, medians of
// the rounds:
//
//   floor_ms             swirly_font_floor, the fontconfig set-up alone
//                        (as `fc-match Tahoma`), the whole process
//   first_frame_ms       the program on the SDL window device at 480x640
//                        on SDL's dummy video driver, resuming a saved game,
//                        from exec to the first presented frame
//   first_frame_vs_floor the two over each other (aim: at most 3)
//   window_floor_ms      swirly_window_floor on a private X server (Xvfb):
//                        SDL's video set up, one 480x640 window and one
//                        frame of its framebuffer shown, the whole process
//   x_first_frame_ms     the program's first frame as above, on that server
//   x_first_frame_vs_floors  that over the two floors together (aim: at
//                        most 1.3); without Xvfb the x_ and window figures
//                        are left out
//   headless_close_ms    the program itself (swirlywoo2) on the headless
//                        device with a script of only `close`, the same
//                        resumed game, the whole process
//   headless_close_vs_floor  that over the font floor
//   pictures_ms          loading all 500 pictures of the table as the bank
//                        does (one layout loads about half of them)
//   pictures_vs_first_frame  that over the start-up on the dummy driver
//                        (aim: at most 0.1)
//   pictures_read_ms     reading every pixel of all of them once, the most
//                        that drawing them can add
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/probe_runner.h"

namespace {

constexpr int kRounds = 31;

// The program's first frame in that environment, CPU seconds.
bench::ProbeResult FirstFrame(const bench::Environment& env) {
  const std::string registry = bench::FreshRegistry(bench::ResumedGameVariables());
  bench::ProbeResult r =
      bench::RunHelper({bench::Helper("swirly_probe"), "first-frame", registry}, env);
  std::filesystem::remove(registry);
  return r;
}

void StartUpAgainstFontFloor(benchmark::State& state) {
  std::vector<double> floor, firstFrame, pictures, read, ratio, share, headless, headlessRatio;
  std::vector<double> windowFloor, xFirstFrame, xRatio;
  const std::filesystem::path script =
      std::filesystem::temp_directory_path() / ("swirly-close-" + std::to_string(getpid()));
  std::ofstream(script) << "close\n";
  const bench::XServer x;
  if (x.Display().empty()) std::fputs("startup_bench: no X server (Xvfb)\n", stderr);
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      const bench::ProbeResult f = bench::RunHelper({bench::Helper("swirly_font_floor")});
      const bench::ProbeResult s = FirstFrame(bench::DummyVideo());
      const std::string again = bench::FreshRegistry(bench::ResumedGameVariables());
      const bench::ProbeResult h =
          bench::RunHelper({bench::Helper("../swirlywoo2"), "--script", script.string(), "--screen",
                            "480x640", "--registry", again});
      std::filesystem::remove(again);
      const bench::ProbeResult p = bench::RunHelper({bench::Helper("swirly_probe"), "pictures"});
      if (!f.ok || !s.ok || !p.ok || !h.ok) {
        state.SkipWithError("a helper failed");
        return;
      }
      const double start = s.value.at("cpu_s");
      floor.push_back(f.cpuSeconds * 1e3);
      firstFrame.push_back(start * 1e3);
      pictures.push_back(p.value.at("load_s") * 1e3);
      read.push_back(p.value.at("read_s") * 1e3);
      ratio.push_back(start / f.cpuSeconds);
      share.push_back(p.value.at("load_s") / start);
      headless.push_back(h.cpuSeconds * 1e3);
      headlessRatio.push_back(h.cpuSeconds / f.cpuSeconds);
      if (x.Display().empty()) continue;
      const bench::ProbeResult w =
          bench::RunHelper({bench::Helper("swirly_window_floor")}, bench::XVideo(x.Display()));
      const bench::ProbeResult xs = FirstFrame(bench::XVideo(x.Display()));
      if (!w.ok || !xs.ok) {
        state.SkipWithError("a helper failed on the X server");
        return;
      }
      windowFloor.push_back(w.cpuSeconds * 1e3);
      xFirstFrame.push_back(xs.value.at("cpu_s") * 1e3);
      xRatio.push_back(xs.value.at("cpu_s") / (f.cpuSeconds + w.cpuSeconds));
    }
  }
  std::filesystem::remove(script);
  state.counters["floor_ms"] = bench::Median(floor);
  state.counters["first_frame_ms"] = bench::Median(firstFrame);
  state.counters["first_frame_vs_floor"] = bench::Median(ratio);
  state.counters["headless_close_ms"] = bench::Median(headless);
  state.counters["headless_close_vs_floor"] = bench::Median(headlessRatio);
  state.counters["pictures_ms"] = bench::Median(pictures);
  state.counters["pictures_vs_first_frame"] = bench::Median(share);
  state.counters["pictures_read_ms"] = bench::Median(read);
  if (x.Display().empty()) return;
  state.counters["window_floor_ms"] = bench::Median(windowFloor);
  state.counters["x_first_frame_ms"] = bench::Median(xFirstFrame);
  state.counters["x_first_frame_vs_floors"] = bench::Median(xRatio);
}
BENCHMARK(StartUpAgainstFontFloor)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
