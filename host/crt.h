// The handheld's C library calls the game relies on: its random number
// generator, the tick count, a pause and "%d" formatting into UTF-16.
#pragma once

#include <cstdlib>

#include "host/types.h"

// The C library's macro of the same name would turn the constant below into
// a number; the handheld's value is the one that holds here.
#undef RAND_MAX

namespace host {

inline constexpr int RAND_MAX = 32767;

// The handheld's generator: seed = seed * 214013 + 2531011, result
// (seed >> 16) & 0x7FFF. The game's rand() * k / 32768 depends on it.
// Call them as host::srand and host::rand: the C library's ::rand is
// visible as well, so an unqualified call is ambiguous.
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
