// Starting and stopping the device the program runs on: the headless
// device (virtual clock, device script, screenshots) or the SDL window.
//
// Used by the launcher and by the whole-program test fixture, never by the
// game. One device runs at a time; Start* forgets every window, timer,
// queued message and loaded table of a previous run, and Stop ends it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/internal/objects.h"
#include "host/types.h"

namespace host {

// The program's module: its resources are the installed resource table.
struct ModuleInstance {};

}  // namespace host

namespace host::device {

struct DeviceOptions {
  int screenWidth = 480;  // device pixels
  int screenHeight = 640;
  std::uint32_t tickMs = 0;        // timers expire no faster than every tickMs ms; 0: as asked
  std::uint32_t startTick = 1000;  // GetTickCount at start (ms)
  std::string instanceFolder;      // single-instance sockets; empty: DefaultInstanceFolder()
};

struct HeadlessOptions {
  // The device script, one command a line; nullopt when it has ended. It is
  // called on the program's thread whenever the program waits for input.
  std::function<std::optional<std::string>()> nextLine;
  // One line per executed command and message box; default: stderr.
  std::function<void(const std::string&)> log;
  // Told how many ms the virtual clock moved, each time it moves.
  std::function<void(std::uint32_t)> clockAdvanced;
};

struct WindowOptions {
  int zoom = 1;  // window pixels per device pixel
  // Told after each presentation, with the parts of the screen it showed
  // (device pixels); for tests and benchmarks.
  std::function<void(const std::vector<RECT>&)> presented;
};

void StartHeadless(const DeviceOptions& device, HeadlessOptions headless);
// Opens the display; false with a one-line reason when it cannot.
bool StartWindow(const DeviceOptions& device, const WindowOptions& window, std::string& error);
void Stop();

HINSTANCE ProgramInstance();

// The device screen's pixels as last painted.
const Bitmap& Framebuffer();

// Timer expiries delivered since the device started (the timer's pace, for
// benchmarks).
std::uint64_t TimerExpiries();

// PNG bytes of a picture (8-bit RGB); the same picture gives the same bytes.
std::vector<std::uint8_t> EncodePng(const Bitmap& picture);
bool WritePng(const Bitmap& picture, const std::string& path);

// XDG_RUNTIME_DIR, or a private folder under /tmp for this user.
std::string DefaultInstanceFolder();

inline constexpr std::uintmax_t kMaxScriptBytes = 64u << 20;

// Reads a device script file line by line (a pipe works too); nullopt when
// the file cannot be opened, is a folder or is over kMaxScriptBytes. A
// script that grows past kMaxScriptBytes as it is read (a device, a pipe)
// ends there. `tooLong` tells, until the reader is gone, whether the script
// was refused or cut for its size.
std::optional<std::function<std::optional<std::string>()>> ScriptFileReader(const std::string& path,
                                                                            bool& tooLong);

}  // namespace host::device
