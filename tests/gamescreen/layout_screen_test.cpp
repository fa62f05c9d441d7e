// A saved game of each resumable mode, resumed on every supported screen:
// the first paint must put the board, mouths, balls, coins, strip, pot,
// badge, boxes, icons, bars and margins where the game canvas places them.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "host/types.h"
#include "platform/bitmap_bank.h"
#include "platform/settings.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "records/screen_layout.h"
#include "tests/gamescreen/screen_support.h"

using namespace host;
using namespace gamescreen_test;

namespace {

std::int32_t Band(std::int32_t heat) { return heat <= 3 ? 1 : heat <= 6 ? 2 : heat <= 9 ? 3 : 4; }

const char* ModeName(std::int32_t mode) {
  switch (mode) {
    case GameEasy:
      return "Easy";
    case GameHard:
      return "Hard";
    case GamePanic:
      return "Panic";
    default:
      return "Heat";
  }
}

// What a cell must show: the empty tile, the resting ball over it, the
// coin over both.
std::string CompareCell(const swirly::test::Device& device, int left, int top, std::int32_t f,
                        std::int32_t colour, bool resting, std::int32_t letter) {
  const Picture empty = Read(emptyCellBitmap);
  const Picture ball =
      colour >= 1 && colour <= 7 && resting ? Read(ballBitmaps[2 * (colour - 1)]) : Picture{};
  const Picture coin = letter >= 1 && letter <= 7 ? Read(letterCoinBitmaps[letter]) : Picture{};
  for (int y = 0; y < 30 * f; ++y) {
    for (int x = 0; x < 30 * f; ++x) {
      COLORREF expected = empty.At(x, y);
      if (ball.width > 0 && ball.At(x, y) != RGB(0, 0, 0)) expected = ball.At(x, y);
      if (coin.width > 0 && coin.At(x, y) != RGB(255, 204, 255)) expected = coin.At(x, y);
      if (device.Pixel(left + x, top + y) != expected) {
        return std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return std::string();
}

class ResumedScreen : public ::testing::TestWithParam<std::tuple<int, std::int32_t>> {};

TEST_P(ResumedScreen, ShowsEveryPartInItsPlace) {
  const Screen& s = kScreens[std::get<0>(GetParam())];
  const std::int32_t mode = std::get<1>(GetParam());
  const GameVariables saved = SavedGame(mode);
  swirly::test::Device device(swirly::test::BootOn(saved, s.width, s.height));
  ASSERT_EQ(layoutMode, s.layout);
  ASSERT_EQ(screen, ScreenGame) << "the saved game is resumed";
  ASSERT_EQ(centreOffsetX, s.offsetX);
  ASSERT_EQ(centreOffsetY, s.offsetY);
  const std::int32_t f = s.f;
  const GameVariables& v = gameVariables;
  device.SaveShot(std::string("gamescreen-") + ModeName(mode) + "-" + s.name);

  const int boardX = CanvasPixelX(s, 0);
  const int boardY = CanvasPixelY(s, 31);
  auto shown = OnScreen(device);

  // The frame's corners.
  const int corner[4][2] = {{0, 0}, {198, 0}, {0, 198}, {198, 198}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Compare(shown, boardX + corner[i][0] * f, boardY + corner[i][1] * f,
                      Read(fieldCornerBitmaps[i]), 0, 0, 18 * f, 18 * f),
              "")
        << "frame corner " << i;
  }

  // Every mouth shows the band of its pipe's heat (HEAT chooses them anew).
  if (mode == GameHeat) {
    int hot = 0;
    for (const auto* heat : {v.topPipeHeat, v.bottomPipeHeat, v.leftPipeHeat, v.rightPipeHeat}) {
      for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(heat[k] == 0 || heat[k] == 10) << "hot pipes are red hot, the others cool";
        hot += heat[k] == 10;
      }
    }
    EXPECT_GT(hot, 0) << "the full build chose the hot pipes";
  } else {
    EXPECT_EQ(v.topPipeHeat[4], saved.topPipeHeat[4]);
  }
  struct Side {
    std::int32_t side;
    const std::int32_t* heat;
    int x0, y0, dx, dy, width, height;
  };
  const Side sides[4] = {{PipeTop, v.topPipeHeat, 18, 0, 30, 0, 30, 18},
                         {PipeLeft, v.leftPipeHeat, 0, 18, 0, 30, 18, 30},
                         {PipeRight, v.rightPipeHeat, 198, 18, 0, 30, 18, 30},
                         {PipeBottom, v.bottomPipeHeat, 18, 198, 30, 0, 30, 18}};
  for (const Side& side : sides) {
    for (int k = 1; k <= 6; ++k) {
      const int x = side.x0 + side.dx * (k - 1);
      const int y = side.y0 + side.dy * (k - 1);
      EXPECT_EQ(Compare(shown, boardX + x * f, boardY + y * f,
                        Read(pipeBitmaps[side.side][Band(side.heat[k])][1]), 0, 0, side.width * f,
                        side.height * f),
                "")
          << "mouth " << k << " of side " << side.side << " at heat " << side.heat[k];
    }
  }

  // Balls at rest with their coins; the ball over an empty cell is falling
  // and not drawn, though its cell's coin is.
  for (int cell = 0; cell < 36; ++cell) {
    const bool resting = cell >= 30 || v.boardColours[cell + 6] != 0;
    EXPECT_EQ(CompareCell(device, boardX + (18 + 30 * (cell % 6)) * f,
                          boardY + (18 + 30 * (cell / 6)) * f, f, v.boardColours[cell], resting,
                          v.boardLetters[cell]),
              "")
        << "cell " << cell;
  }

  // Word strip: positions 2 and 7 share letter 2, 8 and 9 letter 7; each
  // dim or bright by its own slot.
  const int stripX = CanvasPixelX(s, 9);
  const int stripY = CanvasPixelY(s, 247);
  const std::int32_t letters[10] = {0, 1, 2, 3, 4, 5, 6, 2, 7, 7};
  for (int p = 1; p <= 9; ++p) {
    HBITMAP coin =
        v.wordSlots[p] == 1 ? letterCoinBitmaps[letters[p]] : dimLetterCoinBitmaps[letters[p]];
    EXPECT_EQ(Compare(shown, stripX + (13 * (p - 1) + 6) * f, stripY + 6 * f, Read(coin), 12 * f,
                      12 * f, 6 * f, 6 * f, &keyPink),
              "")
        << "word position " << p;
  }

  // Paint pot with the saved colour, level badge of the saved level.
  EXPECT_EQ(v.paintColour, saved.paintColour) << "a resumed game does not roll";
  EXPECT_EQ(Compare(shown, CanvasPixelX(s, 217), CanvasPixelY(s, 48),
                    Read(paintPotBitmaps[saved.paintColour]), 0, 0, 18 * f, 25 * f),
            "");
  EXPECT_EQ(Compare(shown, CanvasPixelX(s, 216), CanvasPixelY(s, 217), Read(levelBadgeStripBitmap),
                    20 * (saved.level - 1) * f, 0, 20 * f, 20 * f),
            "");

  // The reserve tube waits for the first gauge step: the column's empty tube.
  EXPECT_EQ(Compare(shown, CanvasPixelX(s, 220), CanvasPixelY(s, 92), Read(gameSideColumnBitmap),
                    4 * f, 61 * f, 13 * f, 116 * f),
            "");

  // The first score is a 0 at the right of the score box on the panel.
  const Picture panel = Read(gameBottomPanelBitmap);
  EXPECT_EQ(Compare(shown, CanvasPixelX(s, 146), CanvasPixelY(s, 250), panel, 146 * f, 3 * f,
                    40 * f, 20 * f),
            "")
      << "left of the score's digit the panel shows";
  int scoreInk = 0;
  for (int y = CanvasPixelY(s, 250); y < CanvasPixelY(s, 266); ++y) {
    for (int x = CanvasPixelX(s, 190); x < CanvasPixelX(s, 206); ++x) {
      scoreInk += Near(device.Pixel(x, y), 18, 1, 83, 24);
    }
  }
  EXPECT_GT(scoreInk, 0) << "the 0 in the score colour";

  // PANIC: the time box with 99; other modes: the plain panel there.
  if (mode == GamePanic) {
    EXPECT_EQ(Compare(shown, CanvasPixelX(s, 210), CanvasPixelY(s, 247, 20 * f),
                      Read(timeBoxBitmap), 0, 20 * f, 30 * f, 3 * f),
              "");
    int clockInk = 0;
    for (int y = CanvasPixelY(s, 247); y < CanvasPixelY(s, 267); ++y) {
      for (int x = CanvasPixelX(s, 210); x < CanvasPixelX(s, 240); ++x) {
        clockInk += Near(device.Pixel(x, y), 133, 0, 0, 24);
      }
    }
    EXPECT_GT(clockInk, 0) << "99 in the clock's colour";
  } else {
    EXPECT_EQ(Compare(shown, CanvasPixelX(s, 210), CanvasPixelY(s, 247), panel, 210 * f, 0, 30 * f,
                      20 * f),
              "");
  }

  // Icons, or the two small buttons where there is no top bar room.
  const bool iconRow = s.layout != 5 && s.layout != 6;
  const int iconX = s.layout == 2 || s.layout == 4 || s.layout == 7 ? 302 : 217;
  const int iconY = s.layout == 2 || s.layout == 4 || s.layout == 7 ? 1 : 13;
  if (iconRow) {
    HBITMAP icons[3] = {soundOnBitmap, abandonButtonBitmap, saveExitButtonBitmap};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Compare(shown, (iconX - 36 + 18 * i + s.offsetX) * f, (iconY + s.offsetY) * f,
                        Read(icons[i]), 0, 0, 17 * f, 17 * f, &keyPink),
                "")
          << "icon " << i;
    }
  } else {
    EXPECT_EQ(
        Compare(shown, 216 * f, 0, Read(smallGameButtonsBitmap), 0, 0, 24 * f, 12 * f, &keyPink),
        "");
  }

