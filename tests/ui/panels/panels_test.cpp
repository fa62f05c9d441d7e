// The overlay panels, the mode help, the high-score screen and the name
// keyboard, through the whole program booted headless on a set-up registry.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "game/hi_scores.h"
#include "game/mode_start.h"
#include "game/requests.h"
#include "host/entry.h"
#include "host/gdi.h"
#include "host/window.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/settings.h"
#include "platform/text_tables.h"
#include "records/game_screen_layout.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/main_window_state.h"
#include "records/play_state.h"
#include "records/screen_layout.h"
#include "records/ui_state.h"
#include "tests/support/device_fixture.h"
#include "tests/support/game_program.h"
#include "tests/support/set_up_program.h"
#include "ui/hi_score_screen.h"
#include "ui/hot_areas.h"
#include "ui/mode_help.h"
#include "ui/name_entry.h"
#include "ui/overlay_panels.h"

using namespace host;
using swirly::test::BootOn;
using swirly::test::BootOptions;
using swirly::test::Device;
using swirly::test::GameWindow;
using swirly::test::RepaintWholeWindow;

namespace {

// A set-up program on the main menu: no game stored, keys off.
GameVariables Configured(std::uint8_t helpEnabled = 0) {
  // Starts from the common set-up record and changes three fields. `helpEnabled` decides whether
  // choosing a mode opens its help, so the mode-help tests pass 1 and the others keep the default
  // 0.
  GameVariables v = swirly::test::SetUpProgram();
  v.helpEnabled = helpEnabled;
  v.soundOn = 0;
  v.gamesPlayed = 7;
  return v;
}

// What the main menu's first paint sets up: the texts of the language and
// the ball pictures of the style.
void AsAfterTheMainMenu() {
  // Both calls read gameVariables, so a test that changes the language there has to call this
  // again before it opens a panel.
  SelectLanguageTexts();
  ApplyBallStyleAndSpeed();
}

// Test names from the cases' `name` fields.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
  return param.param.name;
}

// Converts the program's own colour record for comparison with device pixels. The channels are
// cast down to bytes, so they are expected to lie in 0 to 255.
COLORREF Rgb(const Colour& c) {
  return RGB(static_cast<BYTE>(c.red), static_cast<BYTE>(c.green), static_cast<BYTE>(c.blue));
}

// Whether any device pixel of the rectangle has the colour.
bool AnyPixel(const Device& device, int left, int top, int right, int bottom, COLORREF colour) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (device.Pixel(x, y) == colour) return true;
    }
  }
  return false;
}

// The colour of a bank picture's pixel.
COLORREF PicturePixel(HBITMAP picture, int x, int y) {
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(memory, picture);
  const COLORREF colour = GetPixel(memory, x, y);
  SelectObject(memory, previous);
  DeleteDC(memory);
  return colour;
}

void FillTable(HiScoreTable& table, std::int32_t best) {
  // Writes the names P1, P2 and so on, with scores falling by 1000. FillTable(table, 9000) gives
  // 9000, 8000, 7000, 6000 and 5000, in the order a score table has to keep. Each entry is cleared
  // first, so nothing of the old name stays behind the shorter new one.
  for (std::int32_t i = 0; i < HiScoreEntries; ++i) {
    table.entries[i] = {};
    const char16_t name[] = {u'P', static_cast<char16_t>(u'1' + i), u'\0'};
    std::memcpy(table.entries[i].name, name, sizeof name);
    table.entries[i].score = best - 1000 * i;
  }
  table.lastIndex = 0;
}

// ---- High-score screen ------------------------------------------------------

struct HiScoreLayoutCase {
  const char* name;
  int width, height;  // device screen
  std::int32_t layout;
  int f, offsetX, offsetY;
  // These are design units without the centring offset, which `dev` adds in the test. `listDx` is
  // how far the list's columns move right on the wider pages: 40 on 320, 0 on 240.
  int frameLeft, frameTop, frameBottom, firstRow, rowStep, listDx;
  int anchorX, anchorY, playedRight;
};

class HiScoreScreen : public ::testing::TestWithParam<HiScoreLayoutCase> {};

