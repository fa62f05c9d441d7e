// The game screen's requests and widgets on a running program: each
// widget's repaint rectangle against what its painter draws, the PANIC
// clock, the reserve tube, the board renderer and grey-out, the chrome
// repaint, the painter's one-pass requests and the surfaces' life.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "gamescreen/board.h"
#include "gamescreen/game_screen.h"
#include "gamescreen/steppers.h"
#include "gamescreen/surfaces.h"
#include "gamescreen/widgets.h"
#include "gamescreen/word_strip.h"
#include "host/gdi.h"
#include "host/window.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/settings.h"
#include "records/game_variables.h"
#include "records/geometry.h"
#include "records/layers.h"
#include "records/layout_modes.h"
#include "records/main_window_state.h"
#include "records/play_state.h"
#include "records/ui_state.h"
#include "tests/gamescreen/screen_support.h"

using namespace host;
using namespace gamescreen_test;
using swirly::test::GameWindow;
using swirly::test::RepaintWholeWindow;

namespace {

// Each widget's painter, given something new to show and the whole screen
// to draw on, changes no pixel outside the rectangle the rules invalidate
// for it: a repaint of that rectangle shows all the painter draws.
struct WidgetCase {
  const char* name;
  DesignRect (*requested)();
  void (*paint)(HWND window, HDC screenDC);  // sets what is new, then draws
  bool (*shown)(std::int32_t layout);        // where it is on the screen
};

const WidgetCase kWidgets[] = {
    {"word strip", WordStripRect,
     [](HWND, HDC dc) {
       for (std::int32_t& slot : gameVariables.wordSlots) slot = 1 - slot;
       DrawWordStrip(dc, wordStripSurface.dc);
     },
     IsSupportedLayout},
    {"paint pot", PaintPotRect,
     [](HWND, HDC dc) {
       gameVariables.paintColour = gameVariables.paintColour % 6 + 1;
       DrawPaintPot(dc);
     },
     IsSupportedLayout},
    {"level badge", LevelBadgeRect,
     [](HWND, HDC dc) {
       gameVariables.level = gameVariables.level % 9 + 1;
       DrawLevelBadge(dc);
     },
     IsSupportedLayout},
    {"reserve tube", ReserveTubeRect,
     [](HWND, HDC dc) {
       gameVariables.paintReserve = 75;
       play.reserveGaugeDirty = 1;
       DrawReserveTube(dc, reserveTubeSurface.dc);
     },
     IsSupportedLayout},
    {"score box", ScoreBoxRect,
     [](HWND, HDC dc) {
       gameVariables.score = 88888888;
       play.scoreDirty = 1;
       DrawScoreAndTimeBox(dc, scoreBoxSurface.dc, timeBoxSurface.dc);
     },
     IsSupportedLayout},
    {"time box", TimeBoxRect,
     [](HWND, HDC dc) {
       gameVariables.panicClock = 12;
       play.panicTickPending = 1;
       DrawScoreAndTimeBox(dc, scoreBoxSurface.dc, timeBoxSurface.dc);
     },
     IsSupportedLayout},
    {"drip pot", DripPotRect,
     [](HWND window, HDC dc) {
       play.dripFrame = 6;  // the drop forming
       play.dripTrigger = 1;
       AnimatePaintDrip(window, dc);
     },
     // The fields 240 units high leave it below the screen.
     ShowsGameTopBar},
    // The tick's board repaint serves every pass that drew into the board,
    // the EXTRA label over a cell included.
    {"board", BoardRect,
     [](HWND window, HDC dc) {
       for (std::int32_t cell = 30; cell < BoardCells; ++cell) {
         gameVariables.boardColours[cell] = BallBlack;
       }
       play.boardRedrawRequest = 1;
       play.extraPopupActive = 1;
       play.extraPopupCell = BoardCells;
       PaintGameScreen(window, dc);
     },
     IsSupportedLayout},
};

// Nothing waits to be drawn by the pass.
void ClearPainterRequests() {
  play.scoreDirty = 0;
  play.reserveGaugeDirty = 0;
  play.panicTickPending = 0;
  play.dripTrigger = 0;
  play.wordStripRefresh = RefreshIdle;
  play.paintPotRefresh = RefreshIdle;
  play.levelBadgeRefresh = RefreshIdle;
  chromeRepaintRequest = 0;
  soundIconDirty = 0;
}

std::vector<COLORREF> Screenful(const swirly::test::Device& device, const Screen& s) {
  std::vector<COLORREF> pixels;
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) pixels.push_back(device.Pixel(x, y));
  }
  return pixels;
}

