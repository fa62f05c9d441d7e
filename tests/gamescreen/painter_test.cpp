// One painter pass at a time on a resumed game: the chrome repaint, the
// one-pass requests of the frame order, and the surfaces' life.
#include <gtest/gtest.h>

#include <string>

#include "gamescreen/game_screen.h"
#include "gamescreen/surfaces.h"
#include "host/gdi.h"
#include "host/window.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "records/game_variables.h"
#include "records/main_window_state.h"
#include "records/play_state.h"
#include "records/screen_layout.h"
#include "records/ui_state.h"
#include "tests/gamescreen/screen_support.h"

using namespace host;
using namespace gamescreen_test;
using swirly::test::GameWindow;
using swirly::test::RepaintWholeWindow;

namespace {

// Boots a saved game on a test device, changes a few shared records, runs a painter pass with
// RepaintWholeWindow and compares the result with the bank's pictures. The request flags in play
// and the window state decide what a pass draws, so the tests check both the pixels and whether
// each flag was used up or kept. Booting has already painted the game once, so values must be
// changed after it and before the pass under test. Some checks read the off-screen surfaces,
// others the screen, which separates drawing from copying.
class ChromeRepaint : public ::testing::TestWithParam<int> {};

TEST_P(ChromeRepaint, PaintsTheFrameAgainWithoutTouchingTheGame) {
  const Screen& s = kScreens[GetParam()];
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GameHard), s.width, s.height));
  const std::int32_t f = s.f;
  auto shown = OnScreen(device);
  // Both flags are set so that this pass fills the score box and tube surfaces, which the chrome
  // repaint is later compared with.
  play.scoreDirty = 1;
  play.reserveGaugeDirty = 1;
  RepaintWholeWindow();
  EXPECT_EQ(play.scoreDirty, 0);
  // The box is 60 units wide from x = 146; its leftmost 8 units stay free of digits for this
  // score.
  const Picture scoreBox = Read(scoreBoxBitmap);
  EXPECT_EQ(
      Compare(shown, CanvasPixelX(s, 146), CanvasPixelY(s, 250), scoreBox, 0, 0, 8 * f, 20 * f), "")
      << "the score box, left of the right-aligned score";
  // Digits are text, not a bank picture, so the test counts pixels near the score colour in the
  // right half of the box, x = 176 to 206.
  int ink = 0;
  for (int y = CanvasPixelY(s, 250); y < CanvasPixelY(s, 266); ++y) {
    for (int x = CanvasPixelX(s, 176); x < CanvasPixelX(s, 206); ++x) {
      ink += Near(device.Pixel(x, y), 18, 1, 83, 24);
    }
  }
  EXPECT_GT(ink, 0) << "the saved score in the score colour";

  // No refresh is requested for the pot or the speaker, so only the chrome repaint can bring these
  // new values to the screen.
  gameVariables.paintColour = BallRed;
  gameVariables.soundOn = 0;
  play.dripFrame = 6;
  const std::int32_t before = gameVariables.paintColour;
  // The first pass runs while the window is inactive and must leave the request standing, so that
  // the second pass can serve it.
  windowInactive = 1;
  chromeRepaintRequest = 1;
  RepaintWholeWindow();
  EXPECT_EQ(chromeRepaintRequest, 1) << "kept while the window is inactive";
  windowInactive = 0;
  RepaintWholeWindow();
  EXPECT_EQ(chromeRepaintRequest, 0);
  device.SaveShot(std::string("gamescreen-chrome-hard-") + s.name);

  EXPECT_EQ(gameVariables.paintColour, before) << "the chrome rolls no colour";
  EXPECT_EQ(Compare(shown, CanvasPixelX(s, 217), CanvasPixelY(s, 48), Read(paintPotBitmaps[before]),
                    0, 0, 18 * f, 25 * f),
            "");
  // The overlay is compared from its row 18 on: y = 31 + 18 = 49, and 168 rows reach y = 217,
  // where the level badge begins.
  EXPECT_EQ(Compare(shown, CanvasPixelX(s, 216), CanvasPixelY(s, 31 + 18),
                    Read(gameSideColumnOverlayBitmap), 0, 18 * f, 24 * f, 168 * f, &keyMagenta),
            "")
      << "the column between the icons and the level badge, its windows left open";
  EXPECT_EQ(play.scoreDirty, 0);
  // One pixel column through the middle of the box is enough to tell the score box from the bare
  // panel. The surface is the reference because the score was drawn into it by the earlier pass.
  for (int y = 0; y < 20 * f; ++y) {
    ASSERT_EQ(device.Pixel(CanvasPixelX(s, 146, 30 * f), CanvasPixelY(s, 250, y)),
              GetPixel(scoreBoxSurface.dc, 30 * f, y))
        << "the score box drawn again over the panel, row " << y;
  }
  for (int y = 0; y < 116 * f; ++y) {
    ASSERT_EQ(device.Pixel(CanvasPixelX(s, 220, 6 * f), CanvasPixelY(s, 92, y)),
              GetPixel(reserveTubeSurface.dc, 6 * f, y))
        << "the tube again from its surface, row " << y;
  }
  // Layouts 5 and 6 have no icon row. Elsewhere the speaker is the leftmost of three icons, 36
  // units left of iconX: 217 - 36 = 181, or 302 - 36 = 266.
  const bool iconRow = s.layout != 5 && s.layout != 6;
  if (iconRow) {
    const int iconX = s.layout == 2 || s.layout == 4 || s.layout == 7 ? 302 : 217;
    const int iconY = s.layout == 2 || s.layout == 4 || s.layout == 7 ? 1 : 13;
    EXPECT_EQ(Compare(shown, (iconX - 36 + s.offsetX) * f, (iconY + s.offsetY) * f,
                      Read(soundOffBitmap), 0, 0, 17 * f, 17 * f, &keyPink),
              "")
        << "the speaker as the setting now stands";
  }
  // The drip pot stands in the panel where the panel is on the screen.
  const bool dripShown = s.layout == 1 || s.layout == 3 || s.layout == 7;
  if (dripShown) {
    EXPECT_EQ(Compare(shown, CanvasPixelX(s, 217), CanvasPixelY(s, 276), Read(dripPotBitmaps[1]), 0,
                      0, 19 * f, 24 * f),
              "");
    // The earlier request was used up, so a new one is needed. The panel starts at canvas y = 247,
    // so the pot's place at 276 is row 29 of the panel picture.
    gameVariables.gameMode = GameEasy;
    chromeRepaintRequest = 1;
    RepaintWholeWindow();
    EXPECT_EQ(Compare(shown, CanvasPixelX(s, 217), CanvasPixelY(s, 276),
                      Read(gameBottomPanelBitmap), 217 * f, 29 * f, 19 * f, 24 * f),
              "")
        << "another mode shows the plain panel";
  }
}

