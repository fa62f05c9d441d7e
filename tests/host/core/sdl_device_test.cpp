// The SDL window device on SDL's dummy video driver: input events become
// messages in device pixels, timers run on the real clock, and the window
// shows what was painted, only that, at most once per display refresh.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>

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
    window.zoom = Zoom();
    window.presented = [this](const std::vector<RECT>& parts) {
      const auto now = std::chrono::steady_clock::now().time_since_epoch();
      presentations_.push_back({std::chrono::duration_cast<std::chrono::milliseconds>(now).count(),
                                harness::Count(WM_TIMER), parts});
    };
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
  virtual int Zoom() const { return 2; }

  // SDL_PushEvent copies the event and returns 1 once it is queued; 0 means filtered out and a
  // negative value an error. A failed ASSERT leaves only this helper, not the calling test.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  // x and y are window pixels, so at zoom 2 they are twice the device position the program should
  // see.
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
  // The modifier field stays zero, so a test that wants Ctrl held has to push Ctrl's own key
  // events around the other key.
  void Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = sdlWindow_;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    Push(e);
  }

  // The window's pixel at window position (x, y).
  COLORREF Shown(int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(sdlWindow_));
    // The copy below takes four bytes per pixel. For other formats CLR_INVALID is returned, which
    // equals no RGB value, so the comparison fails rather than reading wrong bytes.
    if (surface == nullptr || surface->format->BytesPerPixel != 4) return CLR_INVALID;
    Uint32 pixel = 0;
    // pitch is the length of a row in bytes and may include padding, so rows are stepped by it and
    // not by the width.
    std::memcpy(&pixel, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
    Uint8 r, g, b;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return RGB(r, g, b);
  }

  struct Presentation {
    long long ms;  // real time
    int expiries;  // timer expiries before it
    // In device pixels, before the zoom: a whole screen is {0, 0, 240, 320} although the window is
    // twice that size.
    std::vector<RECT> parts;
  };
  std::vector<Presentation> presentations_;
  HWND window_ = nullptr;
  Uint32 sdlWindow_ = 0;
};

// Writes raw bitmap pixels, with red in the high byte (0x102030 is shown as RGB(0x10, 0x20,
// 0x30)), unlike a COLORREF, which has red in the low byte. It stays within rcPaint, so pixels
// outside the invalid part keep their old value.
void Fill(const PAINTSTRUCT& paint, std::uint32_t pixel) {
  for (int y = paint.rcPaint.top; y < paint.rcPaint.bottom; ++y) {
    for (int x = paint.rcPaint.left; x < paint.rcPaint.right; ++x) {
      paint.hdc->bitmap->Row(y)[x] = pixel;
    }
  }
}

int Area(const RECT& r) { return (r.right - r.left) * (r.bottom - r.top); }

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
  // Ctrl gives no message of its own. It only lets the next Q through, as WM_KEYDOWN and WM_KEYUP
  // with 'Q'.
  Key(SDL_KEYDOWN, SDLK_LCTRL);
  Key(SDL_KEYDOWN, SDLK_q);
  Key(SDL_KEYUP, SDLK_q);
  Key(SDL_KEYUP, SDLK_LCTRL);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.windowID = sdlWindow_;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(focus);
  // Turning the device is seen by the program as WM_SETTINGCHANGE followed by WM_WINDOWPOSCHANGED.
  Key(SDL_KEYDOWN, SDLK_F5);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // SDL_QUIT reaches the program as WM_DESTROY; the hook from SetUp then posts the quit message
  // and Loop returns.
  Push(quit);
  harness::Loop();

  std::vector<std::tuple<UINT, WPARAM, int, int>> seen;
  for (const auto& r : received) {
    if (r.message == WM_PAINT || r.message == WM_CREATE) continue;
    // The three mouse messages are numbered consecutively and carry a position in lParam. For the
    // others zeros are stored, so their lParam is not compared.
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
    // The procedure records a message before it calls the hook, so the count already includes the
    // expiry being handled.
    if (m == WM_TIMER && harness::Count(WM_TIMER) == 100) DestroyWindow(w);
    if (m == WM_DESTROY) PostQuitMessage(0);
  };
  DWORD start = GetTickCount();
  SetTimer(window_, 1, 2, nullptr);
  harness::Loop();
  DWORD elapsed = GetTickCount() - start;
  EXPECT_EQ(harness::Count(WM_TIMER), 100);
  // 100 periods of 2 ms make 200 ms; one less is accepted because the tick count is in whole
  // milliseconds.
  EXPECT_GE(elapsed, 199u) << "never faster than the period";
  EXPECT_LT(elapsed, 2000u);
}

