/*
 * Loads the SDL library at run time and fills one table of its functions on the first call. Later
 * calls return the same table, or the same error text, without trying again.
 */
#include <dlfcn.h>

#include "host/internal/sdl.h"

namespace host::sdl {

namespace {

constexpr const char* kLibrary = "libSDL2-2.0.so.0";

}  // namespace

const Functions* Load(std::string& error) {
  static Functions functions;
  static bool loaded = false;
  static std::string failure;
  // A non-empty failure text means the attempt was already made, so a failed load is not repeated.
  if (!loaded && failure.empty()) {
    // Kept loaded to the process end: SDL's own threads may still run.
    void* library = dlopen(kLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
      const char* reason = dlerror();
      failure = std::string("cannot load ") + kLibrary + ": " + (reason != nullptr ? reason : "");
    }
// Expands once for each function in SWIRLY_SDL_FUNCTIONS. After the first failure the remaining
// lookups are skipped, which also keeps a null handle from dlopen away from dlsym.
#define SWIRLY_SDL_RESOLVE(name)                                                            \
  if (failure.empty()) {                                                                    \
    functions.name = reinterpret_cast<decltype(&SDL_##name)>(dlsym(library, "SDL_" #name)); \
    if (functions.name == nullptr) failure = std::string(kLibrary) + " lacks SDL_" #name;   \
  }
    SWIRLY_SDL_FUNCTIONS(SWIRLY_SDL_RESOLVE)
#undef SWIRLY_SDL_RESOLVE
    loaded = failure.empty();
  }
  if (!loaded) {
    error = failure;
    return nullptr;
  }
  return &functions;
}

}  // namespace host::sdl
