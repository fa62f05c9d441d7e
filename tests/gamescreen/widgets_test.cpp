// The game screen's requests and widgets on a running program: the PANIC
// clock, the reserve tube, the board renderer and grey-out, the chrome
// repaint, the painter's one-pass requests and the surfaces' life.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/game_variables.h"
#include "game/play_state.h"
#include "gamescreen/board.h"
#include "gamescreen/game_screen.h"
#include "gamescreen/surfaces.h"
#include "host/gdi.h"
#include "host/window.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/settings.h"
#include "shell/layers.h"
#include "shell/main_window.h"
#include "tests/gamescreen/screen_support.h"
#include "ui/ui_state.h"

using namespace host;
using namespace gamescreen_test;
using swirly::test::GameWindow;
using swirly::test::RepaintWholeWindow;

namespace {

int CountNear(const swirly::test::Device& device, int left, int top, int right, int bottom, int red,
              int green, int blue) {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) count += Near(device.Pixel(x, y), red, green, blue, 24);
  }
  return count;
}

TEST(PanicClock, CountsDownOncePer400TicksAndEndsTheGameAtZero) {
  GameVariables saved = SavedGame(GamePanic);
  saved.panicClock = 2;
  saved.paintReserve = 77;
  swirly::test::Device device(swirly::test::BootOn(saved, 240, 320));
  ASSERT_EQ(play.gamePhase, GameRunning);
  const Screen& s = kScreens[0];

  device.Wait(700);  // 350 ticks: the first clock step comes at 401
  EXPECT_EQ(gameVariables.panicClock, 2);
  device.Wait(200);
  EXPECT_EQ(gameVariables.panicClock, 1);
  EXPECT_EQ(play.gamePhase, GameRunning);
  EXPECT_EQ(Compare(OnScreen(device), CanvasPixelX(s, 210), CanvasPixelY(s, 267),
                    Read(timeBoxBitmap), 0, 20, 30, 5),
            "")
      << "the time box is drawn again";
  EXPECT_GT(CountNear(device, 210, 247, 240, 267, 133, 0, 0), 0) << "with the clock's digit";
  device.SaveShot("gamescreen-panic-clock-1");

  device.Wait(800);
  EXPECT_EQ(gameVariables.panicClock, 0);
  EXPECT_EQ(play.timeUp, 1);
  EXPECT_NE(play.gamePhase, GameRunning) << "the clock ends the game";
  device.Wait(3000);
  EXPECT_NE(screen, ScreenGame) << "the game-over sequence hands over";
}

TEST(PanicClock, AStepOutsidePanicIsDroppedAndAClockAtZeroStaysThere) {
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GameEasy), 240, 320));
  play.panicTickPending = 1;
  RepaintWholeWindow();
  EXPECT_EQ(play.panicTickPending, 0);
  EXPECT_EQ(gameVariables.panicClock, 50) << "not PANIC: the clock is left alone";
  EXPECT_EQ(play.timeUp, 0);

  gameVariables.gameMode = GamePanic;
  for (std::int32_t clock : {0, -7}) {
    gameVariables.panicClock = clock;
    play.gamePhase = GameRunning;
    play.timeUp = 0;
    play.panicTickPending = 1;
    RepaintWholeWindow();
    EXPECT_EQ(gameVariables.panicClock, 0) << clock;
    EXPECT_EQ(play.timeUp, 1) << clock;
    EXPECT_EQ(play.gamePhase, GameOver) << clock;
  }
}

// The tube column at x = 6 against the three pictures it is made of.
std::string CompareTube(std::int32_t f, int top, int surfacePicture) {
  const Picture empty = Read(reserveTubeEmptyBitmap);
  const Picture full = Read(reserveTubeFullBitmap);
  const Picture paint = Read(reserveSurfaceBitmaps[surfacePicture]);
  const int x = 6 * f;
  for (int y = 0; y < 116 * f; ++y) {
    // The full picture ends one tube height below the paint top.
    const COLORREF expected = y < top || y >= top + 116 * f ? empty.At(x, y)
                              : y < top + 13 * f            ? paint.At(x, y - top)
                                                            : full.At(x, y - top);
    if (GetPixel(reserveTubeSurface.dc, x, y) != expected) return "row " + std::to_string(y);
  }
  return std::string();
}

// One boot per screen: the surfaces are created once in a program's run.
class ReserveTube : public ::testing::TestWithParam<int> {};

TEST_P(ReserveTube, PaintTopFollowsTheReserve) {
  const std::int32_t f = GetParam();
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GameEasy), 240 * f, 320 * f));
  struct Case {
    std::int32_t reserve;
    int top[3];  // device pixels by f: 1.5 design units per unit, truncated
  };
  const Case cases[] = {{77, {0, 0, 0}},      {76, {0, 1, 3}},   {75, {0, 3, 6}},
                        {0, {0, 115, 231}},   {80, {0, -4, -9}}, {200, {0, -116, -232}},
                        {-900, {0, 116, 232}}};
  for (const Case& c : cases) {
    const int top = c.top[f];
    gameVariables.paintReserve = c.reserve;
    play.reserveSurfaceFrame = 0;
    play.reserveGaugeDirty = 1;
    RepaintWholeWindow();
    EXPECT_EQ(play.reserveGaugeDirty, 0);
    EXPECT_EQ(CompareTube(f, top, 0), "") << "reserve " << c.reserve;
  }
  const int x = 6 * f;
  for (int y = 0; y < 116 * f; ++y) {
    ASSERT_EQ(device.Pixel(220 * f + x, 92 * f + y), GetPixel(reserveTubeSurface.dc, x, y))
        << "the tube reaches the screen at (220, 92), row " << y;
  }
}

