// swirly_window_floor: the least any start-up of a window costs, as a
// process of its own: SDL sets up its video, opens one 480x640 window and
// shows one frame of the window's own framebuffer, as the program's SDL
// window device does. It ends there, as the start-up probe does.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "swirly_window_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        480, 640, SDL_WINDOW_RESIZABLE);
  SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (surface == nullptr || SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0)) ||
      SDL_UpdateWindowSurface(window) != 0) {
    std::fprintf(stderr, "swirly_window_floor: %s\n", SDL_GetError());
    return 1;
  }
  std::fflush(stdout);
  std::_Exit(0);
}
