// Helpers for the game's whole-program tests: the registry file's text for
// a set-up program, booting the program on it, and repainting its window.
#pragma once

#include <cstdio>
#include <string>

#include "game/game_variables.h"
#include "host/entry.h"
#include "host/window.h"
#include "shell/main_window.h"
#include "tests/support/device_fixture.h"

namespace swirly::test {

// The stored settings and game record as the "GameVariables" value.
inline std::string RegistryTextWith(const GameVariables& stored) {
  std::string text =
      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quorvane\\Glimmerix\\Swirlywoo2]\n"
      "\"GameVariables\"=hex:";
  const auto* bytes = reinterpret_cast<const unsigned char*>(&stored);
  for (std::size_t i = 0; i < sizeof stored; ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    if (i > 0) text += ',';
    text += hex;
  }
  return text + "\n";
}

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
