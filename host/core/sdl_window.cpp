// The SDL window device: the device screen in a real window, scaled by an
// integer zoom with nearest sampling; the left mouse button is the stylus.
//
// Timer expiries come from the one message loop on the performance
// counter, which sleeps in SDL_WaitEventTimeout until the next expiry or
// event, waking for the clock at most once per display refresh (see Wait).
// The screen goes to the window's own framebuffer (no renderer, no
// texture): a presentation copies only the parts painted since the one
// before, and tells the window system only of those. It comes at most once
// per display refresh, paced by the clock rather than by vsync (a blocking
// vsync would stall the 2 ms timer for a whole refresh), and not at all
// while nothing was painted.
#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "host/core/core_state.h"
#include "host/internal/sdl.h"

namespace host::core {

namespace {

constexpr WPARAM kStylusHeld = 0x0001;  // MK_LBUTTON
constexpr WPARAM kShiftKey = 0x10;
// Without input of the driver's own the loop looks for other threads' input
// this often.
constexpr std::uint64_t kIdleWaitMs = 100;
constexpr std::uint64_t kLongestWaitMs = 1u << 30;
// Past this many separate rectangles a presentation shows their bounds.
constexpr std::size_t kMaxPresentedRects = 32;

// The virtual key of an SDL key, or 0 for keys the handheld does not have.
WPARAM VirtualKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP:
      return VK_UP;
    case SDLK_DOWN:
      return VK_DOWN;
    case SDLK_LEFT:
      return VK_LEFT;
    case SDLK_RIGHT:
      return VK_RIGHT;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return VK_RETURN;
    case SDLK_ESCAPE:
      return VK_ESCAPE;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return VK_CONTROL;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return kShiftKey;
    default:
      break;
  }
  // Letters and digits, for the accelerators (Ctrl+A, Ctrl+Q).
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<WPARAM>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<WPARAM>('0' + (key - SDLK_0));
  return 0;
}

class SdlBackend final : public Backend {
 public:
  explicit SdlBackend(const device::WindowOptions& options)
      : zoom_(options.zoom < 1 ? 1 : options.zoom), presented_(options.presented) {}

