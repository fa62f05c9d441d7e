// The game's timer on the headless device: the Starting tick starts it at
// 2 ms, each expiry is one tick, and the hand-over at the end of a game
// stops it.
#include <gtest/gtest.h>

#include "game/game_tick.h"
#include "game/hi_scores.h"
#include "host/window.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "tests/game/stand_ins.h"
#include "tests/support/device_fixture.h"

using namespace host;

namespace {

int ticks = 0;  // WM_TIMER messages the little program received

LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      ++ticks;
      RunGameTick(window);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// A window whose timer runs the game tick; the first tick is called
// directly, as the game screen's first paint does.
int TimerProgram(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
  ticks = 0;
  game_test::ResetWorld();
  ResetHiScoreTables();
  gameVariables.gameMode = GameEasy;
  WNDCLASSW cls{};
  cls.lpfnWndProc = Procedure;
  cls.hInstance = instance;
  cls.lpszClassName = u"GameTimerTest";
  RegisterClassW(&cls);
  HWND window = CreateWindowExW(0, u"GameTimerTest", u"GameTimerTest", 0, 0, 0, 0, 0, nullptr,
                                nullptr, instance, nullptr);
  ShowWindow(window, showCommand);
  RunGameTick(window);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0)) DispatchMessageW(&msg);
  return 0;
}

TEST(GameTimer, RunsFromTheStartingTickUntilTheHandOver) {
  swirly::test::BootOptions options;
  options.entry = TimerProgram;
  options.width = 240;
  options.height = 320;
  swirly::test::Device device(options);
  EXPECT_EQ(play.gamePhase, GameRunning);
  EXPECT_EQ(ticks, 0);

  ASSERT_TRUE(device.Wait(200));
  EXPECT_EQ(ticks, 100) << "one tick per 2 ms expiry";
  EXPECT_EQ(play.difficultyTickCountdown, 300);

  play.gamePhase = GameOver;
  play.gameOverStage = GameOverFinished;
  ASSERT_TRUE(device.Wait(100));
  EXPECT_EQ(ticks, 101) << "the hand-over stopped the timer";
  EXPECT_EQ(screen, ScreenHiScores);
  EXPECT_EQ(play.gamePhase, GameStarting);
  device.End();
}

}  // namespace
