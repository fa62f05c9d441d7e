// The window system's program-wide state and the backend seam, shared by
// the files of host/core only.
//
// Times are milliseconds on the device clock since the device started
// (virtual on the headless device, real on the SDL window).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/core/device.h"
#include "host/internal/objects.h"
#include "host/internal/utf.h"
#include "host/resource.h"
#include "host/window.h"

namespace host {

struct Icon {
  const std::uint8_t* png = nullptr;  // PNG bytes in the resource table
  std::size_t size = 0;
};

struct AcceleratorTable {
  std::vector<AcceleratorEntry> entries;
};

struct Timer {
  std::uintptr_t id = 0;
  std::uint32_t periodMs = 0;  // as delivered (at least the device's tick)
  std::uint64_t dueMs = 0;
  TIMERPROC callback = nullptr;
};

struct Window {
  WNDPROC proc = nullptr;
  std::u16string className;
  std::u16string title;
  HICON icon = nullptr;
  RECT rect;  // as last set; the client area is always the device screen
  bool visible = false;
  bool everShown = false;
  bool destroyed = false;
  Region update;  // device pixels
  std::vector<Timer> timers;
};

}  // namespace host

namespace host::core {

// What a device does for the message loop.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual std::uint64_t NowMs() = 0;
  // Nothing is ready: waits for input, or until the clock reaches nextDueMs.
  virtual void Wait(std::optional<std::uint64_t> nextDueMs) = 0;
  // Moves new input into the queue without waiting.
  virtual void Poll() {}
  virtual void Sleep(std::uint32_t ms) = 0;
  virtual int ShowMessageBox(const std::string& title, const std::string& text, UINT type) = 0;
  // A paint ended; painted is the part of its clip that it wrote to.
  virtual void FramebufferChanged(const Region& /*painted*/) {}
  virtual void ScreenResized() {}
  virtual void BringToFront() {}
  // Called from another thread: a Wait in progress returns soon.
  virtual void WakeUp() {}
  // False for a device of its own (the headless one), which neither finds
  // nor is found by another running instance.
  virtual bool SharesInstances() const { return true; }
  virtual void WindowCreated(const Window&) {}
  virtual void WindowDestroyed() {}
};

struct CoreState {
  std::unique_ptr<Backend> backend;
  int screenWidth = 480;  // device pixels
  int screenHeight = 640;
  std::uint32_t tickMs = 0;
  std::uint32_t startTick = 1000;
  std::string instanceFolder;

  std::vector<WNDCLASSW> classes;
  std::vector<std::u16string> classNames;        // kept alive for classes[i].lpszClassName
  std::vector<std::unique_ptr<Window>> windows;  // destroyed ones stay, so stale handles stay safe
  std::unique_ptr<Window> remoteWindow;
  std::deque<MSG> queue;
  bool quitPosted = false;
  int quitCode = 0;
  std::unique_ptr<Bitmap> framebuffer;
  std::vector<std::unique_ptr<DeviceContext>> paintContexts;
  std::vector<std::pair<std::uintptr_t, std::unique_ptr<AcceleratorTable>>> accelerators;
  std::vector<std::pair<std::uintptr_t, std::unique_ptr<Icon>>> icons;
  std::array<bool, 256> keyHeld{};
  std::uint32_t randSeed = 1;
  std::uint64_t timerExpiries = 0;  // WM_TIMER messages handed out
};

CoreState& State();
// Forgets everything of a previous run and installs the backend.
void ResetState(const device::DeviceOptions& options, std::unique_ptr<Backend> backend);

// The live top-level window, or nullptr.
Window* MainWindow();
bool IsLiveWindow(HWND window);
// Queues input or a posted message.
void Enqueue(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Swaps the screen's width and height, as turning the device.
void TurnScreen();
RECT ClientRect();

// Single instance (single_instance.cpp), between the desktop windows of one
// user: listening starts when a window is created and ends when it is
// destroyed; a second start of the same class and title connects and asks
// the first to come to the front. A device that shares no instances never
// listens or connects. A request wakes the device (WakeUp) from the thread
// that watches the socket; PollInstances then brings the window forward.
void ListenForInstances(const Window& window);
void StopListening();
// Closes every socket of the single-instance handshake.
void ForgetInstances();
bool ConnectToInstance(LPCWSTR className, LPCWSTR windowName);
// Sends the request to come to the front; false when it was not delivered.
bool AskInstanceToFront();
void PollInstances();

}  // namespace host::core
