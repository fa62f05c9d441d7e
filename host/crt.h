// The handheld's C library calls the game relies on: its random number
// generator, the tick count, a pause and "%d" formatting into UTF-16.
#pragma once

#include "host/types.h"

namespace host {

// The handheld's generator: seed = seed * 214013 + 2531011, result
// (seed >> 16) & 0x7FFF, so 0..RandRange - 1 whatever the C library's
// RAND_MAX. The game's rand() * k / RandRange depends on it.
inline constexpr int RandRange = 32768;

// Call them as host::srand and host::rand: where the C library's ::rand is
// visible as well, an unqualified call is ambiguous.
void srand(unsigned int seed);
int rand();

// Milliseconds since the device started (virtual on the headless device).
DWORD GetTickCount();
void Sleep(DWORD milliseconds);

// Formats "%d" (the only conversion the game uses) and "%s" for UTF-16
// strings; returns the number of characters written, without the
// terminator. The buffer must hold the result; output stops at 1024 units.
int wsprintfW(LPWSTR buffer, LPCWSTR format, ...);

}  // namespace host
