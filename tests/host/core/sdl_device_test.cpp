// The SDL window device on SDL's dummy video driver: input events become
// messages in device pixels, and timers run on the real clock.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "tests/host/core/program_harness.h"

using namespace host;
using harness::received;

namespace {

class SdlDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    harness::received.clear();
    harness::onMessage = nullptr;
    harness::onPaint = nullptr;
    device::DeviceOptions options;
    options.screenWidth = 240;
    options.screenHeight = 320;
    options.instanceFolder = "/nonexistent-folder-of-the-tests";
    device::WindowOptions window;
    window.zoom = 2;
    std::string error;
    ASSERT_TRUE(device::StartWindow(options, window, error)) << error;
    harness::onMessage = [](HWND w, UINT m, WPARAM, LPARAM) {
      if (m == WM_DESTROY) PostQuitMessage(0);
      static_cast<void>(w);
    };
    window_ = harness::MakeWindow();
    ASSERT_NE(window_, nullptr);
    for (Uint32 id = 1; id < 16 && sdlWindow_ == 0; ++id) {
      if (SDL_GetWindowFromID(id) != nullptr) sdlWindow_ = id;
    }
  }
  void TearDown() override { device::Stop(); }

  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  void Button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = sdlWindow_;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  void Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = sdlWindow_;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    Push(e);
  }

  HWND window_ = nullptr;
  Uint32 sdlWindow_ = 0;
};

TEST_F(SdlDevice, InputBecomesMessagesInDevicePixels) {
  Button(SDL_MOUSEBUTTONDOWN, 100, 60);  // window pixels at zoom 2
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = sdlWindow_;
  motion.motion.state = SDL_BUTTON_LMASK;
  motion.motion.x = 120;
  motion.motion.y = 80;
  Push(motion);
  Button(SDL_MOUSEBUTTONUP, 120, 80);
  Key(SDL_KEYDOWN, SDLK_RIGHT);
  Key(SDL_KEYUP, SDLK_RIGHT);
  Key(SDL_KEYDOWN, SDLK_q);  // no Ctrl: not a handheld key
  Key(SDL_KEYDOWN, SDLK_LCTRL);
  Key(SDL_KEYDOWN, SDLK_q);
  Key(SDL_KEYUP, SDLK_q);
  Key(SDL_KEYUP, SDLK_LCTRL);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.windowID = sdlWindow_;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(focus);
  Key(SDL_KEYDOWN, SDLK_F5);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  harness::Loop();

  std::vector<std::tuple<UINT, WPARAM, int, int>> seen;
  for (const auto& r : received) {
    if (r.message == WM_PAINT || r.message == WM_CREATE) continue;
    bool mouse = r.message >= WM_MOUSEMOVE && r.message <= WM_LBUTTONUP;
    seen.emplace_back(r.message, r.wParam, mouse ? LOWORD(r.lParam) : 0,
                      mouse ? HIWORD(r.lParam) : 0);
  }
  const std::vector<std::tuple<UINT, WPARAM, int, int>> expected = {
      {WM_LBUTTONDOWN, 1, 50, 30}, {WM_MOUSEMOVE, 1, 60, 40},
      {WM_LBUTTONUP, 0, 60, 40},   {WM_KEYDOWN, VK_RIGHT, 0, 0},
      {WM_KEYUP, VK_RIGHT, 0, 0},  {WM_KEYDOWN, 'Q', 0, 0},
      {WM_KEYUP, 'Q', 0, 0},       {WM_ACTIVATE, WA_INACTIVE, 0, 0},
      {WM_SETTINGCHANGE, 0, 0, 0}, {WM_WINDOWPOSCHANGED, 0, 0, 0},
      {WM_DESTROY, 0, 0, 0}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320) << "F5 turned the device";
}

TEST_F(SdlDevice, TimerRunsOnTheRealClockWithoutBursts) {
  harness::onMessage = [](HWND w, UINT m, WPARAM, LPARAM) {
    if (m == WM_TIMER && harness::Count(WM_TIMER) == 100) DestroyWindow(w);
    if (m == WM_DESTROY) PostQuitMessage(0);
  };
  DWORD start = GetTickCount();
  SetTimer(window_, 1, 2, nullptr);
  harness::Loop();
  DWORD elapsed = GetTickCount() - start;
  EXPECT_EQ(harness::Count(WM_TIMER), 100);
  EXPECT_GE(elapsed, 199u) << "never faster than the period";
  EXPECT_LT(elapsed, 2000u);
}

}  // namespace