class WidgetRepaint : public ::testing::TestWithParam<int> {};

TEST_P(WidgetRepaint, CoversAllItsPainterDraws) {
  const Screen& s = kScreens[GetParam()];
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GamePanic), s.width, s.height));
  for (const WidgetCase& widget : kWidgets) {
    SCOPED_TRACE(widget.name);
    ClearPainterRequests();
    const std::vector<COLORREF> before = Screenful(device, s);
    InvalidateRect(GameWindow(), nullptr, FALSE);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(GameWindow(), &paint);
    widget.paint(GameWindow(), dc);
    EndPaint(GameWindow(), &paint);
    const std::vector<COLORREF> after = Screenful(device, s);

    // As the request converts it: offsets added, scaled to device pixels.
    const DesignRect r = widget.requested();
    const int left = (r.left + s.offsetX) * s.f;
    const int top = (r.top + s.offsetY) * s.f;
    const int right = (RightOf(r) + s.offsetX) * s.f;
    const int bottom = (BottomOf(r) + s.offsetY) * s.f;
    int inside = 0;
    std::string stray;
    for (int y = 0; y < s.height; ++y) {
      for (int x = 0; x < s.width; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * s.width + x);
        if (before[i] == after[i]) continue;
        if (x >= left && x < right && y >= top && y < bottom) {
          ++inside;
        } else if (stray.empty()) {
          stray = std::to_string(x) + "," + std::to_string(y);
        }
      }
    }
    EXPECT_EQ(stray, "") << "changed outside " << left << "," << top << " - " << right << ","
                         << bottom;
    if (widget.shown(s.layout)) {
      EXPECT_GT(inside, 0) << "the painter drew something new";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, WidgetRepaint, ::testing::Values(0, 1, 3, 4, 6, 8, 10),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return std::string("Screen") + kScreens[param.param].name;
                         });

// Counts pixels within 24 of the colour per channel. Right and bottom are exclusive, and
// coordinates are device pixels.
int CountNear(const swirly::test::Device& device, int left, int top, int right, int bottom, int red,
              int green, int blue) {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) count += Near(device.Pixel(x, y), red, green, blue, 24);
  }
  return count;
}

// Starts the clock at 2 so that two steps play the whole countdown, and lets time pass through
// Wait instead of setting the pending flag by hand.
TEST(PanicClock, CountsDownOncePer400TicksAndEndsTheGameAtZero) {
  GameVariables saved = SavedGame(GamePanic);
  saved.panicClock = 2;
  saved.paintReserve = 77;
  swirly::test::Device device(swirly::test::BootOn(saved, 240, 320));
  ASSERT_EQ(play.gamePhase, GameRunning);
  const Screen& s = kScreens[0];

  device.Wait(700);  // 350 ticks: the first clock step comes at 401
  EXPECT_EQ(gameVariables.panicClock, 2);
  // That makes 900 in total, or 450 ticks: past the first step at 401 and well short of a second
  // one 400 ticks later.
  device.Wait(200);
  EXPECT_EQ(gameVariables.panicClock, 1);
  EXPECT_EQ(play.gamePhase, GameRunning);
  // Just the box's bottom 5 rows are compared, 247 + 20 = 267 downward, because the digit covers
  // part of the rows above. The digit is then looked for in those upper 20 rows by its colour.
  EXPECT_EQ(Compare(OnScreen(device), CanvasPixelX(s, 210), CanvasPixelY(s, 267),
                    Read(timeBoxBitmap), 0, 20, 30, 5),
            "")
      << "the time box is drawn again";
  EXPECT_GT(CountNear(device, 210, 247, 240, 267, 133, 0, 0), 0) << "with the clock's digit";
  device.SaveShot("gamescreen-panic-clock-1");

  // The total is now 1700, or 850 ticks, so the second step has taken the clock from 1 to 0.
  device.Wait(800);
  EXPECT_EQ(gameVariables.panicClock, 0);
  EXPECT_EQ(play.timeUp, 1);
  EXPECT_NE(play.gamePhase, GameRunning) << "the clock ends the game";
  device.Wait(3000);
  EXPECT_NE(screen, ScreenGame) << "the game-over sequence hands over";
}