  ~SdlBackend() override {
    if (sdl_ == nullptr) return;
    if (window_ != nullptr) sdl_->DestroyWindow(window_);
    sdl_->QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool Init(std::string& error) {
    sdl_ = sdl::Load(error);
    if (sdl_ == nullptr) return false;
    // The window system's own framebuffer, not one behind a renderer (the
    // environment may still choose otherwise).
    sdl_->SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (sdl_->InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("cannot open the display: ") + sdl_->GetError();
      return false;
    }
    // Drivers with no input of their own cannot wait for it: SDL would
    // poll them every millisecond instead.
    const char* driver = sdl_->GetCurrentVideoDriver();
    driverWaits_ = driver == nullptr ||
                   (std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0);
    frequency_ = sdl_->GetPerformanceFrequency();
    start_ = sdl_->GetPerformanceCounter();
    SDL_DisplayMode mode;
    int rate = sdl_->GetDesktopDisplayMode(0, &mode) == 0 ? mode.refresh_rate : 0;
    refreshMs_ = static_cast<std::uint64_t>(1000 / (rate > 0 ? rate : 60));
    return true;
  }

  // The device clock: real time, except that while the loop catches up
  // with the expiries that fell due during a sleep it stands at each one's
  // due time in turn, so every expiry comes on time by the clock the
  // program sees.
  std::uint64_t NowMs() override { return clockMs_; }

  void Poll() override {
    // Waiting in SDL reads the window system's input, and the loop waits at
    // least once a refresh; reading it costs several calls into the kernel,
    // so between waits (a program that never waits while it catches up) it
    // is read here, at most once a refresh.
    if (RealMs() >= lastPumpMs_ + refreshMs_) {
      sdl_->PumpEvents();
      lastPumpMs_ = RealMs();
    }
    // One event at a time, each once the program has taken the messages of
    // the one before: a turn or a close then comes in its place among them.
    SDL_Event event;
    while (State().queue.empty() &&
           sdl_->PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
      Handle(event);
    }
    PresentIfDue();
  }

  // Waking from a sleep costs more than a game tick's work (here 40 to 50
  // us a time), so for the clock the loop wakes at most once per display
  // refresh and then hands out, one by one, the expiries that fell due
  // meanwhile: the timer keeps its full pace with an eighth of the
  // wake-ups, and the player sees no difference, as the screen changes
  // once a refresh anyway. Input wakes it at once. A program that falls
  // more than two refreshes behind has its missed expiries coalesce as
  // usual.
  void Wait(std::optional<std::uint64_t> nextDueMs) override {
    PresentIfDue();
    std::uint64_t now = RealMs();
    if (nextDueMs && *nextDueMs <= now) {
      Advance(*nextDueMs + 2 * refreshMs_ < now ? now : *nextDueMs);
      return;
    }
    std::optional<std::uint64_t> until = nextDueMs;
    if (PresentationPending() && (!until || nextPresentMs_ < *until)) until = nextPresentMs_;
    if (until) until = std::max(*until, lastWakeMs_ + refreshMs_);
    const std::optional<std::uint64_t> wait =
        until ? std::optional<std::uint64_t>(*until > now ? *until - now : 0) : std::nullopt;
    if (!driverWaits_) {
      // Its only input comes from other threads (a second start's request
      // among it): the next Poll takes it, so it sleeps at most kIdleWaitMs.
      const std::uint64_t ms = std::min(wait.value_or(kIdleWaitMs), kIdleWaitMs);
      if (ms > 0) sdl_->Delay(static_cast<Uint32>(ms));
    } else {
      // Woken by input, by another thread's event (WakeUp) or the time.
      SDL_Event event;
      const int timeout =
          wait ? static_cast<int>(std::min<std::uint64_t>(*wait, kLongestWaitMs)) : -1;
      if (sdl_->WaitEventTimeout(&event, timeout) == 1) Handle(event);
      lastPumpMs_ = RealMs();
    }
    lastWakeMs_ = RealMs();
    Advance(nextDueMs ? std::min(lastWakeMs_, *nextDueMs) : lastWakeMs_);
  }

  void Sleep(std::uint32_t ms) override {
    sdl_->Delay(ms);
    Advance(RealMs());
  }

  int ShowMessageBox(const std::string& title, const std::string& text, UINT type) override {
    bool yesNo = (type & 0xF) == MB_YESNO;
    SDL_MessageBoxButtonData yesNoButtons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"}};
    SDL_MessageBoxButtonData okButton[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK,
         "OK"}};
    SDL_MessageBoxData box{};
    box.flags =
        (type & 0xF0) == MB_ICONEXCLAMATION ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
    box.window = window_;
    box.title = title.c_str();
    box.message = text.c_str();
    box.numbuttons = yesNo ? 2 : 1;
    box.buttons = yesNo ? yesNoButtons : okButton;
    int answer = 0;
    if (sdl_->ShowMessageBox(&box, &answer) != 0 || answer <= 0) {
      std::fprintf(stderr, "swirlywoo2: message box \"%s\" \"%s\" could not be shown\n",
                   title.c_str(), text.c_str());
      answer = yesNo ? IDNO : IDOK;
    }
    // The box ran its own loop: whatever the window missed is shown again.
    whole_ = true;
    return answer;
  }

  void FramebufferChanged(const Region& painted) override {
    pending_.Add(painted);
    if (pending_.Rects().size() > kMaxPresentedRects) pending_ = Region(pending_.Bounds());
  }

  void ScreenResized() override {
    if (window_ == nullptr) return;
    const CoreState& s = State();
    sdl_->SetWindowSize(window_, s.screenWidth * zoom_, s.screenHeight * zoom_);
    whole_ = true;
  }

  void WakeUp() override {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    sdl_->PushEvent(&wake);
  }

  void BringToFront() override {
    if (window_ == nullptr) return;
    sdl_->RestoreWindow(window_);
    sdl_->RaiseWindow(window_);
  }

  void WindowCreated(const Window& w) override {
    const CoreState& s = State();
    if (window_ == nullptr) {
      window_ = sdl_->CreateWindow(ToUtf8(w.title).c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, s.screenWidth * zoom_,
                                   s.screenHeight * zoom_, SDL_WINDOW_RESIZABLE);
      if (window_ == nullptr) {
        std::fprintf(stderr, "swirlywoo2: cannot open a window: %s\n", sdl_->GetError());
        return;
      }
    } else {
      sdl_->SetWindowTitle(window_, ToUtf8(w.title).c_str());
      sdl_->ShowWindow(window_);
    }
    SetIcon(w.icon);
    whole_ = true;
  }

  void WindowDestroyed() override {
    if (window_ != nullptr) sdl_->HideWindow(window_);
  }

 private:
  std::uint64_t RealMs() const {
    return (sdl_->GetPerformanceCounter() - start_) * 1000 / frequency_;
  }
  void Advance(std::uint64_t ms) { clockMs_ = std::max(clockMs_, ms); }