// The values are indices into kScreens, not layout numbers.
INSTANTIATE_TEST_SUITE_P(Layouts, ChromeRepaint, ::testing::Values(0, 3, 5, 8, 10),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return std::string("at_") + kScreens[param.param].name;
                         });

// The board cell (row, column) on the 240 x 320 screen against `picture`.
std::string CompareFieldCell(int cell, const Picture& picture, const Colour* key) {
  // Reads the off-screen field, so the 31-unit canvas offset does not apply. Sizes are not scaled,
  // so this holds only for screens with a scale of 1.
  return Compare(InContext(fieldSurface.dc), 18 + 30 * (cell % 6), 18 + 30 * (cell / 6), picture, 0,
                 0, 30, 30, key);
}

TEST(PainterPass, WordBonusBannerShowsWhileRunningAndIsGoneAtItsEnd) {
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GameEasy), 240, 320));
  // Any step from 1 to 23 belongs to the running sequence; the painter shows the banner and leaves
  // the count alone.
  play.wordBonusFrame = 5;
  RepaintWholeWindow();
  EXPECT_EQ(play.wordBonusFrame, 5) << "the rules step it, not the painter";
  EXPECT_EQ(Compare(InContext(fieldSurface.dc), 33, 90, Read(wordBonusBannerBitmap), 0, 0, 150, 38,
                    &keyGrey),
            "");
  EXPECT_EQ(
      Compare(OnScreen(device), 33, 31 + 90, Read(wordBonusBannerBitmap), 0, 0, 150, 38, &keyGrey),
      "")
      << "and the board reaches the screen in the same pass";

  // 24 is the value left after the 23rd step. The painter ends the sequence by setting it to 0 and
  // redrawing the board. Cell 14 spans 78 to 108 both ways and so lay partly under the banner,
  // which started at (33, 90).
  play.wordBonusFrame = 24;
  RepaintWholeWindow();
  EXPECT_EQ(play.wordBonusFrame, 0);
  EXPECT_EQ(CompareFieldCell(14, Read(emptyCellBitmap), nullptr), "") << "the board redrawn";
}

