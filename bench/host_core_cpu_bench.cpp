// CPU share of one core that the SDL window device takes for the game's
// heaviest steady load: a 2 ms timer with a paint on every expiry. The
// ratio is CPU seconds over wall seconds (1.0 would be a busy loop).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "host/core/device.h"
#include "host/crt.h"
#include "host/internal/objects.h"
#include "host/window.h"

using namespace host;

namespace {

int expiries = 0;
DWORD endTick = 0;

LRESULT Procedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_TIMER: {
      ++expiries;
      RECT band{0, (expiries % 32) * 10, 240, (expiries % 32) * 10 + 10};
      InvalidateRect(w, &band, FALSE);
      UpdateWindow(w);
      if (GetTickCount() - endTick < 0x80000000u) PostQuitMessage(0);
      return 0;
    }
    case WM_PAINT: {
      // A band of flat colour written straight into the framebuffer, so the
      // measure is the device's own cost, not the drawing library's.
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(w, &ps);
      auto colour = static_cast<std::uint32_t>(expiries) * 2654435761u >> 8;
      for (int y = ps.rcPaint.top; y < ps.rcPaint.bottom; ++y) {
        std::uint32_t* row = dc->bitmap->Row(y);
        for (int x = ps.rcPaint.left; x < ps.rcPaint.right; ++x) row[x] = colour;
      }
      EndPaint(w, &ps);
      return 0;
    }
    default:
      return DefWindowProcW(w, m, wp, lp);
  }
}

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void TimerWithPaintEveryTick(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  }
  for (auto _ : state) {
    device::DeviceOptions options;
    options.screenWidth = 240;
    options.screenHeight = 320;
    options.instanceFolder = "/nonexistent";
    std::string error;
    if (!device::StartWindow(options, device::WindowOptions{}, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    WNDCLASSW cls;
    cls.lpfnWndProc = Procedure;
    cls.lpszClassName = u"Bench";
    RegisterClassW(&cls);
    HWND w = CreateWindowExW(0, u"Bench", u"Bench", WS_VISIBLE, 0, 0, 0, 0, nullptr, nullptr,
                             device::ProgramInstance(), nullptr);
    expiries = 0;
    endTick = GetTickCount() + 3000;
    SetTimer(w, 1, 2, nullptr);
    double cpu = CpuSeconds();
    auto wall = std::chrono::steady_clock::now();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0)) DispatchMessageW(&msg);
    double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    state.counters["cpu_share"] = (CpuSeconds() - cpu) / wallSeconds;
    state.counters["expiries_per_s"] = expiries / wallSeconds;
    device::Stop();
  }
}
BENCHMARK(TimerWithPaintEveryTick)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