// The loop sleeps a few periods at a time and then hands out the expiries
// due, each at its due time by the device clock; a longer stall still
// coalesces its missed expiries into one.
TEST_F(SdlDevice, ExpiriesComeOnTimeByTheDeviceClockAndAStallCoalesces) {
  static std::vector<DWORD> ticks;
  ticks.clear();
  harness::onMessage = [](HWND w, UINT m, WPARAM, LPARAM) {
    if (m == WM_TIMER) {
      ticks.push_back(GetTickCount());
      // Holds up the 50th handler for 80 ms of real time. Its tick was stored first, so ticks[49]
      // is from before the stall and ticks[50] is the first one after it.
      if (ticks.size() == 50) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(80);
        while (std::chrono::steady_clock::now() < until) {
        }
      }
      if (ticks.size() == 100) DestroyWindow(w);
    }
    if (m == WM_DESTROY) PostQuitMessage(0);
  };
  const auto start = std::chrono::steady_clock::now();
  SetTimer(window_, 1, 2, nullptr);
  harness::Loop();
  const auto elapsed = std::chrono::steady_clock::now() - start;

  ASSERT_EQ(ticks.size(), 100u);
  int offPeriod = 0;
  // Looks only at the 49 gaps before the stall, counting those that aren't exactly 2 ms.
  for (std::size_t i = 1; i < 50; ++i) offPeriod += ticks[i] - ticks[i - 1] == 2 ? 0 : 1;
  EXPECT_LE(offPeriod, 2) << "expiries one period apart by the device clock";
  EXPECT_GE(ticks[50] - ticks[49], 56u) << "the stall's missed expiries coalesced";
  EXPECT_GE(elapsed, std::chrono::milliseconds(98 + 80)) << "never faster than the period";
}

// The first presentation shows the whole screen; later ones only the
// parts painted since, scaled by the zoom: what the paints drew, not all
// that they could draw into; with nothing painted nothing is presented.
TEST_F(SdlDevice, PresentsWhatWasPaintedAndOnlyThat) {
  harness::onPaint = [](HWND, const PAINTSTRUCT& paint) {
    const int expiries = harness::Count(WM_TIMER);
    if (expiries == 22) return;  // draws nothing
    if (expiries == 21) {
      PAINTSTRUCT part = paint;  // draws the upper half of its clip
      part.rcPaint.bottom = part.rcPaint.top + 5;
      Fill(part, 0xC08040u);
      return;
    }
    Fill(paint, expiries < 20 ? 0x102030u : 0xC08040u);
  };
  harness::onMessage = [](HWND w, UINT m, WPARAM, LPARAM) {
    const int expiries = harness::Count(WM_TIMER);
    if (m == WM_TIMER && expiries >= 20 && expiries <= 22) {
      const RECT r = expiries == 20   ? RECT{10, 20, 30, 50}
                     : expiries == 21 ? RECT{100, 100, 110, 110}
                                      : RECT{150, 150, 200, 200};
      InvalidateRect(w, &r, FALSE);
      UpdateWindow(w);
    }
    if (m == WM_TIMER && expiries == 150) DestroyWindow(w);
    if (m == WM_DESTROY) PostQuitMessage(0);
  };
  SetTimer(window_, 1, 2, nullptr);
  harness::Loop();

  ASSERT_GE(presentations_.size(), 2u);
  EXPECT_EQ(presentations_[0].parts, (std::vector<RECT>{{0, 0, 240, 320}}));
  int area = 0;
  int later = 0;
  for (const Presentation& p : presentations_) {
    if (p.expiries < 20) continue;
    ++later;
    for (const RECT& r : p.parts) {
      area += Area(r);
      const bool first = r.left >= 10 && r.top >= 20 && r.right <= 30 && r.bottom <= 50;
      const bool second = r.left >= 100 && r.top >= 100 && r.right <= 110 && r.bottom <= 105;
      EXPECT_TRUE(first || second) << r.left << "," << r.top << " " << r.right << "," << r.bottom;
    }
  }
  EXPECT_EQ(area, 20 * 30 + 10 * 5);
  EXPECT_LE(later, 2) << "nothing is presented while nothing is painted";
  EXPECT_EQ(Shown(0, 0), RGB(0x10, 0x20, 0x30));
  EXPECT_EQ(Shown(2 * 10, 2 * 20), RGB(0xC0, 0x80, 0x40));
  EXPECT_EQ(Shown(2 * 30 - 1, 2 * 50 - 1), RGB(0xC0, 0x80, 0x40));
  EXPECT_EQ(Shown(2 * 30, 2 * 50), RGB(0x10, 0x20, 0x30));
  EXPECT_EQ(Shown(2 * 109, 2 * 104 + 1), RGB(0xC0, 0x80, 0x40));
  EXPECT_EQ(Shown(2 * 105, 2 * 105), RGB(0x10, 0x20, 0x30));
}

