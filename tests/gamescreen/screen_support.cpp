/*
 * Builds the saved game that the game-screen tests boot, and checks what the program then draws
 * against the bank's pictures. A test picks a row of the screen table, turns canvas points into
 * device pixels with it, and reads a bitmap into a plain pixel array. The comparison takes its
 * actual pixels through a callable, so the same loop serves the device's screen and a memory
 * context.
 */
#include "tests/gamescreen/screen_support.h"

#include <cstdio>

#include "host/entry.h"
#include "host/gdi.h"
#include "records/play_state.h"
#include "tests/support/set_up_program.h"

using namespace host;

namespace gamescreen_test {

// Tests pick rows by index, so reordering them changes which screen a test runs on.
const Screen kScreens[11] = {
    {240, 320, 1, 1, 0, 0, 0, 0, "240x320"},   {240, 400, 1, 1, 0, 40, 0, 0, "240x400"},
    {320, 240, 2, 1, 0, 0, 31, 31, "320x240"}, {400, 240, 2, 1, 40, 0, 31, 31, "400x240"},
    {480, 640, 3, 2, 0, 0, 0, 0, "480x640"},   {480, 800, 3, 2, 0, 40, 0, 0, "480x800"},
    {640, 480, 4, 2, 0, 0, 31, 31, "640x480"}, {800, 480, 4, 2, 40, 0, 31, 31, "800x480"},
    {240, 240, 5, 1, 0, 0, 0, 31, "240x240"},  {480, 480, 6, 2, 0, 0, 0, 31, "480x480"},
    {320, 320, 7, 1, 0, 0, 31, 0, "320x320"},
};

GameVariables SavedGame(std::int32_t mode) {
  GameVariables v = swirly::test::SetUpProgram();
  v.soundVolume = 0;
  v.gameMode = mode;
  v.score = 1234;
  v.level = 4;
  v.paintColour = BallGreen;
  v.paintReserve = 40;
  // Bottom row: red, yellow, black, blue (lettered), empty, purple; above
  // the red one an orange ball at rest, and in row 3 a ball over the empty
  // cell of row 4 (falling, so not drawn).
  const std::int32_t bottom[6] = {BallRed, BallYellow, BallBlack, BallBlue, 0, BallPurple};
  // Cells count row by row, six to a row: 30 to 35 are the bottom row, 24 lies above 30, and 19
  // lies above the empty 25.
  for (int c = 0; c < 6; ++c) v.boardColours[30 + c] = bottom[c];
  v.boardLetters[33] = 3;
  v.boardColours[24] = BallOrange;
  v.boardColours[19] = BallGreen;
  v.boardLetters[7] = 5;  // a coin on an empty cell
  const std::int32_t topHeat[7] = {0, 0, 4, 7, 10, 3, 6};
  // Pipes count from 1; entry 0 of `topHeat` only fills the place.
  for (int k = 1; k <= 6; ++k) {
    v.topPipeHeat[k] = topHeat[k];
    v.bottomPipeHeat[k] = k - 1;
    v.leftPipeHeat[k] = 9;
    v.rightPipeHeat[k] = 5;
  }
  const std::int32_t lit[10] = {0, 1, 0, 1, 0, 0, 0, 1, 0, 1};
  for (int p = 0; p < 10; ++p) v.wordSlots[p] = lit[p];
  v.panicClock = 50;
  if (mode == GameHeat) {
    v.hotPipeFlags[2] = 1;
    v.hotPipeFlags[15] = 1;
  }
  v.language = 0;
  return v;
}

int CanvasPixelX(const Screen& s, std::int32_t x, int dx) {
  // `dx` is added after scaling, so it can reach single device pixels: on 800x480, x = 210 gives
  // (210 + 40 + 31) * 2 = 562.
  return (x + s.canvasX + s.offsetX) * s.f + dx;
}
int CanvasPixelY(const Screen& s, std::int32_t y, int dy) {
  // The canvas is shown higher by `canvasUp`, hence the minus: on 480x480, y = 267 gives (267 - 31
  // + 0) * 2 = 472.
  return (y - s.canvasUp + s.offsetY) * s.f + dy;
}

COLORREF Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
  return pixels[static_cast<std::size_t>(y * width + x)];
}

Picture Read(HBITMAP bitmap) {
  Picture picture;
  if (bitmap == nullptr) return picture;
  HDC memory = CreateCompatibleDC(nullptr);
  // The size is found by probing row 0 and column 0 until GetPixel reports a point outside the
  // bitmap.
  HGDIOBJ previous = SelectObject(memory, bitmap);
  while (GetPixel(memory, picture.width, 0) != CLR_INVALID) ++picture.width;
  while (GetPixel(memory, 0, picture.height) != CLR_INVALID) ++picture.height;
  // Row by row, the order `At` indexes.
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(GetPixel(memory, x, y));
  }
  SelectObject(memory, previous);
  DeleteDC(memory);
  return picture;
}

std::string Compare(const Shown& shown, int left, int top, const Picture& picture, int sourceX,
                    int sourceY, int width, int height, const Colour* key) {
  // A null slot must fail here, since an empty result means a match.
  if (picture.width == 0) return "no picture in the slot";
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF expected = picture.At(sourceX + x, sourceY + y);
      if (expected == CLR_INVALID) return "outside the picture";
      // Key pixels let any screen colour pass.
      if (key != nullptr && expected == RGB(key->red, key->green, key->blue)) continue;
      const COLORREF actual = shown(left + x, top + y);
      if (actual != expected) {
        char text[96];
        // x and y count from the block's corner. Colours print as blue, green, red, so pure red
        // reads 0000ff.
        std::snprintf(text, sizeof text, "%d,%d: %06x vs %06x", x, y, static_cast<unsigned>(actual),
                      static_cast<unsigned>(expected));
        return text;
      }
    }
  }
  return std::string();
}

Shown OnScreen(const swirly::test::Device& device) {
  // Holds a reference: the device must outlive the returned callable.
  return [&device](int x, int y) { return device.Pixel(x, y); };
}

Shown InContext(HDC dc) {
  return [dc](int x, int y) { return GetPixel(dc, x, y); };
}

bool Near(COLORREF colour, int red, int green, int blue, int tolerance) {
  auto close = [&](int shift, int value) {
    const int channel = static_cast<int>((colour >> shift) & 0xFF);
    return channel >= value - tolerance && channel <= value + tolerance;
  };
  // CLR_INVALID has all bits set and would otherwise pass for white.
  return colour != CLR_INVALID && close(0, red) && close(8, green) && close(16, blue);
}

}  // namespace gamescreen_test
