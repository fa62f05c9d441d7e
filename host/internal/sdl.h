// SDL as the devices use it, loaded when one first needs it: a headless run
// never loads SDL, nor the window-system and sound libraries it brings in
// (loading those costs more than the rest of a headless start-up).
#pragma once

#include <SDL.h>

#include <string>

// Every SDL function the layer calls; SDL_BlitSurface and SDL_BlitScaled
// are SDL's names for UpperBlit and UpperBlitScaled.
// clang-format off
#define SWIRLY_SDL_FUNCTIONS(F)                                                         \
  F(CloseAudioDevice) F(CreateRGBSurfaceWithFormatFrom) F(CreateWindow) F(Delay)        \
  F(DestroyWindow) F(FillRect) F(FreeSurface) F(GetCurrentVideoDriver)                  \
  F(GetDesktopDisplayMode) F(GetError) F(GetPerformanceCounter)                         \
  F(GetPerformanceFrequency) F(GetWindowSize) F(GetWindowSurface) F(HideWindow)         \
  F(InitSubSystem) F(MapRGB) F(OpenAudioDevice) F(PauseAudioDevice) F(PeepEvents)       \
  F(PumpEvents) F(PushEvent) F(QuitSubSystem) F(RaiseWindow) F(RestoreWindow)           \
  F(SetHintWithPriority) F(SetWindowIcon) F(SetWindowSize) F(SetWindowTitle)            \
  F(ShowMessageBox) F(ShowWindow) F(UpdateWindowSurface) F(UpdateWindowSurfaceRects)    \
  F(UpperBlit) F(UpperBlitScaled) F(WaitEventTimeout)
// clang-format on

namespace host::sdl {

struct Functions {
#define SWIRLY_SDL_MEMBER(name) decltype(&SDL_##name) name = nullptr;
  SWIRLY_SDL_FUNCTIONS(SWIRLY_SDL_MEMBER)
#undef SWIRLY_SDL_MEMBER
};

// SDL's functions, loading the library on the first call; nullptr with the
// reason in error when it cannot be loaded.
const Functions* Load(std::string& error);

}  // namespace host::sdl
