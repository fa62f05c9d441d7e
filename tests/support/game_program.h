// Helpers for the game's whole-program tests: booting the program on the
// registry file of a set-up program, and repainting its window.
#pragma once

#include "host/entry.h"
#include "host/window.h"
#include "records/game_variables.h"
#include "shell/main_window.h"
#include "tests/support/device_fixture.h"
#include "tests/support/registry_text.h"

namespace swirly::test {

// The program's entry at a screen size (device pixels) on a registry file
// that holds `stored`.
inline BootOptions BootOn(const GameVariables& stored, int width = 240, int height = 320) {
  BootOptions options;
  options.entry = WinMain;
  options.width = width;
  options.height = height;
  options.registryText = RegistryTextWith(stored);
  return options;
}

inline host::HWND GameWindow() { return host::FindWindowW(mainWindowName, mainWindowName); }

// One paint of the whole window, as a handler's full repaint does.
inline void RepaintWholeWindow() {
  host::InvalidateRect(GameWindow(), nullptr, host::FALSE);
  host::UpdateWindow(GameWindow());
}

}  // namespace swirly::test