// A paint on every 2 ms expiry is presented at most once per display
// refresh, while the timer keeps its pace.
TEST_F(SdlDevice, PresentsAtMostOncePerRefresh) {
  harness::onPaint = [](HWND, const PAINTSTRUCT& paint) {
    Fill(paint, static_cast<std::uint32_t>(harness::Count(WM_TIMER)));
  };
  harness::onMessage = [](HWND w, UINT m, WPARAM, LPARAM) {
    if (m == WM_TIMER) {
      const RECT band{0, 0, 240, 8};
      InvalidateRect(w, &band, FALSE);
      UpdateWindow(w);
      if (harness::Count(WM_TIMER) == 150) DestroyWindow(w);
    }
    if (m == WM_DESTROY) PostQuitMessage(0);
  };
  const DWORD start = GetTickCount();
  SetTimer(window_, 1, 2, nullptr);
  harness::Loop();
  const DWORD elapsed = GetTickCount() - start;

  ASSERT_GE(presentations_.size(), 3u);
  // A 60 Hz refresh, less what a presentation itself may take here: the
  // times are taken after each copy, which a busy machine (the test run's
  // other processes) can lengthen by several milliseconds.
  for (std::size_t i = 1; i < presentations_.size(); ++i) {
    EXPECT_GE(presentations_[i].ms - presentations_[i - 1].ms, 8) << i;
  }
  EXPECT_LE(presentations_.size(), elapsed / 16 + 2);
  EXPECT_LT(elapsed, 1000u) << "150 expiries of 2 ms";
}

// At zoom 1 the window holds the screen's pixels themselves; in a window
// smaller than the screen it shows the screen's middle.
class SdlDeviceAtZoomOne : public SdlDevice {
 protected:
  int Zoom() const override { return 1; }
};

TEST_F(SdlDeviceAtZoomOne, TheWindowHoldsTheScreenAsPainted) {
  harness::onPaint = [](HWND, const PAINTSTRUCT& paint) {
    Fill(paint, 0x010101u * static_cast<std::uint32_t>(harness::Count(WM_TIMER) + 1));
  };
  static Uint32 sdlWindow = 0;
  sdlWindow = sdlWindow_;
  harness::onMessage = [](HWND w, UINT m, WPARAM, LPARAM) {
    const int expiries = harness::Count(WM_TIMER);
    if (m == WM_TIMER && expiries % 10 == 0 && expiries <= 120) {
      const int k = expiries / 10;
      const RECT r{k * 13 % 200, k * 29 % 280, k * 13 % 200 + 40, k * 29 % 280 + 30};
      InvalidateRect(w, &r, FALSE);
      UpdateWindow(w);
      if (expiries == 60) SDL_SetWindowSize(SDL_GetWindowFromID(sdlWindow), 200, 300);
    }
    if (m == WM_TIMER && expiries == 150) DestroyWindow(w);
    if (m == WM_DESTROY) PostQuitMessage(0);
  };
  SetTimer(window_, 1, 2, nullptr);
  harness::Loop();

  const Bitmap& screen = device::Framebuffer();
  int differing = 0;
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 200; ++x) {
      differing += Shown(x, y) == ToColorRef(screen.Row(y + 10)[x + 20]) ? 0 : 1;
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