TEST(PanicClock, AStepOutsidePanicIsDroppedAndAClockAtZeroStaysThere) {
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GameEasy), 240, 320));
  // The flag is set directly, so one repaint handles exactly one clock step without waiting 400
  // ticks. It must be cleared even when the mode ignores it.
  play.panicTickPending = 1;
  RepaintWholeWindow();
  EXPECT_EQ(play.panicTickPending, 0);
  EXPECT_EQ(gameVariables.panicClock, 50) << "not PANIC: the clock is left alone";
  EXPECT_EQ(play.timeUp, 0);

  gameVariables.gameMode = GamePanic;
  // Neither value may be counted down further: 0 stays and -7 is brought up to 0, and both end the
  // game.
  for (std::int32_t clock : {0, -7}) {
    gameVariables.panicClock = clock;
    // Phase and timeUp are put back before the pass, otherwise the second value would pass on the
    // results of the first.
    play.gamePhase = GameRunning;
    play.timeUp = 0;
    play.panicTickPending = 1;
    RepaintWholeWindow();
    EXPECT_EQ(gameVariables.panicClock, 0) << clock;
    EXPECT_EQ(play.timeUp, 1) << clock;
    EXPECT_EQ(play.gamePhase, GameOver) << clock;
  }
}

// The gold of the boxes' frames.
bool Gold(COLORREF c) { return GetRValue(c) > 180 && GetGValue(c) > 140 && GetBValue(c) < 130; }

// Right and bottom are exclusive, as the loops over these areas assume.
struct Area {
  int left, top, right, bottom;  // device pixels
};

// Every gold pixel of `expected` in `frame` keeps its colour on the screen,
// and gold stands left, right, above and below the digits of the colour
// (red, green, blue) drawn in `box`. Returns what is wrong, or "".
std::string FrameHoldsTheDigits(const swirly::test::Device& device, const Area& frame,
                                const Area& box, const Shown& expected, int red, int green,
                                int blue) {
  // First the frame: wherever the expected picture is gold, the screen must show exactly that
  // colour, so a digit drawn over the frame is reported with its position.
  for (int y = frame.top; y < frame.bottom; ++y) {
    for (int x = frame.left; x < frame.right; ++x) {
      if (Gold(expected(x, y)) && device.Pixel(x, y) != expected(x, y)) {
        return "frame covered at " + std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  // The bounds start inverted, so the first matching pixel sets all four of them, and a maxX still
  // at -1 means that no digit pixel was found.
  int minX = box.right, maxX = -1, minY = box.bottom, maxY = -1;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      if (!Near(device.Pixel(x, y), red, green, blue, 40)) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return "no digits";
  // Looks for gold in a half-open rectangle. An empty rectangle gives false, so digits that reach
  // the edge of the frame area are reported as having no frame on that side.
  auto anyGold = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (Gold(device.Pixel(x, y))) return true;
      }
    }
    return false;
  };
  // From the middle of the digits' bounding box a strip one pixel wide runs outward in four
  // directions, and each must meet gold before the area ends.
  const int midX = (minX + maxX) / 2;
  const int midY = (minY + maxY) / 2;
  if (!anyGold(frame.left, midY, minX, midY + 1)) return "no frame left of the digits";
  if (!anyGold(maxX + 1, midY, frame.right, midY + 1)) return "no frame right of the digits";
  if (!anyGold(midX, frame.top, midX + 1, minY)) return "no frame above the digits";
  if (!anyGold(midX, maxY + 1, midX + 1, frame.bottom)) return "no frame below the digits";
  return "";
}