TEST_P(HiScoreScreen, ShowsTheFiveRowsTheTabsAndThePlayedCount) {
  const HiScoreLayoutCase& c = GetParam();
  Device device(BootOn(Configured(), c.width, c.height));
  AsAfterTheMainMenu();
  // Checked first, as the expected positions below hold for this layout only.
  ASSERT_EQ(layoutMode, c.layout);
  // The reset comes before FillTable, which touches just the HARD table; the other modes keep
  // their built-in entries.
  ResetHiScoreTables();
  FillTable(hiScoresHard, 9000);
  hiScoresHard.entries[4] = {};  // an empty entry is drawn too: rank 5, score 0
  shownScoreMode = GameHard;
  // The screen is entered through its state. With screenInitialised at 0, the repaint runs the
  // set-up that places the icon anchors checked below.
  screen = ScreenHiScores;
  screenInitialised = 0;
  RepaintWholeWindow();

  EXPECT_EQ(screenInitialised, 1);
  EXPECT_EQ(iconAnchorX, c.anchorX);
  EXPECT_EQ(iconAnchorY, c.anchorY);
  // Offset first, then scale, the same order as the program's layouts use. With an offset of 40
  // and f = 1, design y 70 becomes device y 110.
  auto dev = [&](int design, int offset) { return (design + offset) * c.f; };
  // The mode itself is the index into the colours, so mode numbers and colour table have to stay
  // in step.
  const COLORREF yellow = Rgb(hiScoreModeColours[GameHard]);
  // The tab dot of HARD (the second tab) and the list frame in its colour.
  EXPECT_EQ(device.Pixel(dev(c.anchorX + 45, c.offsetX), dev(c.anchorY + 15, c.offsetY)), yellow);
  EXPECT_EQ(device.Pixel(dev(c.anchorX + 40, c.offsetX), dev(c.anchorY + 10, c.offsetY)),
            RGB(0, 0, 0))
      << "the dot's outline";
  EXPECT_EQ(device.Pixel(dev(c.frameLeft, c.offsetX), dev(c.frameTop + 40, c.offsetY)), yellow);
  EXPECT_EQ(device.Pixel(dev(c.frameLeft + 3, c.offsetX), dev(c.frameBottom - 3, c.offsetY)),
            RGB(0, 0, 0))
      << "the frame is filled black";
  // Every row shows its rank in white and its score in the score colour.
  for (int i = 0; i < 5; ++i) {
    // Rows are searched over a height of 20 units at steps of 36 or 20. On 320 x 240 the fifth row
    // is at 78 + 4 x 20 = 158 and ends at 178, still above the frame's bottom at 190.
    const int top = dev(c.firstRow + i * c.rowStep, c.offsetY);
    const int bottom = top + 20 * c.f;
    EXPECT_TRUE(AnyPixel(device, dev(24 + c.listDx, c.offsetX), top, dev(36 + c.listDx, c.offsetX),
                         bottom, RGB(255, 255, 255)))
        << "rank of row " << i + 1;
    EXPECT_TRUE(AnyPixel(device, dev(112 + c.listDx, c.offsetX), top,
                         dev(192 + c.listDx, c.offsetX), bottom, RGB(235, 255, 0)))
        << "score of row " << i + 1;
  }
  // The played count changes what the top line shows.
  const int playedTop = dev(2, c.offsetY);
  const int playedBottom = dev(22, c.offsetY);
  EXPECT_TRUE(AnyPixel(device, dev(100, c.offsetX), playedTop, dev(c.playedRight, c.offsetX),
                       playedBottom, RGB(255, 255, 255)));
  auto region = [&] {
    std::vector<COLORREF> pixels;
    for (int y = playedTop; y < playedBottom; ++y) {
      for (int x = dev(100, c.offsetX); x < dev(c.playedRight, c.offsetX); ++x) {
        pixels.push_back(device.Pixel(x, y));
      }
    }
    return pixels;
  };
  // White pixels alone could come from the caption beside the number. Changing the count from 7 to
  // 1234567 and comparing the strip before and after shows that the number itself is drawn.
  const std::vector<COLORREF> before = region();
  gameVariables.gamesPlayed = 1234567;
  RepaintWholeWindow();
  EXPECT_TRUE(region() != before) << "the count is drawn";
  if (HasFailure()) device.SaveShot(std::string("hiscores_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, HiScoreScreen,
    ::testing::Values(HiScoreLayoutCase{"Portrait", 240, 320, Portrait240x320, 1, 0, 0, 18, 70, 270,
                                        92, 36, 0, 88, 286, 230},
                      HiScoreLayoutCase{"PortraitCentred", 240, 400, Portrait240x320, 1, 0, 40, 18,
                                        70, 270, 92, 36, 0, 88, 286, 230},
                      HiScoreLayoutCase{"Landscape", 320, 240, Landscape320x240, 1, 0, 0, 58, 70,
                                        190, 78, 20, 40, 128, 206, 310},
                      HiScoreLayoutCase{"Square", 240, 240, Square240x240, 1, 0, 0, 18, 70, 190, 78,
                                        20, 0, 88, 206, 230},
                      HiScoreLayoutCase{"SquareLarge", 320, 320, Square320x320, 1, 0, 0, 58, 70,
                                        270, 92, 36, 40, 128, 286, 310},
                      HiScoreLayoutCase{"PortraitDouble", 480, 640, Portrait480x640, 2, 0, 0, 18,
                                        70, 270, 92, 36, 0, 88, 286, 230}),
    CaseName<HiScoreLayoutCase>);

TEST(HiScoreScreenModes, TheFrameTakesTheShownModesColour) {
  Device device(BootOn(Configured()));
  AsAfterTheMainMenu();
  screen = ScreenHiScores;
  for (std::int32_t mode = GameEasy; mode <= GameChroma; ++mode) {
    shownScoreMode = mode;
    // Cleared for each mode, so each pass goes through the screen's set-up and does not lean on
    // the paint of the mode before.
    screenInitialised = 0;
    RepaintWholeWindow();
    EXPECT_EQ(device.Pixel(18, 150), Rgb(hiScoreModeColours[static_cast<std::size_t>(mode)]))
        << "mode " << mode;
    // The dots stand 30 units apart from the anchor at 88, and 15 is the middle of one. Mode 1 is
    // sampled at 103 and mode 2 at 133.
    EXPECT_EQ(device.Pixel(88 + 30 * (mode - 1) + 15, 301),
              Rgb(hiScoreModeColours[static_cast<std::size_t>(mode)]))
        << "dot of mode " << mode;
  }
}

// ---- Name keyboard ------------------------------------------------------------

// Opens the keyboard as the end of a HARD game with `score` points does.
void OpenNameKeyboard(const char16_t* offered, std::int32_t score) {
  // Mode and score are what the OK key later enters into the table, so they are set as a played
  // game would leave them.
  gameVariables.gameMode = GameHard;
  gameVariables.score = score;
  shownScoreMode = GameHard;
  nameLength = 0;
  // The whole buffer is zeroed before the copy. The loop below copies no terminator, so the zeros
  // left after the name end it; `offered` must be short enough to leave at least one.
  for (char16_t& unit : nameBuffer) unit = u'\0';
  for (; offered[nameLength] != u'\0'; ++nameLength) nameBuffer[nameLength] = offered[nameLength];
  shiftOn = 0;
  // Places the keyboard for the running layout. It has to come before the repaint and before
  // TapOn, which adds keyboardX and keyboardY.
  PlaceNameKeyboard();
  screen = ScreenNameEntry;
  modal = ModalNameKeyboard;
  RepaintWholeWindow();
}

// Presses the key typing `c` on the shown page, or Shift ('^'), Backspace
// ('<') or the page switch ('#'), as the stylus handler passes it on.
void Press(char16_t c) {
  // Because '^', '<' and '#' stand for the special keys, this helper cannot type those three
  // characters themselves.
  const std::int32_t kind = c == u'^'   ? ShiftKey
                            : c == u'<' ? BackspaceKey
                            : c == u'#' ? PageSwitchKey
                                        : CharacterKey;
  // Generic, as the letter and the symbol page are separate key arrays. A special key is matched
  // by its kind alone, a character key by its character too. If nothing matches, the test fails
  // here and the name is left as it was.
  auto press = [&](const auto& keys) {
    for (const NameKey& key : keys) {
      if (key.kind == kind && (kind != CharacterKey || key.character == c)) {
        PressNameKey(GameWindow(), key);
        return;
      }
    }
    ADD_FAILURE() << "no key for " << static_cast<int>(c) << " on page " << symbolsPage;
  };
  if (symbolsPage == 1) {
    press(NameSymbolKeys);
  } else {
    press(NameLetterKeys);
  }
}

// The stylus press on the key typing `c` (as Press names keys), in device
// pixels of a normal-size layout.
std::string TapOn(char16_t c) {
  const std::int32_t kind = c == u'^'   ? ShiftKey
                            : c == u'<' ? BackspaceKey
                            : c == u'#' ? PageSwitchKey
                                        : CharacterKey;
  // The arrays are turned into spans so that both branches of the conditional have one type.
  for (const NameKey& key : symbolsPage == 1 ? std::span<const NameKey>(NameSymbolKeys)
                                             : std::span<const NameKey>(NameLetterKeys)) {
    if (key.kind == kind && (kind != CharacterKey || key.character == c)) {
      // Aims at the middle of the key. A key area from 0 to 24 on a keyboard at x = 0 is tapped at
      // 12, well inside, so rounding in the division does not reach a neighbour.
      return "tap " + std::to_string(keyboardX + (key.area.left + key.area.right) / 2) + " " +
             std::to_string(keyboardY + (key.area.top + key.area.bottom) / 2);
    }
  }
  return "no such key";
}

TEST(NameKeyboard, TypedNameGoesIntoThePlayedModesTable) {
  Device device(BootOn(Configured()));
  AsAfterTheMainMenu();
  ResetHiScoreTables();
  // A copy of the built-in EASY table, for the check that a HARD score leaves it alone.
  const HiScoreTable easyBefore = hiScoresEasy;
  OpenNameKeyboard(u"Old", 8000);
  EXPECT_EQ(keyboardX, 0);
  EXPECT_EQ(keyboardY, 40 + KeyboardTop);
  device.Run("tap 100 100");  // the name field: selected, so the next key replaces it
  EXPECT_EQ(nameSelected, 1);
  // The tap is worked out just before it is made, because '#' changes the page that TapOn
  // searches. The offered name is selected, so 'a' after Shift replaces it: A, An, Ann, then
  // Backspace to An, Ann, and 7 from the symbols page gives Ann7.
  for (char16_t c : std::u16string(u"^ann<n#7")) device.Run(TapOn(c));
  EXPECT_EQ(std::u16string(nameBuffer), u"Ann7");
  EXPECT_EQ(nameLength, 4);
  EXPECT_TRUE(AnyPixel(device, 18, 85, 220, 113, RGB(255, 0, 0))) << "the name in red";
  device.Run("tap 210 " + std::to_string(keyboardY + 145));  // OK

  EXPECT_EQ(modal, ModalNone);
  EXPECT_EQ(screen, ScreenHiScores);
  // OK ends the game as well as the entry, so no mode may be left set when the score screen comes
  // up.
  EXPECT_EQ(gameVariables.gameMode, GameNone);
  EXPECT_EQ(play.gamePhase, GameFinished);
  // HARD's built-in first place is 7852: 8000 goes in at the top.
  EXPECT_EQ(std::u16string(hiScoresHard.entries[0].name), u"Ann7");
  EXPECT_EQ(hiScoresHard.entries[0].score, 8000);
  EXPECT_EQ(hiScoresHard.lastIndex, 0);
  // Compares the bytes of the whole table, so a change to its last index would show as well as one
  // to an entry.
  EXPECT_EQ(std::memcmp(&hiScoresEasy, &easyBefore, sizeof easyBefore), 0);
  EXPECT_EQ(symbolsPage, 1) << "the page stays for the next name entry";
}

struct KeyCase {
  const char* name;
  const char16_t* offered;
  std::int32_t shift;
  const char16_t* keys;  // '^' Shift, '<' Backspace, '#' page switch
  const char16_t* expected;
  // Shift is part of the expected result because several keys change it in passing: a letter uses
  // it up, while digits and a refused letter leave it on.
  std::int32_t shiftAfter;
};

class NameKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NameKeys, ActAsTheKeyboardPromises) {
  const KeyCase& c = GetParam();
  Device device(BootOn(Configured()));
  AsAfterTheMainMenu();
  OpenNameKeyboard(c.offered, 9000);
  // Set after OpenNameKeyboard, which turns Shift off.
  shiftOn = c.shift;
  // Press hands the key straight to PressNameKey, so these cases test what the keys do and not
  // where they lie; the tap test above covers that.
  for (const char16_t* k = c.keys; *k != u'\0'; ++k) Press(*k);
  EXPECT_EQ(std::u16string(nameBuffer), c.expected);
  // The length is kept beside the buffer, so the two could drift apart. This ties them together
  // after each sequence.
  EXPECT_EQ(nameLength, static_cast<std::int32_t>(std::u16string(c.expected).size()));
  EXPECT_EQ(shiftOn, c.shiftAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, NameKeys,
    ::testing::Values(KeyCase{"OfferedNameIsExtended", u"Bob", 0, u"by", u"Bobby", 0},
                      KeyCase{"ShiftIsOneShot", u"", 0, u"^ab", u"Ab", 0},
                      KeyCase{"ShiftThenSpaceTypesASpace", u"x", 0, u"^ ", u"x ", 0},
                      KeyCase{"ShiftTwiceIsOff", u"x", 0, u"^^a", u"xa", 0},
                      KeyCase{"EmptyingTheNameTurnsShiftOn", u"ab", 0, u"<<c", u"C", 0},
                      KeyCase{"BackspaceOnEmptyDoesNothing", u"", 0, u"<", u"", 0},
                      KeyCase{"DigitsLeaveShiftOn", u"", 1, u"#12#", u"12", 1},
                      KeyCase{"AFullNameTakesNoMore", u"abcdefghij", 1, u"k", u"abcdefghij", 1},
                      KeyCase{"SymbolsPageHasNoShift", u"", 0, u"#<#", u"", 0}),
    CaseName<KeyCase>);

TEST(NameKeyboard, SelectedNameIsWhiteOnBlack) {
  Device device(BootOn(Configured(), 240, 400));
  AsAfterTheMainMenu();
  OpenNameKeyboard(u"WWWW", 9000);
  // The box is at 40 on a 320-high page, and centring on 400 rows adds another 40.
  EXPECT_EQ(nameBoxY, 80) << "layout 1 with the centring offsets";
  EXPECT_TRUE(AnyPixel(device, 18, 80 + 45, 220, 80 + 73, RGB(255, 0, 0))) << "red at rest";
  // Set directly, followed by a repaint of the name box alone. That area has to be enough to bring
  // out the new colours.
  nameSelected = 1;
  InvalidateDesignRect(GameWindow(), nameBoxX, nameBoxY, nameBoxX + 240, nameBoxY + 78);
  EXPECT_TRUE(AnyPixel(device, 18, 80 + 45, 220, 80 + 73, RGB(255, 255, 255)));
  // White letters would also be found if they were drawn over the red ones, so the red must be
  // gone as well.
  EXPECT_FALSE(AnyPixel(device, 18, 80 + 45, 220, 80 + 73, RGB(255, 0, 0)));
}

// ---- Mode help ------------------------------------------------------------------

struct HelpCase {
  const char* name;
  std::int32_t mode;
  // The number of the last slide, counted from 0: EASY has slides 0 to 8, the other two modes 0 to
  // 3.
  std::int32_t lastPage;
};

class ModeHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(ModeHelp, AdvancesOneSlideEveryTenSecondsAndStaysOnTheLast) {
  const HelpCase& c = GetParam();
  Device device(BootOn(Configured(1)));
  AsAfterTheMainMenu();
  // Opens the help instead of starting play, because helpEnabled was stored as 1. The screen below
  // stays the main menu, which the last check confirms.
  ChooseGameMode(GameWindow(), c.mode);
  ASSERT_EQ(overlay, OverlayModeHelp);
  ASSERT_EQ(helpMode, c.mode);
  EXPECT_EQ(overlayStep, 1) << "the first paint started the slide timer";
  // helpPage names the slide to be shown next, not the one on view, so it is one ahead until the
  // last slide.
  EXPECT_EQ(helpPage, 1) << "slide 0 is shown";
  EXPECT_EQ(device.Pixel(12, 30), RGB(255, 255, 255)) << "the slide area";
  EXPECT_EQ(device.Pixel(120, 205), PicturePixel(overlayBottomEdgeBitmap, 120, 5));
  device.Wait(HelpSlideMs - 1);
  EXPECT_EQ(helpPage, 1) << "not before ten seconds";
  // The first wait is the one millisecond still missing from the ten seconds, the later ones are
  // full periods. For HARD, with last slide 3, helpPage goes 2, 3, 3, 3, 3: the two extra rounds
  // show that it neither runs on nor starts over.
  for (std::int32_t shown = 1; shown <= c.lastPage + 2; ++shown) {
    device.Wait(shown == 1 ? 1 : 10000);
    EXPECT_EQ(helpPage, shown < c.lastPage ? shown + 1 : c.lastPage) << "after slide " << shown;
  }
  EXPECT_EQ(overlay, OverlayModeHelp);
  EXPECT_EQ(screen, ScreenMainMenu);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeHelp,
                         ::testing::Values(HelpCase{"Easy", GameEasy, 8},
                                           HelpCase{"Hard", GameHard, 3},
                                           HelpCase{"Chroma", GameChroma, 3}),
                         CaseName<HelpCase>);

// Opens `mode`'s help and shows its slide `page`.
void ShowHelpSlide(std::int32_t mode, std::int32_t page) {
  AsAfterTheMainMenu();
  ChooseGameMode(GameWindow(), mode);
  // Jumps to a slide without waiting for the timer. The panel must be open already, as
  // ChooseGameMode sets the page itself.
  helpPage = page;
  RepaintWholeWindow();
}

TEST(ModeHelpSlides, HeatMarksShowBelowTheGapsBetweenThePipeMouths) {
  for (const int f : {1, 2}) {
    Device device(BootOn(Configured(1), 240 * f, 320 * f));
    ShowHelpSlide(GameEasy, 3);
    // The marks are 36 units apart and are searched 12 units wide, so red from one cannot stand in
    // for a missing neighbour.
    for (const int x : {32, 68, 104}) {
      EXPECT_TRUE(AnyPixel(device, x * f, 158 * f, (x + 12) * f, 174 * f, RGB(255, 0, 0)))
          << "the mark at " << x << ", scale " << f;
    }
  }
}

TEST(ModeHelpSlides, TextsLieOverTheSlidesPictures) {
  for (const int f : {1, 2}) {
    Device device(BootOn(Configured(1), 240 * f, 320 * f));
    ShowHelpSlide(GameChroma, 2);
    // The colour wheel reaches under the start of "Click for help>": every
    // pixel of the text drawn alone on white must show on the slide.
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP alone = CreateCompatibleBitmap(memory, 240 * f, 210 * f);
    HGDIOBJ previous = SelectObject(memory, alone);
    // The fill and the text take design units, while the loops below read device pixels; at scale
    // 2 the 240 x 210 area is 480 x 420 pixels.
    FillColourRect(memory, White, 0, 0, 240, 210);
    DrawPanelText(memory, helpFont, PanelText(ClickForHelp), Colour{255, 0, 0}, 80, 148, 210, 190,
                  DT_RIGHT);
    int textPixels = 0;
    int covered = 0;
    for (int y = 148 * f; y < 190 * f; ++y) {
      for (int x = 80 * f; x < 210 * f; ++x) {
        // Only pixels of the full text colour count. Others belong to the white ground, or to
        // blended edges that may look different over a picture.
        if (GetPixel(memory, x, y) != RGB(255, 0, 0)) continue;
        ++textPixels;
        covered += device.Pixel(x, y) != RGB(255, 0, 0);
      }
    }
    // The bitmap is taken out of the context before it is deleted, since GDI does not delete a
    // bitmap that is still selected.
    SelectObject(memory, previous);
    DeleteObject(alone);
    DeleteDC(memory);
    // Guards the next check: if no text were drawn, nothing could be covered and a count of zero
    // would prove nothing.
    EXPECT_GT(textPixels, 20 * f) << "scale " << f;
    EXPECT_EQ(covered, 0) << "scale " << f;
  }
}

// A slide the timer brings is the same slide shown whole, in every language
// at both scales: nothing of the slide before stays at the right end of the
// panel, which the slides' texts reach.
TEST(ModeHelpSlides, TheTimersSlideIsTheSlideShownWhole) {
  for (const int f : {1, 2}) {
    Device device(BootOn(Configured(1), 240 * f, 320 * f));
    std::vector<COLORREF> byTimer(static_cast<std::size_t>(40 * f * 210 * f));
    // Reads the panel's right end into `byTimer`, or counts the pixels that
    // differ from it.
    auto rightEnd = [&](bool read) {
      // `i` runs through the strip in the same order when reading and when comparing. The strip is
      // 40 x 210 units, which is 8400 pixels at scale 1 and 33600 at scale 2, the size given to
      // byTimer.
      std::size_t i = 0;
      int differing = 0;
      for (int y = 0; y < 210 * f; ++y) {
        for (int x = 200 * f; x < 240 * f; ++x, ++i) {
          if (read) {
            byTimer[i] = device.Pixel(x, y);
          } else {
            differing += device.Pixel(x, y) != byTimer[i];
          }
        }
      }
      return differing;
    };
    for (std::int32_t language = English; language < LanguageCount; ++language) {
      gameVariables.language = static_cast<std::uint8_t>(language);
      AsAfterTheMainMenu();
      for (std::int32_t mode = GameEasy; mode <= GameChroma; ++mode) {
        // The help of the previous mode is still open. Closing it here makes the ASSERT below show
        // that this call opened the new one.
        overlay = OverlayNone;
        ChooseGameMode(GameWindow(), mode);
        ASSERT_EQ(overlay, OverlayModeHelp);
        const std::int32_t lastPage = mode == GameEasy ? 8 : 3;
        for (std::int32_t page = 1; page <= lastPage; ++page) {
          device.Wait(HelpSlideMs);
          rightEnd(true);
          // The timer's paint has already moved helpPage on to the next slide. It is set back so
          // that the full repaint draws the very slide the timer brought.
          helpPage = page;
          RepaintWholeWindow();
          EXPECT_EQ(rightEnd(false), 0) << "language " << language << ", mode " << mode << ", page "
                                        << page << ", scale " << f;
        }
      }
    }
  }
}

// The check-box label of the help panel stays on its one line in every
// language: the panel's bottom edge and the "ok" button beside the label
// show the same pixels as in English, at both scales.
TEST(ModeHelpPanel, BottomEdgeAndOkButtonAreTheSameInEveryLanguage) {
  for (const int f : {1, 2}) {
    Device device(BootOn(Configured(1), 240 * f, 320 * f));
    // The ok button (180, 183)-(226, 199) and the bottom edge from y 200.
    auto region = [&] {
      std::vector<COLORREF> pixels;
      for (int y = 183 * f; y < 210 * f; ++y) {
        for (int x = 0; x < 240 * f; ++x) {
          // Rows 200 to 209 are taken across the whole width, rows 183 to 199 only between columns
          // 180 and 225. The label itself lies to the left of that and may differ between
          // languages.
          if (y >= 200 * f || (x >= 180 * f && x < 226 * f)) pixels.push_back(device.Pixel(x, y));
        }
      }
      return pixels;
    };
    std::vector<COLORREF> english;
    for (std::int32_t language = English; language < LanguageCount; ++language) {
      gameVariables.language = static_cast<std::uint8_t>(language);
      AsAfterTheMainMenu();
      overlay = OverlayNone;
      ChooseGameMode(GameWindow(), GameEasy);
      ASSERT_EQ(overlay, OverlayModeHelp);
      // The loop starts at English, so the reference is filled before another language is compared
      // with it.
      if (language == English) {
        english = region();
      } else {
        EXPECT_EQ(region(), english) << "language " << language << ", scale " << f;
      }
    }
  }
}

// ---- About, colour wheel and export panels ---------------------------------------

void OpenPanel(std::int32_t which, std::int32_t height) {
  // The step, height and repaint flag are set before the panel is named, and the band is
  // invalidated last, so the paint finds the state complete. Only the top `height` rows are
  // repainted; what is below them stays as it was.
  overlayStep = 0;
  overlayHeight = height;
  overlayOnlyRepaint = 1;
  overlay = which;
  InvalidateTopBand(GameWindow(), height);
}

TEST(OverlayPanels, AboutStandsAtTheScreensTopLeftOverTheMenu) {
  Device device(BootOn(Configured(), 240, 400));
  AsAfterTheMainMenu();
  // Taken before the panel opens, five rows below its 210, for the check that the menu there is
  // left alone.
  const COLORREF below = device.Pixel(120, 215);
  OpenPanel(OverlayAbout, 210);
  EXPECT_EQ(device.Pixel(120, 190), RGB(255, 255, 255)) << "the panel's fill";
  EXPECT_EQ(device.Pixel(120, 3), PicturePixel(overlayTitleBarBitmap, 120, 3))
      << "no centring offset";
  // The edges are built from stacked pieces, so a row on the screen has its own row within a
  // piece: here 100 - 14, a piece starting at 86, and on the right 185 - 170 = 15.
  EXPECT_EQ(device.Pixel(1, 100), PicturePixel(overlayLeftEdgeBitmap, 1, 14));
  EXPECT_EQ(device.Pixel(238, 185), PicturePixel(overlayRightEdgeBitmap, 2, 15))
      << "the last pair at 170";
  EXPECT_EQ(device.Pixel(120, 215), below) << "below the panel the menu stays";
  EXPECT_TRUE(AnyPixel(device, 0, 42, 240, 62, RGB(0, 0, 0))) << "the heading";
  EXPECT_TRUE(AnyPixel(device, 32, 127, 92, 147, RGB(50, 0, 150))) << "Support:";
}

TEST(OverlayPanels, ColourWheelIsDrawnAtEveryPictureScale) {
  for (const int scale : {1, 2}) {
    Device device(BootOn(Configured(), 240 * scale, 320 * scale));
    AsAfterTheMainMenu();
    OpenPanel(OverlayColourWheel, 190);
    // The wheel is one picture for both scales and is stretched: picture pixel (58, 61) is
    // expected at device (68, 101) and at (136, 202). The bottom edge below is read at scaled
    // coordinates, as its picture has the device's own resolution.
    EXPECT_EQ(device.Pixel((10 + 58) * scale, (40 + 61) * scale),
              PicturePixel(colourWheelBitmap, 58, 61))
        << "scale " << scale;
    EXPECT_EQ(device.Pixel((10 + 20) * scale, (40 + 100) * scale),
              PicturePixel(colourWheelBitmap, 20, 100))
        << "scale " << scale;
    EXPECT_EQ(device.Pixel(120 * scale, 185 * scale),
              PicturePixel(overlayBottomEdgeBitmap, 120 * scale, 5 * scale))
        << "the bottom edge at 180";
    EXPECT_TRUE(AnyPixel(device, 130 * scale, 90 * scale, 230 * scale, 140 * scale, RGB(0, 0, 0)))
        << "the caption";
  }
}

TEST(OverlayPanels, ExportShowsTheCodeOnlyAboveTheBuiltInFirstPlace) {
  Device device(BootOn(Configured()));
  AsAfterTheMainMenu();
  ResetHiScoreTables();
  // The panel works on the mode whose scores are shown, so this has to match the mode given to
  // InsertHiScore.
  shownScoreMode = GameEasy;
  OpenPanel(OverlayScoreExport, 150);
  EXPECT_TRUE(AnyPixel(device, 12, 88, 228, 140, RGB(255, 0, 0))) << "the not-yet hint";
  EXPECT_FALSE(AnyPixel(device, 12, 92, 228, 114, RGB(0, 0, 255))) << "no web-site address";

  // With the tables just reset, the first place is still the built-in one. This entry beats it,
  // which is the condition for showing the code.
  InsertHiScore(u"Best", 8570, true, GameEasy);
  // Opened again because the panel picks its content when it is painted. Red is expected both
  // times, for the hint and for the code, so it is the blue line that tells the two states apart.
  OpenPanel(OverlayScoreExport, 150);
  EXPECT_TRUE(AnyPixel(device, 12, 92, 228, 114, RGB(0, 0, 255))) << "the web-site address";
  EXPECT_TRUE(AnyPixel(device, 12, 114, 228, 134, RGB(255, 0, 0))) << "the code";
}

}  // namespace
