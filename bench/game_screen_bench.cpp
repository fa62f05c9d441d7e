// A game-screen painter pass with nothing pending against the one copy it
// cannot avoid: the 216 x 216 board surface to the screen, measured in
// turns in the same run. Reports `pass_vs_copy`, the pass's time divided
// by the copy's; close to 1 means an idle pass costs little more than the
// board copy.

#include <benchmark/benchmark.h>

#include <chrono>

#include "gamescreen/game_screen.h"
#include "gamescreen/layout.h"
#include "gamescreen/surfaces.h"
#include "host/gdi.h"
#include "platform/draw.h"
#include "records/game_variables.h"
#include "records/play_state.h"
#include "records/screen_layout.h"

namespace {

using Clock = std::chrono::steady_clock;

void IdlePassAgainstBoardCopy(benchmark::State& state) {
  layoutMode = static_cast<std::int32_t>(state.range(0));
  const int f = DeviceFactor();
  scaleX = scaleY = f;
  centreOffsetX = centreOffsetY = 0;
  SetGameScreenLayout();
  gameVariables.useKeys = 0;
  play = PlayState{};

  host::HDC screenDC = host::CreateCompatibleDC(nullptr);
  host::HBITMAP screenBitmap = host::CreateCompatibleBitmap(screenDC, 240 * f, 320 * f);
  host::HGDIOBJ previous = host::SelectObject(screenDC, screenBitmap);
  PaintGameScreen(nullptr, screenDC);  // creates the surfaces

  double passSeconds = 0;
  double copySeconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    PaintGameScreen(nullptr, screenDC);
    const auto t1 = Clock::now();
    BlitDcRect(screenDC, fieldSurface.dc, 0, 0, screenShiftX, screenShiftY, 216, 216);
    const auto t2 = Clock::now();
    passSeconds += std::chrono::duration<double>(t1 - t0).count();
    copySeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["pass_vs_copy"] = passSeconds / copySeconds;

  FreeGameScreenSurfaces();
  host::SelectObject(screenDC, previous);
  host::DeleteObject(screenBitmap);
  host::DeleteDC(screenDC);
}

BENCHMARK(IdlePassAgainstBoardCopy)->Arg(Portrait240x320)->Arg(Portrait480x640);

}  // namespace
