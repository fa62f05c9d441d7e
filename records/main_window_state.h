// The main window's program-wide values: its timer, and the instance and
// input state the window procedure keeps.
#pragma once

#include <cstdint>

#include "host/types.h"

// The one timer: the game tick while a game runs, the mode-help slides
// while they show.
inline constexpr std::uintptr_t MainTimerId = 1324;
inline constexpr host::UINT GameTickMs = 2;

extern host::HINSTANCE appInstance;
extern std::uint8_t windowInactive;  // lost activation and not re-activated yet
extern std::uint8_t keyDownLatch;    // a key-down was passed on; waiting for a key-up
