// A tiny program for the window-system tests: one window whose procedure
// records what it receives and runs per-test hooks, a message loop, and a
// headless device fed from a list of script lines.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/core/device.h"
#include "host/crt.h"
#include "host/window.h"

namespace harness {

struct Received {
  host::UINT message;
  host::WPARAM wParam;
  host::LPARAM lParam;
  host::DWORD tick;  // GetTickCount when it arrived
};

inline std::vector<Received> received;
inline std::vector<std::string> deviceLog;
inline std::function<void(host::HWND, host::UINT, host::WPARAM, host::LPARAM)> onMessage;
inline std::function<void(host::HWND, const host::PAINTSTRUCT&)> onPaint;

inline host::LRESULT Procedure(host::HWND w, host::UINT m, host::WPARAM wp, host::LPARAM lp) {
  received.push_back({m, wp, lp, host::GetTickCount()});
  if (onMessage) onMessage(w, m, wp, lp);
  if (m == host::WM_PAINT) {
    host::PAINTSTRUCT paint;
    host::BeginPaint(w, &paint);
    if (onPaint) onPaint(w, paint);
    host::EndPaint(w, &paint);
    return 0;
  }
  return host::DefWindowProcW(w, m, wp, lp);
}

// Starts a headless device of the given size that runs these lines.
inline void Boot(std::vector<std::string> lines, int width = 240, int height = 320,
                 std::uint32_t tickMs = 0) {
  received.clear();
  deviceLog.clear();
  onMessage = nullptr;
  onPaint = nullptr;
  auto script = std::make_shared<std::deque<std::string>>(lines.begin(), lines.end());
  host::device::DeviceOptions device;
  device.screenWidth = width;
  device.screenHeight = height;
  device.tickMs = tickMs;
  device.instanceFolder = "/nonexistent-folder-of-the-tests";
  host::device::HeadlessOptions headless;
  headless.nextLine = [script]() -> std::optional<std::string> {
    if (script->empty()) return std::nullopt;
    std::string line = script->front();
    script->pop_front();
    return line;
  };
  headless.log = [](const std::string& line) { deviceLog.push_back(line); };
  host::device::StartHeadless(device, std::move(headless));
}

inline host::HWND MakeWindow(host::DWORD style = host::WS_VISIBLE) {
  host::WNDCLASSW cls;
  cls.lpfnWndProc = Procedure;
  cls.lpszClassName = u"TestWindow";
  host::RegisterClassW(&cls);
  return host::CreateWindowExW(0, u"TestWindow", u"Test", style, host::CW_USEDEFAULT,
                               host::CW_USEDEFAULT, host::CW_USEDEFAULT, host::CW_USEDEFAULT,
                               nullptr, nullptr, host::device::ProgramInstance(), nullptr);
}

// Runs the message loop to the quit message; returns its code.
inline int Loop(host::HACCEL accelerators = nullptr) {
  host::MSG msg;
  while (host::GetMessageW(&msg, nullptr, 0, 0)) {
    if (accelerators != nullptr && host::TranslateAcceleratorW(msg.hwnd, accelerators, &msg)) {
      continue;
    }
    host::TranslateMessage(&msg);
    host::DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

inline int Count(host::UINT message) {
  int n = 0;
  for (const Received& r : received) n += r.message == message ? 1 : 0;
  return n;
}

inline std::vector<host::UINT> Messages() {
  std::vector<host::UINT> out;
  for (const Received& r : received) out.push_back(r.message);
  return out;
}

}  // namespace harness
