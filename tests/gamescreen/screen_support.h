// What the game-screen tests share: a registry holding a saved game, the
// places of the game canvas on each supported screen, and reading back the
// bank's pictures to compare the screen with them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/types.h"
#include "platform/bitmap_bank.h"
#include "records/game_variables.h"
#include "tests/support/device_fixture.h"
#include "tests/support/game_program.h"

namespace gamescreen_test {

// A set-up program with a game of `mode` in progress: a few resting balls
// (one lettered), one ball over an empty cell, every heat band on the top
// pipes, some word positions lit, a half-full reserve.
GameVariables SavedGame(std::int32_t mode);

// Where the game canvas lands on one screen size (design units).
struct Screen {
  int width, height;  // device pixels
  std::int32_t layout;
  std::int32_t f;                  // design-to-device factor
  std::int32_t offsetX, offsetY;   // centring offsets
  std::int32_t canvasX, canvasUp;  // the canvas is shown this far right and up
  const char* name;
};

// Every supported size, the taller and wider ones included.
extern const Screen kScreens[11];

// The screen pixel of canvas point (x, y) in device pixels, plus (dx, dy)
// device pixels.
int CanvasPixelX(const Screen& s, std::int32_t x, int dx = 0);
int CanvasPixelY(const Screen& s, std::int32_t y, int dy = 0);

// A bank picture's pixels, read back once.
struct Picture {
  int width = 0, height = 0;  // device pixels; 0 x 0 for a null slot
  std::vector<host::COLORREF> pixels;
  host::COLORREF At(int x, int y) const;  // CLR_INVALID outside
};
Picture Read(host::HBITMAP picture);

// Compares a width x height block of `picture` from (sourceX, sourceY)
// with what `shown` gives at (left, top) onward, skipping picture pixels of
// the key colour. Returns the first mismatch as "x,y: shown vs picture", or
// an empty string when everything matches.
using Shown = std::function<host::COLORREF(int, int)>;
std::string Compare(const Shown& shown, int left, int top, const Picture& picture, int sourceX,
                    int sourceY, int width, int height, const Colour* key = nullptr);
Shown OnScreen(const swirly::test::Device& device);
Shown InContext(host::HDC dc);

// The colour is within `tolerance` of (red, green, blue) in every channel.
bool Near(host::COLORREF colour, int red, int green, int blue, int tolerance);

}  // namespace gamescreen_test
