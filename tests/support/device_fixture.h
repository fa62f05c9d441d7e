// The whole-program test fixture: boots a program's entry on the headless
// device, in this process, and drives it one device-script command at a
// time. (Fill BootOptions field by field: designated initialisers that
// leave fields out trip -Wmissing-field-initializers.)
//
// The program runs on its own thread, but only while the test waits inside
// the constructor, Run, Wait or End; each of those returns once the program
// has finished the command and waits for the next one (or has ended). In
// between, the test may read and write program-wide state, the framebuffer
// and the registry file freely. Every boot gets a fresh temporary folder
// holding the registry file and the single-instance sockets, and the sound
// as a fresh process has it.
//
//   swirly::test::Device device(WinMain, 240, 320);
//   device.Run("tap 120 160");
//   device.Wait(1000);                      // 1 s of virtual time
//   EXPECT_EQ(device.Pixel(10, 10), host::RGB(0, 0, 0));
//   EXPECT_EQ(device.End(), 0);             // the script's end: quit
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/resource.h"
#include "host/types.h"

namespace swirly::test {

using EntryFunction = int (*)(host::HINSTANCE, host::HINSTANCE, host::LPWSTR, int);

struct BootOptions {
  EntryFunction entry = nullptr;  // WinMain, or a test's own program
  int width = 480;                // device screen, device pixels
  int height = 640;
  std::uint32_t startTick = 1000;  // GetTickCount at start, ms
  std::uint32_t tickMs = 0;        // as --tick-ms; 0: timers as asked
  // The registry file's text before start; nullopt: no file yet.
  std::optional<std::string> registryText;
  // The resource table; nullopt: the program's own.
  std::optional<std::span<const host::ResourceEntry>> resources;
};

class Device {
 public:
  // Starts the entry and returns when it first waits for input (or ended).
  explicit Device(const BootOptions& options);
  Device(EntryFunction entry, int width, int height);
  // Ends the program (as End) if it still runs, and removes the folder.
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // Runs one device-script line (for example "tap 10 20", "key return",
  // "answer yes"); false when the program has ended.
  bool Run(std::string_view line);
  // Advances the virtual clock by ms, delivering every timer expiry.
  bool Wait(std::uint32_t ms);
  // Ends the script, so the quit message is posted, and returns the entry's
  // result once it has returned.
  int End();
  bool Running() const;

  // The framebuffer pixel (device pixels) as a colour; CLR_INVALID outside.
  // After the end, the picture the program left.
  host::COLORREF Pixel(int x, int y) const;
  // Saves the framebuffer as <build folder>/test-shots/<name>.png; returns
  // the path, or an empty string when it cannot be written.
  std::string SaveShot(const std::string& name) const;

  const std::string& RegistryPath() const;
  // The registry file's text; empty when there is no file.
  std::string RegistryText() const;
  // The device's lines (commands and message boxes), in order.
  std::vector<std::string> Log() const;

 private:
  struct Shared;
  std::unique_ptr<Shared> shared_;
};

}  // namespace swirly::test