  // Top bar where it is on the screen.
  if (s.layout == 1 || s.layout == 3 || s.layout == 7) {
    EXPECT_EQ(Compare(shown, CanvasPixelX(s, 0), CanvasPixelY(s, 0), Read(gameTopBarBitmap), 0, 0,
                      150 * f, 12 * f),
              "");
  }
  // Bars and corners of the wider layouts.
  if (s.layout == 2 || s.layout == 4 || s.layout == 7) {
    const int barY = s.layout == 7 ? 31 : 0;
    EXPECT_EQ(
        Compare(shown, s.offsetX * f, barY * f, Read(gameLeftBarBitmap), 0, 0, 31 * f, 240 * f),
        "");
    EXPECT_EQ(Compare(shown, (271 + s.offsetX) * f, (barY + 20) * f, Read(gameRightPanelBitmap), 0,
                      20 * f, 49 * f, 220 * f),
              "")
        << "below the icons";
  }
  if (s.layout == 7) {
    EXPECT_EQ(Compare(shown, 0, 0, Read(gameCornerBitmaps[0]), 0, 0, 31, 31), "");
    EXPECT_EQ(Compare(shown, 0, 271, Read(gameCornerBitmaps[2]), 0, 0, 31, 49), "");
    EXPECT_EQ(Compare(shown, 271, 271, Read(gameCornerBitmaps[3]), 0, 0, 49, 49), "");
  }

