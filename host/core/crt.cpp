// The handheld's C library calls: its generator, the tick count, Sleep and
// wsprintfW.
#include "host/crt.h"

#include <cstdarg>

#include "host/core/core_state.h"

namespace host {

void srand(unsigned int seed) { core::State().randSeed = seed; }

int rand() {
  std::uint32_t& seed = core::State().randSeed;
  // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. From seed 1 the new seed
  // is 2745024, and its bits 16..30 give 41.
  seed = seed * 214013u + 2531011u;
  return static_cast<int>((seed >> 16) & 0x7FFF);
}

DWORD GetTickCount() {
  const core::CoreState& s = core::State();
  std::uint64_t now = s.backend ? s.backend->NowMs() : 0;
  // The sum is cut to 32 bits, so the count wraps to 0 after about 49.7 days. With no backend it
  // stays at `startTick`.
  return static_cast<DWORD>(s.startTick + now);
}

void Sleep(DWORD milliseconds) {
  if (core::State().backend) core::State().backend->Sleep(milliseconds);
}

int wsprintfW(LPWSTR buffer, LPCWSTR format, ...) {
  constexpr int kLimit = 1024;  // units, with the terminator
  if (buffer == nullptr) return 0;
  int n = 0;
  auto put = [&](char16_t c) {
    // Units past the 1023rd are dropped silently, which leaves room for the terminator written at
    // the end.
    if (n < kLimit - 1) buffer[n++] = c;
  };
  va_list args;
  va_start(args, format);
  for (const char16_t* f = format; f != nullptr && *f != 0; ++f) {
    if (*f != u'%') {
      put(*f);
      continue;
    }
    // After a final '%' this reads the terminator, so the sign is written as plain text and the
    // loop ends normally.
    char16_t conversion = f[1];
    if (conversion == u'd') {
      // Widening first lets even the lowest int be negated without overflow.
      long long v = va_arg(args, int);
      char16_t digits[24];
      int count = 0;
      unsigned long long magnitude =
          v < 0 ? static_cast<unsigned long long>(-v) : static_cast<unsigned long long>(v);
      // Digits come out lowest first and are written backwards; do-while makes 0 print one digit.
      do {
        digits[count++] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
      } while (magnitude != 0);
      if (v < 0) put(u'-');
      while (count > 0) put(digits[--count]);
      ++f;
    } else if (conversion == u's') {
      const char16_t* s = va_arg(args, const char16_t*);
      for (; s != nullptr && *s != 0; ++s) put(*s);
      ++f;
    } else if (conversion == u'%') {
      put(u'%');
      ++f;
    } else {
      // Not a conversion this library knows: written as it stands.
      put(u'%');
    }
  }
  va_end(args);
  buffer[n] = 0;
  return n;
}

}  // namespace host