// The score is right-aligned to its box's edge and the clock starts at its
// box's top, so both frames must leave those places to the digits.
class DigitBoxes : public ::testing::TestWithParam<int> {};

// Checks the boxes as the resumed game builds them, then after the widest scores, then after a
// clock step.
TEST_P(DigitBoxes, TheWidestScoreAndTheClockStayInsideTheirFrames) {
  const Screen& s = kScreens[GetParam()];
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GamePanic), s.width, s.height));
  const int f = s.f;
  const Picture panel = Read(gameBottomPanelBitmap);
  const Picture scoreBox = Read(scoreBoxBitmap);
  // The box is 60 x 20 units and the frame area reaches 2 units further out. On 320x240 the box
  // ends at 270 - 31 = 239, so the frame area would end at 241 and is cut to the screen height of
  // 240.
  const Area box{CanvasPixelX(s, 146), CanvasPixelY(s, 250), CanvasPixelX(s, 206),
                 CanvasPixelY(s, 270)};
  const Area frame{box.left - 2 * f, box.top - 2 * f, box.right + 2 * f,
                   std::min(box.bottom + 2 * f, s.height)};
  // The expected pixels come from two pictures: the score box inside the box, and around it the
  // bottom panel, whose origin is canvas (0, 247).
  auto scoreExpected = [&](int x, int y) {
    const bool inBox = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
    return inBox ? scoreBox.At(x - box.left, y - box.top)
                 : panel.At(x - CanvasPixelX(s, 0), y - CanvasPixelY(s, 247));
  };
  const Picture timeBox = Read(timeBoxBitmap);
  // The clock's picture contains its own frame, so this one area is passed as both frame and box.
  // Its bottom on 320x240 is 272 - 31 = 241, again cut to 240.
  const Area time{CanvasPixelX(s, 210), CanvasPixelY(s, 247), CanvasPixelX(s, 240),
                  std::min(CanvasPixelY(s, 272), s.height)};
  auto timeExpected = [&](int x, int y) { return timeBox.At(x - time.left, y - time.top); };
  // The resumed game's build draws its own 0 and 99 straight on the screen.
  EXPECT_EQ(FrameHoldsTheDigits(device, frame, box, scoreExpected, 18, 1, 83), "") << "built";
  EXPECT_EQ(FrameHoldsTheDigits(device, time, time, timeExpected, 133, 0, 0), "") << "built";

  // Eight wide digits come first. INT32_MIN written out is -2147483648, eleven characters and the
  // longest form a 32-bit score can take.
  for (const std::int32_t score : {88888888, INT32_MIN}) {
    gameVariables.score = score;
    play.scoreDirty = 1;
    RepaintWholeWindow();
    EXPECT_EQ(FrameHoldsTheDigits(device, frame, box, scoreExpected, 18, 1, 83), "")
        << "score " << score;
  }

  // The step counts down before drawing, so 89 is set in order to show 88.
  gameVariables.panicClock = 89;
  play.panicTickPending = 1;
  RepaintWholeWindow();
  device.SaveShot("gamescreen-digit-boxes-" + std::string(s.name));
  EXPECT_EQ(FrameHoldsTheDigits(device, time, time, timeExpected, 133, 0, 0), "")
      << "the clock at 88";
}

// Indices 0, 2 and 4 are 240x320, 320x240 and 480x640, which covers the upright and the sideways
// layout at scale 1 and the upright one at scale 2.
INSTANTIATE_TEST_SUITE_P(Screens, DigitBoxes, ::testing::Values(0, 2, 4),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return std::string("Screen") + kScreens[param.param].name;
                         });