TEST_P(ReserveTube, SurfacePictureAlternatesEveryFourRedraws) {
  const std::int32_t f = GetParam();
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GameEasy), 240 * f, 320 * f));
  gameVariables.paintReserve = 40;
  const int top = (77 - 40) * 3 * f / 2;
  const int expected[9] = {0, 0, 0, 0, 1, 1, 1, 1, 0};
  play.reserveSurfaceFrame = 0;
  for (int redraw = 0; redraw < 9; ++redraw) {
    play.reserveGaugeDirty = 1;
    RepaintWholeWindow();
    EXPECT_EQ(CompareTube(f, top, expected[redraw]), "") << "redraw " << redraw;
  }
}

INSTANTIATE_TEST_SUITE_P(BothSets, ReserveTube, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return param.param == 1 ? std::string("Normal") : std::string("Double");
                         });

TEST(BoardRenderer, DrawsTheRestingBallsAndEveryCoin) {
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GameEasy), 480, 640));
  GameVariables& v = gameVariables;
  for (std::int32_t& colour : v.boardColours) colour = 0;
  for (std::int32_t& letter : v.boardLetters) letter = 0;
  struct Case {
    std::int32_t cell, colour, letter;
    bool ballShown;
  };
  // Each case stands in its own column; the row below decides support.
  const Case cases[] = {
      {30, BallRed, 0, true},     // bottom row
      {25, BallRed, 0, false},    // over the empty cell 31
      {32, BallBlack, 0, true},   // the grey picture
      {26, BallYellow, 2, true},  // over cell 32
      {33, 0, 4, false},          // a coin alone on an empty cell
      {28, BallBlue, 6, false},   // unsupported ball: coin only
      {35, 9, 0, false},          // no such colour
      {29, BallGreen, 9, true},   // rests on the odd colour below; no such letter
  };
  for (const Case& c : cases) {
    v.boardColours[c.cell] = c.colour;
    v.boardLetters[c.cell] = c.letter;
  }
  // A stale cursor frame is wiped by the redraw.
  gameVariables.useKeys = 0;
  play.boardRedrawRequest = 1;
  RepaintWholeWindow();
  EXPECT_EQ(play.boardRedrawRequest, 0);
  const Picture empty = Read(emptyCellBitmap);
  for (const Case& c : cases) {
    const int left = (18 + 30 * (c.cell % 6)) * 2;
    const int top = (18 + 30 * (c.cell / 6)) * 2;
    const Picture ball = c.ballShown ? Read(ballBitmaps[2 * (c.colour - 1)]) : Picture{};
    const Picture coin =
        c.letter >= 1 && c.letter <= 7 ? Read(letterCoinBitmaps[c.letter]) : Picture{};
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 60; ++x) {
        COLORREF expected = empty.At(x, y);
        if (ball.width > 0 && ball.At(x, y) != RGB(0, 0, 0)) expected = ball.At(x, y);
        if (coin.width > 0 && coin.At(x, y) != RGB(255, 204, 255)) expected = coin.At(x, y);
        ASSERT_EQ(GetPixel(fieldSurface.dc, left + x, top + y), expected)
            << "cell " << c.cell << " at " << x << "," << y;
      }
    }
  }
}

TEST(BoardGreyOut, MiddleRowsBecomeGreyBallsOnEmptyTilesAndTheRecordsStay) {
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GameEasy), 240, 320));
  const GameVariables before = gameVariables;
  // A label across the middle rows and the top row.
  FillColourRect(fieldSurface.dc, 1, 2, 3, 0, 0, 216, 216);

  GreyOutBoardCells(fieldSurface.dc, fieldSurface.dc, tileSurface.dc);
  const Picture grey = Read(ballBitmaps[12]);
  const Picture empty = Read(emptyCellBitmap);
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 6; ++column) {
      const int left = 18 + 30 * column;
      const int top = 18 + 30 * row;
      for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
          const bool ball = grey.At(x, y) != RGB(0, 0, 0);
          const COLORREF under = row == 2 || row == 3 ? empty.At(x, y) : RGB(1, 2, 3);
          ASSERT_EQ(GetPixel(fieldSurface.dc, left + x, top + y), ball ? grey.At(x, y) : under)
              << "cell " << row << "," << column << " at " << x << "," << y;
        }
      }
    }
  }
  EXPECT_EQ(
      std::memcmp(before.boardColours, gameVariables.boardColours, sizeof before.boardColours), 0);
  EXPECT_EQ(
      std::memcmp(before.boardLetters, gameVariables.boardLetters, sizeof before.boardLetters), 0);
}

}  // namespace