TEST(PainterPass, WidgetsAreDrawnOnlyOnceTheTickInvalidatedThem) {
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GameEasy), 240, 320));
  auto shown = OnScreen(device);
  gameVariables.paintColour = BallOrange;
  // A refresh goes from requested to invalidated to idle. The painter acts only on the invalidated
  // state, so here the flag stays and no colour is rolled.
  play.paintPotRefresh = RefreshRequested;
  RepaintWholeWindow();
  EXPECT_EQ(play.paintPotRefresh, RefreshRequested) << "a pass the tick did not cause";
  EXPECT_EQ(gameVariables.paintColour, BallOrange);

  // Now the state the painter waits for is set directly, and each widget must be drawn and its
  // flag returned to idle.
  play.paintPotRefresh = RefreshInvalidated;
  gameVariables.level = 7;
  play.levelBadgeRefresh = RefreshInvalidated;
  gameVariables.wordSlots[1] = 0;
  play.wordStripRefresh = RefreshInvalidated;
  RepaintWholeWindow();
  EXPECT_EQ(play.paintPotRefresh, RefreshIdle);
  EXPECT_EQ(play.levelBadgeRefresh, RefreshIdle);
  EXPECT_EQ(play.wordStripRefresh, RefreshIdle);
  // Drawing the pot rolls a new colour, so the test reads the result afterwards and checks its
  // range before using it as a picture index.
  const std::int32_t rolled = gameVariables.paintColour;
  ASSERT_GE(rolled, 1);
  ASSERT_LE(rolled, 6);
  EXPECT_EQ(Compare(shown, 217, 48, Read(paintPotBitmaps[rolled]), 0, 0, 18, 25), "");
  // Badges lie side by side, 20 units each: level 7 starts at 20 x (7 - 1) = 120.
  EXPECT_EQ(Compare(shown, 216, 217, Read(levelBadgeStripBitmap), 120, 0, 20, 20), "");
  // Only the 6 x 6 middle of the coin is compared. The strip starts at (9, 247) and the first
  // coin's middle lies 6 units in.
  EXPECT_EQ(Compare(shown, 9 + 6, 247 + 6, Read(dimLetterCoinBitmaps[1]), 12, 12, 6, 6, &keyPink),
            "");
}