// The tube column at x = 6 against the three pictures it is made of.
std::string CompareTube(std::int32_t f, int top, int surfacePicture) {
  // From the paint top down come 13 units of surface picture, then the full picture, both shifted
  // by top, with the empty picture elsewhere. A negative top cuts into them: at f = 1 and top =
  // -4, rows 0 to 8 show surface rows 4 to 12, and rows 112 to 115 are empty again.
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

// Sets a reserve, lets one pass redraw the gauge and compares the tube surface with the paint top
// worked out for that reserve and scale.
TEST_P(ReserveTube, PaintTopFollowsTheReserve) {
  const std::int32_t f = GetParam();
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GameEasy), 240 * f, 320 * f));
  struct Case {
    std::int32_t reserve;
    // Indexed by f itself, so entry 0 is filler.
    int top[3];  // device pixels by f: 1.5 design units per unit, truncated
  };
  // The top is (77 - reserve) * 3 * f / 2. Reserve 76 gives 3 / 2 = 1 at f = 1 and 3 at f = 2;
  // reserve 80 gives -9 / 2 = -4, cut toward zero. The top is limited to one tube height either
  // way: 200 would give -184 but stops at -116, and -900 stops at 116.
  const Case cases[] = {{77, {0, 0, 0}},      {76, {0, 1, 3}},   {75, {0, 3, 6}},
                        {0, {0, 115, 231}},   {80, {0, -4, -9}}, {200, {0, -116, -232}},
                        {-900, {0, 116, 232}}};
  for (const Case& c : cases) {
    const int top = c.top[f];
    gameVariables.paintReserve = c.reserve;
    // Redraws advance this counter. Without the reset the fifth case would already show surface
    // picture 1, while CompareTube is told to expect picture 0.
    play.reserveSurfaceFrame = 0;
    play.reserveGaugeDirty = 1;
    RepaintWholeWindow();
    EXPECT_EQ(play.reserveGaugeDirty, 0);
    EXPECT_EQ(CompareTube(f, top, 0), "") << "reserve " << c.reserve;
  }
  // The cases compared the off-screen surface, so this last loop checks that the pass also copied
  // it to its place on the screen.
  const int x = 6 * f;
  for (int y = 0; y < 116 * f; ++y) {
    ASSERT_EQ(device.Pixel(220 * f + x, 92 * f + y), GetPixel(reserveTubeSurface.dc, x, y))
        << "the tube reaches the screen at (220, 92), row " << y;
  }
}

// The reserve stays fixed, so the paint top does not move and the surface picture is the one thing
// that may differ between redraws.
TEST_P(ReserveTube, SurfacePictureAlternatesEveryFourRedraws) {
  const std::int32_t f = GetParam();
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GameEasy), 240 * f, 320 * f));
  gameVariables.paintReserve = 40;
  // 37 units below the full mark give 111 / 2 = 55 at f = 1 and 111 at f = 2.
  const int top = (77 - 40) * 3 * f / 2;
  // Counter values 0 to 3 show picture 0 and 4 to 7 show picture 1. The ninth redraw proves that
  // the cycle starts over.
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

// Runs at scale 2, where a cell is 60 pixels wide, and rebuilds each listed cell from its pictures
// pixel by pixel to compare it with the board surface.
TEST(BoardRenderer, DrawsTheRestingBallsAndEveryCoin) {
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GameEasy), 480, 640));
  GameVariables& v = gameVariables;
  // The saved game's balls and coins are cleared first, since a leftover one could support a
  // case's ball that should count as falling.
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
  // Colours and letters are written for the whole set before the redraw, because whether a ball is
  // shown depends on the cell below it: 29 is drawn because 35 holds a non-zero colour, and 28 is
  // not because 34 is empty.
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
    // Pictures come in pairs per colour and a resting ball uses the even one, so colour 7 would
    // take slot 12. A ball that is not shown gets an empty Picture, which the width test below
    // skips.
    const Picture ball = c.ballShown ? Read(ballBitmaps[2 * (c.colour - 1)]) : Picture{};
    // Letters outside 1 to 7 have no coin, so the 9 in cell 29 leaves a bare ball.
    const Picture coin =
        c.letter >= 1 && c.letter <= 7 ? Read(letterCoinBitmaps[c.letter]) : Picture{};
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 60; ++x) {
        // The layers are applied in drawing order: empty cell, ball, coin. Black is see-through in
        // the ball and RGB(255, 204, 255) in the coin, so a lower layer stays visible there.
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
  FillColourRect(fieldSurface.dc, Colour{1, 2, 3}, 0, 0, 216, 216);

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