  void SetIcon(const Icon* icon) {
    if (icon == nullptr || icon->png == nullptr) return;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, icon->png, icon->size)) return;
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
      png_image_free(&image);
      return;
    }
    SDL_Surface* surface = sdl_->CreateRGBSurfaceWithFormatFrom(
        rgba.data(), static_cast<int>(image.width), static_cast<int>(image.height), 32,
        static_cast<int>(image.width * 4), SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    sdl_->SetWindowIcon(window_, surface);
    sdl_->FreeSurface(surface);
  }

  bool PresentationPending() const { return whole_ || !pending_.Empty(); }

  // Copies what was painted since the last presentation into the window's
  // framebuffer, scaled by the largest whole factor that fits and centred,
  // and shows those parts; the whole window after it was exposed, resized
  // or covered by a box.
  void PresentIfDue() {
    if (!PresentationPending() || window_ == nullptr) return;
    std::uint64_t now = RealMs();
    if (now < nextPresentMs_) return;
    SDL_Surface* target = sdl_->GetWindowSurface(window_);
    if (target == nullptr) {
      if (!surfaceFailed_) {
        surfaceFailed_ = true;
        std::fprintf(stderr, "swirlywoo2: cannot draw into the window: %s\n", sdl_->GetError());
      }
      return;
    }
    surfaceFailed_ = false;
    Bitmap& fb = *State().framebuffer;
    SDL_Surface* source = sdl_->CreateRGBSurfaceWithFormatFrom(
        fb.pixels.data(), fb.width, fb.height, 32, fb.width * 4, SDL_PIXELFORMAT_RGB888);
    if (source == nullptr) return;
    const auto [scale, left, top] = Placement(target->w, target->h);
    const RECT screen{0, 0, fb.width, fb.height};
    std::vector<RECT> parts;
    if (whole_) {
      if (target->w != fb.width * scale || target->h != fb.height * scale) {
        sdl_->FillRect(target, nullptr, sdl_->MapRGB(target->format, 0, 0, 0));  // the borders
      }
      parts.push_back(screen);
    } else {
      for (const RECT& r : pending_.Rects()) {
        const RECT part = IntersectRects(r, screen);
        if (!IsEmptyRect(part)) parts.push_back(part);
      }
    }
    // Where the window keeps the screen's own pixel layout the rows are
    // copied as they are: SDL's copy stores past the cache, which costs
    // several times more for the short rows of a presentation.
    const bool asTheyAre = scale == 1 && target->format->format == SDL_PIXELFORMAT_RGB888;
    std::vector<SDL_Rect> shown;
    for (const RECT& r : parts) {
      SDL_Rect from{r.left, r.top, r.right - r.left, r.bottom - r.top};
      SDL_Rect to{left + r.left * scale, top + r.top * scale, from.w * scale, from.h * scale};
      if (asTheyAre) {
        const RECT inside = IntersectRects(RECT{to.x, to.y, to.x + to.w, to.y + to.h},
                                           RECT{0, 0, target->w, target->h});
        if (IsEmptyRect(inside)) continue;
        to = SDL_Rect{inside.left, inside.top, inside.right - inside.left,
                      inside.bottom - inside.top};
        for (int y = 0; y < to.h; ++y) {
          std::memcpy(
              static_cast<std::uint8_t*>(target->pixels) +
                  static_cast<std::ptrdiff_t>(to.y + y) * target->pitch + to.x * 4,
              fb.Bits() + static_cast<std::ptrdiff_t>(to.y - top + y) * fb.width + (to.x - left),
              static_cast<std::size_t>(to.w) * 4);
        }
      } else if (scale == 1) {
        sdl_->UpperBlit(source, &from, target, &to);
      } else {
        sdl_->UpperBlitScaled(source, &from, target, &to);
      }
      shown.push_back(to);
    }
    sdl_->FreeSurface(source);
    if (whole_) {
      sdl_->UpdateWindowSurface(window_);
    } else if (!shown.empty()) {
      sdl_->UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
    }
    whole_ = false;
    pending_.Clear();
    nextPresentMs_ = now + refreshMs_;
    if (presented_) presented_(parts);
  }

  // The screen in a window of that size: the whole factor and the offset
  // of its top left corner, window pixels.
  struct Place {
    int scale, left, top;
  };
  static Place Placement(int windowWidth, int windowHeight) {
    const CoreState& s = State();
    const int scale =
        std::max(1, std::min(windowWidth / s.screenWidth, windowHeight / s.screenHeight));
    return {scale, (windowWidth - s.screenWidth * scale) / 2,
            (windowHeight - s.screenHeight * scale) / 2};
  }

  // A window point in device pixels, on the screen's nearest edge when
  // outside it.
  LPARAM Point(int x, int y) const {
    const CoreState& s = State();
    int width = s.screenWidth * zoom_;
    int height = s.screenHeight * zoom_;
    if (window_ != nullptr) sdl_->GetWindowSize(window_, &width, &height);
    const auto [scale, left, top] = Placement(width, height);
    x = std::clamp((x - left) / scale, 0, s.screenWidth - 1);
    y = std::clamp((y - top) / scale, 0, s.screenHeight - 1);
    return MAKELPARAM(x, y);
  }

  // The handheld has no Ctrl or Shift keys: they only modify, for the
  // accelerators, and letters and digits go down only with Ctrl held.
  static void Key(Window* w, SDL_Keycode key, bool down, bool repeat) {
    WPARAM vk = VirtualKey(key);
    auto& held = State().keyHeld;
    if (vk == VK_CONTROL || vk == kShiftKey) {
      held[vk] = down;
      return;
    }
    bool hardware = vk == VK_UP || vk == VK_DOWN || vk == VK_LEFT || vk == VK_RIGHT ||
                    vk == VK_RETURN || vk == VK_ESCAPE;
    if (vk == 0 || w == nullptr || (down && !hardware && !held[VK_CONTROL])) return;
    if (down) {
      Enqueue(w, WM_KEYDOWN, vk, repeat ? 0x40000001 : 1);
    } else {
      Enqueue(w, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001u));
    }
  }

  void Handle(const SDL_Event& event) {
    Window* w = MainWindow();
    switch (event.type) {
      case SDL_QUIT:
        if (w != nullptr) DestroyWindow(w);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE && w != nullptr) {
          DestroyWindow(w);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && w != nullptr) {
          Enqueue(w, WM_ACTIVATE, WA_ACTIVE, 0);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && w != nullptr) {
          // Their releases go to whichever window has the focus now.
          State().keyHeld[VK_CONTROL] = false;
          State().keyHeld[kShiftKey] = false;
          Enqueue(w, WM_ACTIVATE, WA_INACTIVE, 0);
        } else if (event.window.event == SDL_WINDOWEVENT_SHOWN ||
                   event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                   event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                   event.window.event == SDL_WINDOWEVENT_RESTORED ||
                   event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
          whole_ = true;  // the window lost what it showed: show the screen again
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && w != nullptr) {
          stylusDown_ = true;
          Enqueue(w, WM_LBUTTONDOWN, kStylusHeld, Point(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && w != nullptr && stylusDown_) {
          stylusDown_ = false;
          Enqueue(w, WM_LBUTTONUP, 0, Point(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        // A stylus only moves while it touches the screen.
        if (stylusDown_ && w != nullptr) {
          Enqueue(w, WM_MOUSEMOVE, kStylusHeld, Point(event.motion.x, event.motion.y));
        }
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F5) {
          if (event.key.repeat == 0) TurnScreen();
        } else {
          Key(w, event.key.keysym.sym, true, event.key.repeat != 0);
        }
        break;
      case SDL_KEYUP:
        Key(w, event.key.keysym.sym, false, false);
        break;
      default:
        break;
    }
  }

  const sdl::Functions* sdl_ = nullptr;
  int zoom_;
  std::function<void(const std::vector<RECT>&)> presented_;
  std::uint64_t frequency_ = 1;
  std::uint64_t start_ = 0;
  std::uint64_t refreshMs_ = 16;
  std::uint64_t clockMs_ = 0;        // the device clock
  std::uint64_t lastWakeMs_ = 0;     // real time, ms
  std::uint64_t nextPresentMs_ = 0;  // real time, ms
  std::uint64_t lastPumpMs_ = 0;     // real time, ms: the window system's input last read
  Region pending_;                   // device pixels painted since the last presentation
  bool whole_ = false;               // the whole window is to be shown again
  bool driverWaits_ = true;
  bool surfaceFailed_ = false;  // the window had no framebuffer; said once
  bool stylusDown_ = false;
  SDL_Window* window_ = nullptr;
};

}  // namespace

}  // namespace host::core

namespace host::device {

bool StartWindow(const DeviceOptions& device, const WindowOptions& window, std::string& error) {
  auto backend = std::make_unique<core::SdlBackend>(window);
  if (!backend->Init(error)) {
    Stop();
    return false;
  }
  core::ResetState(device, std::move(backend));
  return true;
}

}  // namespace host::device