TEST(PainterPass, KeyCursorFrameOnlyWithKeysOnAndSpeakerOnRequest) {
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GameEasy), 240, 320));
  EXPECT_EQ(keyCursor, NoBoardCursor) << "every full redraw turns the cursor off";
  gameVariables.useKeys = 0;
  // Set after booting, because the full redraw there resets the cursor. Cell 9 is column 3, row 1,
  // so its corner is (108, 48) on the field and (108, 79) on the screen.
  keyCursor = 9;
  RepaintWholeWindow();
  EXPECT_EQ(CompareFieldCell(9, Read(emptyCellBitmap), nullptr), "") << "keys off: no frame";

  gameVariables.useKeys = 1;
  RepaintWholeWindow();
  EXPECT_EQ(CompareFieldCell(9, Read(cursorFrameBitmap), &keyPink), "");
  EXPECT_EQ(
      Compare(OnScreen(device), 18 + 90, 31 + 48, Read(cursorFrameBitmap), 0, 0, 30, 30, &keyPink),
      "");
  // Taking the cursor away does not by itself restore the cell; cursorMoved asks the pass to
  // redraw the board without the old frame.
  keyCursor = NoBoardCursor;
  play.cursorMoved = 1;
  RepaintWholeWindow();
  EXPECT_EQ(play.cursorMoved, 0);
  EXPECT_EQ(play.boardAnimating, 1) << "the tick's end repaints the board";
  EXPECT_EQ(CompareFieldCell(9, Read(emptyCellBitmap), nullptr), "") << "the old frame is gone";

  gameVariables.soundOn = 0;
  // The changed setting alone asks for nothing; this flag requests the speaker, and the pass
  // clears it.
  soundIconDirty = 1;
  RepaintWholeWindow();
  EXPECT_EQ(soundIconDirty, 0);
  EXPECT_EQ(Compare(OnScreen(device), 181, 13, Read(soundOffBitmap), 0, 0, 17, 17, &keyPink), "");
}

TEST(PainterPass, AnIdlePassStillCopiesTheBoard) {
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GameEasy), 240, 400));
  // The mark goes straight into the field surface with no flag set, so it can reach the screen
  // only by the copy made in each pass. Screen pixel (20, 91) is field pixel (20, 20), inside the
  // 18 to 48 square.
  FillColourRect(fieldSurface.dc, Colour{10, 200, 30}, 18, 18, 48, 48);
  RepaintWholeWindow();
  EXPECT_EQ(device.Pixel(20, 40 + 31 + 20), RGB(10, 200, 30))
      << "board copied to (0, 31) below the 40-unit margin";
}

TEST(PainterPass, ANewGamesFullBuildRollsTheFirstColourAndStartsTheGame) {
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GameEasy), 240, 320));
  // Kept to show that a second full build reuses the surfaces instead of making new ones.
  HBITMAP field = fieldSurface.bitmap;
  HDC fieldContext = fieldSurface.dc;
  // The starting phase makes this full build a new game; a resumed game keeps its saved paint
  // colour and does not roll.
  play.gamePhase = GameStarting;
  gameVariables.paintColour = 0;
  keyCursor = 3;
  play.fullRedrawRequest = 1;
  RepaintWholeWindow();
  EXPECT_EQ(play.fullRedrawRequest, 0);
  EXPECT_EQ(keyCursor, NoBoardCursor);
  EXPECT_EQ(play.gamePhase, GameRunning) << "the pass ran the first tick";
  const std::int32_t first = gameVariables.paintColour;
  ASSERT_GE(first, 1);
  ASSERT_LE(first, 6);
  EXPECT_EQ(Compare(OnScreen(device), 217, 48, Read(paintPotBitmaps[first]), 0, 0, 18, 25), "");
  // Starting a new game leaves all 36 cells empty, whatever the saved board held.
  for (int cell = 0; cell < 36; ++cell) {
    EXPECT_EQ(CompareFieldCell(cell, Read(emptyCellBitmap), nullptr), "") << "cell " << cell;
  }
  EXPECT_EQ(fieldSurface.bitmap, field) << "the surfaces are created once";
  EXPECT_EQ(fieldSurface.dc, fieldContext);
}

class ChromaBuild : public ::testing::TestWithParam<int> {};

