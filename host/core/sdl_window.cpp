// The SDL window device: the device screen in a real window, scaled by an
// integer zoom with nearest sampling; the left mouse button is the stylus.
//
// Timer expiries come from the one message loop on the performance
// counter, which sleeps in SDL_WaitEventTimeout until the next expiry or
// event. The framebuffer is presented at most once per display refresh,
// paced by the clock rather than by vsync: a blocking vsync would stall the
// 2 ms timer for a whole refresh on every frame.
#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "host/core/core_state.h"

namespace host::core {

namespace {

constexpr WPARAM kStylusHeld = 0x0001;  // MK_LBUTTON
constexpr WPARAM kShiftKey = 0x10;
constexpr std::uint64_t kIdleWaitMs = 100;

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
  explicit SdlBackend(int zoom) : zoom_(zoom < 1 ? 1 : zoom) {}

  ~SdlBackend() override {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool Init(std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The window system's own framebuffer, not one behind a GL context (the
    // environment may still choose otherwise).
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("cannot open the display: ") + SDL_GetError();
      return false;
    }
    frequency_ = SDL_GetPerformanceFrequency();
    start_ = SDL_GetPerformanceCounter();
    SDL_DisplayMode mode;
    int rate = SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.refresh_rate : 0;
    refreshMs_ = static_cast<std::uint64_t>(1000 / (rate > 0 ? rate : 60));
    return true;
  }

  std::uint64_t NowMs() override {
    return (SDL_GetPerformanceCounter() - start_) * 1000 / frequency_;
  }

  void Poll() override {
    // Pumping the window system costs more than a 2 ms tick can spare when
    // done on every message; input waits at most one millisecond.
    std::uint64_t now = NowMs();
    if (now != lastPumpMs_) {
      lastPumpMs_ = now;
      SDL_PumpEvents();
    }
    // One event at a time, each once the program has taken the messages of
    // the one before: a turn or a close then comes in its place among them.
    SDL_Event event;
    while (State().queue.empty() &&
           SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
      Handle(event);
    }
    PresentIfDue();
  }

  void Wait(std::optional<std::uint64_t> nextDueMs) override {
    PresentIfDue();
    std::uint64_t now = NowMs();
    std::optional<std::uint64_t> until = nextDueMs;
    if (dirty_ && (!until || nextPresentMs_ < *until)) until = nextPresentMs_;
    // Never longer than kIdleWaitMs: a second start's request to come to the
    // front arrives on a socket, which the message loop polls.
    std::uint64_t wait = until ? (*until > now ? *until - now : 0) : kIdleWaitMs;
    SDL_Event event;
    int got = SDL_WaitEventTimeout(&event, static_cast<int>(std::min(wait, kIdleWaitMs)));
    if (got == 1) Handle(event);
  }

  void Sleep(std::uint32_t ms) override { SDL_Delay(ms); }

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
    if (SDL_ShowMessageBox(&box, &answer) != 0 || answer <= 0) {
      std::fprintf(stderr, "swirlywoo2: message box \"%s\" \"%s\" could not be shown\n",
                   title.c_str(), text.c_str());
      answer = yesNo ? IDNO : IDOK;
    }
    // The box ran its own loop: whatever the window missed is shown again.
    dirty_ = true;
    return answer;
  }

  void FramebufferChanged() override { dirty_ = true; }

  void ScreenResized() override {
    if (window_ == nullptr) return;
    const CoreState& s = State();
    SDL_SetWindowSize(window_, s.screenWidth * zoom_, s.screenHeight * zoom_);
    SDL_RenderSetLogicalSize(renderer_, s.screenWidth, s.screenHeight);
    MakeTexture();
    dirty_ = true;
  }

  void BringToFront() override {
    if (window_ == nullptr) return;
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
  }

  void WindowCreated(const Window& w) override {
    const CoreState& s = State();
    if (window_ == nullptr) {
      window_ =
          SDL_CreateWindow(ToUtf8(w.title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                           s.screenWidth * zoom_, s.screenHeight * zoom_, SDL_WINDOW_RESIZABLE);
      if (window_ == nullptr) {
        std::fprintf(stderr, "swirlywoo2: cannot open a window: %s\n", SDL_GetError());
        return;
      }
      // A small picture with nearest scaling: the software renderer does it
      // for less than a GL context costs (a fifth of a core where GL itself
      // runs in software).
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
      if (renderer_ == nullptr) {
        std::fprintf(stderr, "swirlywoo2: cannot draw into the window: %s\n", SDL_GetError());
        return;
      }
      SDL_RenderSetLogicalSize(renderer_, s.screenWidth, s.screenHeight);
      SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
      MakeTexture();
    } else {
      SDL_SetWindowTitle(window_, ToUtf8(w.title).c_str());
      SDL_ShowWindow(window_);
    }
    SetIcon(w.icon);
    dirty_ = true;
  }

  void WindowDestroyed() override {
    if (window_ != nullptr) SDL_HideWindow(window_);
  }

 private:
  void MakeTexture() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    const CoreState& s = State();
    // 0x00RRGGBB pixels, as the framebuffer holds them.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 s.screenWidth, s.screenHeight);
  }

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
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        rgba.data(), static_cast<int>(image.width), static_cast<int>(image.height), 32,
        static_cast<int>(image.width * 4), SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
  }

  void PresentIfDue() {
    if (!dirty_ || texture_ == nullptr) return;
    std::uint64_t now = NowMs();
    if (now < nextPresentMs_) return;
    const Bitmap& fb = *State().framebuffer;
    SDL_UpdateTexture(texture_, nullptr, fb.pixels.data(), fb.width * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    dirty_ = false;
    nextPresentMs_ = now + refreshMs_;
  }

  LPARAM Point(int x, int y) const {
    const CoreState& s = State();
    x = std::clamp(x, 0, s.screenWidth - 1);
    y = std::clamp(y, 0, s.screenHeight - 1);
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
        } else {
          dirty_ = true;  // exposed, resized, restored: show the screen again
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

  int zoom_;
  std::uint64_t frequency_ = 1;
  std::uint64_t start_ = 0;
  std::uint64_t refreshMs_ = 16;
  std::uint64_t nextPresentMs_ = 0;
  std::uint64_t lastPumpMs_ = ~std::uint64_t{0};
  bool dirty_ = false;
  bool stylusDown_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

}  // namespace

}  // namespace host::core

namespace host::device {

bool StartWindow(const DeviceOptions& device, const WindowOptions& window, std::string& error) {
  auto backend = std::make_unique<core::SdlBackend>(window.zoom);
  if (!backend->Init(error)) {
    Stop();
    return false;
  }
  core::ResetState(device, std::move(backend));
  return true;
}

}  // namespace host::device