  // Margins: the 480 x 80 pictures fill the 40-unit strips beside the field.
  auto expectMargin = [&](HBITMAP bitmap, int left, int top, int width, int height,
                          const char* which) {
    const Picture margin = Read(bitmap);
    ASSERT_GT(margin.width, 0) << which;
    int wrong = 0;
    for (int y = 0; y < height; y += 3) {
      for (int x = 0; x < width; x += 3) {
        const int sx = x * margin.width / width;
        const int sy = y * margin.height / height;
        const COLORREF got = device.Pixel(left + x, top + y);
        // Shrinking may take either pixel of each pair.
        const bool ok = got == margin.At(sx, sy) || got == margin.At(sx + 1, sy) ||
                        got == margin.At(sx, sy + 1) || got == margin.At(sx + 1, sy + 1);
        wrong += !ok;
      }
    }
    EXPECT_EQ(wrong, 0) << which;
  };
  if (s.offsetY == 40) {
    expectMargin(gameMarginTopBitmap, 0, 0, 240 * f, 40 * f, "top margin");
    expectMargin(gameMarginBottomBitmap, 0, 360 * f, 240 * f, 40 * f, "bottom margin");
  }
  if (s.offsetX == 40) {
    expectMargin(gameMarginLeftBitmap, 0, 0, 40 * f, 240 * f, "left margin");
    expectMargin(gameMarginRightBitmap, 360 * f, 0, 40 * f, 240 * f, "right margin");
  }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, std::int32_t>>& info) {
  return std::string(ModeName(std::get<1>(info.param))) + "_" +
         kScreens[std::get<0>(info.param)].name;
}

INSTANTIATE_TEST_SUITE_P(AllSizes, ResumedScreen,
                         ::testing::Combine(::testing::Range(0, 11),
                                            ::testing::Values(GameEasy, GameHard, GamePanic,
                                                              GameHeat)),
                         CaseName);

}  // namespace