TEST_P(ChromaBuild, ShowsTheColourWheelIconBesideTheScore) {
  const Screen& s = kScreens[GetParam()];
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GameEasy), s.width, s.height));
  // The device boots a resumed EASY game, so the mode and phase are changed first and then a full
  // redraw is requested to build the new game.
  gameVariables.gameMode = GameChroma;
  play.gamePhase = GameStarting;
  play.fullRedrawRequest = 1;
  RepaintWholeWindow();
  device.SaveShot(std::string("gamescreen-chroma-") + s.name);
  EXPECT_EQ(Compare(OnScreen(device), CanvasPixelX(s, 216), CanvasPixelY(s, 247),
                    Read(colourWheelIconBitmap), 0, 0, 20 * s.f, 20 * s.f, &keyDarkGrey),
            "");

  // The icon stands on the bottom panel, which a chrome repaint draws again, so the icon has to be
  // put back on top.
  chromeRepaintRequest = 1;
  RepaintWholeWindow();
  EXPECT_EQ(Compare(OnScreen(device), CanvasPixelX(s, 216), CanvasPixelY(s, 247),
                    Read(colourWheelIconBitmap), 0, 0, 20 * s.f, 20 * s.f, &keyDarkGrey),
            "")
      << "and again after a chrome repaint";
}

INSTANTIATE_TEST_SUITE_P(Layouts, ChromaBuild, ::testing::Values(0, 8, 6),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return std::string("at_") + kScreens[param.param].name;
                         });

class Surfaces : public ::testing::TestWithParam<int> {};

TEST_P(Surfaces, HaveTheirDesignSizeTimesTheScaleAndAreFreedWithTheWindow) {
  // The parameter here is the scale itself, not an index into kScreens.
  const std::int32_t f = GetParam();
  swirly::test::Device device(swirly::test::BootOn(SavedGame(GameEasy), 240 * f, 320 * f));
  ASSERT_EQ(offscreenReady, 1);
  struct Size {
    const OffscreenSurface* surface;
    int width, height;
  };
  const Size sizes[] = {{&fieldSurface, 216, 216},      {&tileSurface, 60, 60},
                        {&topStripSurface, 180, 78},    {&leftStripSurface, 78, 180},
                        {&reserveTubeSurface, 13, 116}, {&cellSurface, 30, 30},
                        {&splatSurface, 180, 120},      {&wordStripSurface, 122, 18},
                        {&scoreBoxSurface, 60, 20},     {&timeBoxSurface, 30, 25}};
  // GetPixel gives CLR_INVALID outside a bitmap. A valid last pixel and invalid ones just past
  // each edge fix the exact size: at scale 2 the field is valid at 431 and invalid at 432.
  for (const Size& size : sizes) {
    HDC dc = size.surface->dc;
    EXPECT_NE(GetPixel(dc, size.width * f - 1, size.height * f - 1), CLR_INVALID) << size.width;
    EXPECT_EQ(GetPixel(dc, size.width * f, 0), CLR_INVALID) << size.width;
    EXPECT_EQ(GetPixel(dc, 0, size.height * f), CLR_INVALID) << size.height;
  }
  const Picture panel = Read(scorePanelBitmap);
  EXPECT_EQ(panel.width, 176 * f);
  EXPECT_EQ(panel.height, 40 * f);

  // Ends the run first, because the checks below look at what the window's destruction left in the
  // globals.
  EXPECT_EQ(device.End(), 0);
  EXPECT_EQ(fieldSurface.dc, nullptr);
  EXPECT_EQ(timeBoxSurface.bitmap, nullptr);
  EXPECT_EQ(scorePanelBitmap, nullptr);
  EXPECT_EQ(offscreenReady, 0) << "the next window creates them again";
  // The counts cover live objects of each kind, so they also catch handles that were set to null
  // without being freed.
  EXPECT_EQ(LiveObjectCount(ObjectKind::DeviceContext), 0u) << "no surface context left";
  EXPECT_EQ(LiveObjectCount(ObjectKind::Bitmap), 0u) << "no surface or bank picture left";
}

INSTANTIATE_TEST_SUITE_P(BothSets, Surfaces, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return param.param == 1 ? std::string("Normal") : std::string("Double");
                         });

}  // namespace
