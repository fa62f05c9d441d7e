// The main menu, the settings screen and the two language pickers, through
// the whole program booted headless: a first run, or a set-up registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "host/entry.h"
#include "host/gdi.h"
#include "host/window.h"
#include "platform/bitmap_bank.h"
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
#include "ui/hot_areas.h"
#include "ui/language_list.h"
#include "ui/painters.h"

using namespace host;
using swirly::test::BootOptions;
using swirly::test::Device;
using swirly::test::SetUpProgram;

namespace {

// A null `stored` leaves the registry text empty, so WinMain starts as on a first run. Otherwise
// BootOn prepares the start from the given record. Either way nothing runs yet: the options are
// handed to a Device, which boots the program at the given screen size.
BootOptions Boot(int width, int height, const GameVariables* stored) {
  if (stored != nullptr) return swirly::test::BootOn(*stored, width, height);
  return {.entry = WinMain, .width = width, .height = height, .registryText = {}, .resources = {}};
}

// The paint does the work here. Clearing screenInitialised makes the next repaint run the screen's
// set-up again, after which the flag reads 1. Without the clearing, a screen that is already set
// up keeps its state, as the main menu keeps keyCursor over a plain repaint.
void ShowScreen(std::int32_t id) {
  screen = id;
  screenInitialised = 0;
  swirly::test::RepaintWholeWindow();
}

// Gives parameterised tests readable endings, such as
// Layouts/FirstRun.ShowsTheLanguagePickerOnItsPaleBackground/Portrait. The case type needs a
// `name` field, and GoogleTest wants the names unique within a suite and made of letters, digits
// or underscores, so no spaces or dashes.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
  return param.param.name;
}

constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);
// Fill of the chosen speed and style, of the OK button while it is held, and of the chosen row in
// the language list.
constexpr COLORREF Highlight = RGB(41, 134, 222);

// A bitmap's pixels are read through a device context it is selected into. The previous object
// goes back before DeleteDC, because a bitmap still held by one context cannot be relied on to
// select into the next, and this runs once for each sampled pixel.
COLORREF PicturePixel(HBITMAP picture, int x, int y) {
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(memory, picture);
  const COLORREF colour = GetPixel(memory, x, y);
  SelectObject(memory, previous);
  DeleteDC(memory);
  return colour;
}

// Pixels of a grid over the picture's width x height pixels (every `step`)
// that differ from the screen at device (x, y) + the grid point; pixels of
// the key colour `key` are left out.
int Mismatches(const Device& device, HBITMAP picture, int width, int height, int x, int y,
               int step = 7, COLORREF key = CLR_INVALID) {
  // The picture is sampled, not compared in full. A 200 x 168 picture at step 7 gives 29 columns
  // (0 to 196) and 24 rows (0 to 161), 696 points, so its last column and row go unread; step 1
  // reads everything. With the default key CLR_INVALID no real colour is left out, as a COLORREF
  // made by RGB has a zero top byte.
  int wrong = 0;
  for (int py = 0; py < height; py += step) {
    for (int px = 0; px < width; px += step) {
      const COLORREF expected = PicturePixel(picture, px, py);
      if (expected != key && device.Pixel(x + px, y + py) != expected) ++wrong;
    }
  }
  return wrong;
}

// `right` and `bottom` are exclusive, and the search stops at the first hit. An empty rectangle
// gives false, so a test that expects false needs a rectangle that really covers something.
bool AnyPixel(const Device& device, int left, int top, int right, int bottom, COLORREF colour) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (device.Pixel(x, y) == colour) return true;
    }
  }
  return false;
}

// The device pixel of a design coordinate with the screen's offset.
struct Scale {
  // Offsets are in design units and are added before the scaling. On a 480 x 800 screen with {2,
  // 0, 40}, Y(0) is 80 and Y(320) is 720, which leaves 80 device pixels above and below the page.
  int f, offsetX, offsetY;
  int X(int x) const { return (x + offsetX) * f; }
  int Y(int y) const { return (y + offsetY) * f; }
};

// ---- First run ---------------------------------------------------------------

struct PickerCase {
  const char* name;
  int width, height;
  Scale scale;
  // Where the 200 x 168 picker stands on the page, in design units: half of what is left over. On
  // 240 x 320 that is (240 - 200) / 2 = 20 and (320 - 168) / 2 = 76; on 320 x 240 it is 60 and 36.
  std::int32_t shiftX, shiftY;
};

class FirstRun : public ::testing::TestWithParam<PickerCase> {};

TEST_P(FirstRun, ShowsTheLanguagePickerOnItsPaleBackground) {
  const PickerCase& c = GetParam();
  Device device(Boot(c.width, c.height, nullptr));
  // An ASSERT, because the pixel checks below mean nothing on another screen.
  ASSERT_EQ(screen, ScreenLanguageChoice);
  EXPECT_EQ(screenShiftX, c.shiftX);
  EXPECT_EQ(screenShiftY, c.shiftY);
  const int f = c.scale.f;
  // Picture and screen are compared pixel for pixel, so the size is scaled by f: at 480 x 640 the
  // picture is read as 400 x 336 and is expected at device (40, 152). The picture in the bank
  // therefore has to be the one for the running scale.
  EXPECT_EQ(Mismatches(device, languagePickerBitmap, 200 * f, 168 * f, c.scale.X(c.shiftX),
                       c.scale.Y(c.shiftY)),
            0);
  // The background reaches every edge of the screen, its last column and
  // row and the centring bands included: nothing of the start-up screen stays.
  const COLORREF pale = RGB(255, 255, 204);
  // Each comparison adds 0 or 1. The corners lie on two edges and count twice, which does no harm
  // because the expected total is zero.
  int notPale = 0;
  for (int x = 0; x < c.width; ++x) {
    notPale += (device.Pixel(x, 0) != pale) + (device.Pixel(x, c.height - 1) != pale);
  }
  for (int y = 0; y < c.height; ++y) {
    notPale += (device.Pixel(0, y) != pale) + (device.Pixel(c.width - 1, y) != pale);
  }
  EXPECT_EQ(notPale, 0);
  // The screenshot is written only when something in this test has failed, and the case name keeps
  // the layouts' pictures apart.
  if (HasFailure()) device.SaveShot(std::string("picker_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FirstRun,
    ::testing::Values(PickerCase{"Portrait", 240, 320, {1, 0, 0}, 20, 76},
                      PickerCase{"PortraitDouble", 480, 640, {2, 0, 0}, 20, 76},
                      PickerCase{"PortraitCentred", 240, 400, {1, 0, 40}, 20, 76},
                      PickerCase{"LandscapeDouble", 640, 480, {2, 0, 0}, 60, 36},
                      PickerCase{"LandscapeCentred", 400, 240, {1, 40, 0}, 60, 36},
                      PickerCase{"Square", 240, 240, {1, 0, 0}, 20, 36},
                      PickerCase{"SquareLarge", 320, 320, {1, 0, 0}, 60, 76}),
    CaseName<PickerCase>);

// ---- Main menu ---------------------------------------------------------------

struct MenuCase {
  const char* name;
  int width, height;
  Scale scale;
  // A pointer to the bank's handle, not the handle itself: the case table is built when the tests
  // are registered, before a Device has booted the program. The test follows the pointer after the
  // boot, when the handle names the picture in use.
  HBITMAP* picture;
  int pictureWidth, pictureHeight;  // design units
  // Expected screenShiftX and screenShiftY. Here they are not the centring offset, which is in
  // `scale`: LandscapeCentred has an offset of 40 columns and shifts of 40 and 80 besides.
  std::int32_t shiftX, shiftY;
  // The place follows from the portrait one by the shifts: 136 + 40 = 176 and 178 - 80 = 98 on 320
  // x 240. At double scale the dot starts three units further left, at 133, or 173 with the shift.
  int dotX, dotY;  // the Easy item's dot, design units
  // A margin band to check, device pixels (empty when none).
  int bandLeft, bandTop, bandRight, bandBottom;
};

class MainMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MainMenu, ShowsThePictureMarginsAndTheFocusDot) {
  const MenuCase& c = GetParam();
  GameVariables stored = SetUpProgram();
  // The focus dot is drawn only while Use Keys is on, as the last part of this test shows.
  stored.useKeys = 1;
  Device device(Boot(c.width, c.height, &stored));
  ASSERT_EQ(screen, ScreenMainMenu);
  EXPECT_EQ(screenInitialised, 1);
  EXPECT_EQ(screenShiftX, c.shiftX);
  EXPECT_EQ(screenShiftY, c.shiftY);
  const Scale& s = c.scale;
  EXPECT_EQ(
      Mismatches(device, *c.picture, c.pictureWidth * s.f, c.pictureHeight * s.f, s.X(0), s.Y(0)),
      0);
  // A band of zeros makes this loop run no times. PortraitCentred samples the top margin, rows 0
  // to 39, and PortraitDoubleCentred the bottom one, rows 720 to 799. The ASSERT leaves the test
  // at the first black pixel, so one unpainted band does not give a long list of failures.
  for (int y = c.bandTop; y < c.bandBottom; y += 5) {
    for (int x = c.bandLeft; x < c.bandRight; x += 5) {
      ASSERT_NE(device.Pixel(x, y), Black) << "margin at " << x << ", " << y;
    }
  }

  // Set after the boot, since the menu's first paint puts the cursor back to 0. The repaint that
  // follows leaves screenInitialised at 1, so the value 3 lives to be drawn.
  keyCursor = 3;
  swirly::test::RepaintWholeWindow();
  // The dot is about ten units across, so +5 on both axes is its middle. In Portrait that is
  // device (141, 183), and (136, 183) is on its left outline.
  EXPECT_EQ(device.Pixel(s.X(c.dotX + 5), s.Y(c.dotY + 5)), RGB(255, 0, 0));
  EXPECT_EQ(device.Pixel(s.X(c.dotX), s.Y(c.dotY + 5)), Black) << "the dot's outline";

  // Without Use Keys the dot goes, whatever the cursor holds.
  gameVariables.useKeys = 0;
  swirly::test::RepaintWholeWindow();
  // Coordinates inside the picture leave out the centring offset, because the picture itself
  // starts at that offset. In PortraitDoubleCentred the picture is read at (276, 366) and the
  // screen at (276, 446).
  const int pictureX = (c.dotX + 5) * s.f;
  const int pictureY = (c.dotY + 5) * s.f;
  EXPECT_EQ(device.Pixel(s.X(c.dotX + 5), s.Y(c.dotY + 5)),
            PicturePixel(*c.picture, pictureX, pictureY));
  if (HasFailure()) device.SaveShot(std::string("menu_") + c.name);
}

// The double layouts name the same bitmap variables as the normal ones with the size still in
// design units; the test multiplies it by f, so mainMenu240x320Bitmap is read as 480 x 640 at
// scale 2.
INSTANTIATE_TEST_SUITE_P(Layouts, MainMenu,
                         ::testing::Values(MenuCase{"Portrait",
                                                    240,
                                                    320,
                                                    {1, 0, 0},
                                                    &mainMenu240x320Bitmap,
                                                    240,
                                                    320,
                                                    0,
                                                    0,
                                                    136,
                                                    178,
                                                    0,
                                                    0,
                                                    0,
                                                    0},
                                           MenuCase{"PortraitCentred",
                                                    240,
                                                    400,
                                                    {1, 0, 40},
                                                    &mainMenu240x320Bitmap,
                                                    240,
                                                    320,
                                                    0,
                                                    0,
                                                    136,
                                                    178,
                                                    0,
                                                    0,
                                                    240,
                                                    40},
                                           MenuCase{"PortraitDoubleCentred",
                                                    480,
                                                    800,
                                                    {2, 0, 40},
                                                    &mainMenu240x320Bitmap,
                                                    240,
                                                    320,
                                                    0,
                                                    0,
                                                    133,
                                                    178,
                                                    0,
                                                    720,
                                                    480,
                                                    800},
                                           MenuCase{"Landscape",
                                                    320,
                                                    240,
                                                    {1, 0, 0},
                                                    &mainMenu320x240Bitmap,
                                                    320,
                                                    240,
                                                    40,
                                                    80,
                                                    176,
                                                    98,
                                                    0,
                                                    0,
                                                    0,
                                                    0},
                                           MenuCase{"LandscapeCentred",
                                                    400,
                                                    240,
                                                    {1, 40, 0},
                                                    &mainMenu320x240Bitmap,
                                                    320,
                                                    240,
                                                    40,
                                                    80,
                                                    176,
                                                    98,
                                                    360,
                                                    0,
                                                    400,
                                                    240},
                                           MenuCase{"LandscapeDouble",
                                                    640,
                                                    480,
                                                    {2, 0, 0},
                                                    &mainMenu320x240Bitmap,
                                                    320,
                                                    240,
                                                    40,
                                                    80,
                                                    173,
                                                    98,
                                                    0,
                                                    0,
                                                    0,
                                                    0},
                                           MenuCase{"Square",
                                                    240,
                                                    240,
                                                    {1, 0, 0},
                                                    &mainMenu240x240Bitmap,
                                                    240,
                                                    240,
                                                    0,
                                                    80,
                                                    136,
                                                    98,
                                                    0,
                                                    0,
                                                    0,
                                                    0},
                                           MenuCase{"SquareLarge",
                                                    320,
                                                    320,
                                                    {1, 0, 0},
                                                    &mainMenu320x320Bitmap,
                                                    320,
                                                    320,
                                                    40,
                                                    0,
                                                    176,
                                                    178,
                                                    0,
                                                    0,
                                                    0,
                                                    0}),
                         CaseName<MenuCase>);

// Relative luminance of an sRGB colour, and the contrast ratio of two.
double Luminance(COLORREF c) {
  // Undoes the sRGB curve for one channel: a straight piece near black, a power curve above it.
  // The weights are for linear light, so they may only be applied after this step. Pure red comes
  // out as 0.2126 and white as 1.0.
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) +
         0.0722 * channel(GetBValue(c));
}

// The order of the arguments does not matter. The added 0.05 keeps black from dividing by zero and
// bounds the result: 1 for equal luminances, 1.05 / 0.05 = 21 for black and white.
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Along each device row (or column) of the rectangle, the lightest pixel's
// luminance; the darkest of those.
double LightestAcross(const Device& device, int left, int top, int right, int bottom, bool rows) {
  // Finds the weakest place of a border. Taking the minimum over the lines means that one line
  // without a light pixel pulls the result down, where an average would hide the gap. The start
  // values are the ends of the luminance range, so the first pixel and the first line replace
  // them; an empty rectangle gives 1.0.
  double darkest = 1.0;
  for (int line = rows ? top : left; line < (rows ? bottom : right); ++line) {
    double lightest = 0.0;
    for (int along = rows ? left : top; along < (rows ? right : bottom); ++along) {
      lightest = std::max(lightest,
                          Luminance(rows ? device.Pixel(along, line) : device.Pixel(line, along)));
    }
    darkest = std::min(darkest, lightest);
  }
  return darkest;
}

// On every button a light border, clearly lighter than the red dot, runs
// round the dot within two units of its edge.
TEST(MainMenuFocusDot, StandsOutOnEveryButton) {
  struct Case {
    int width, height;
    Scale scale;
    // Selects the dot table's column for double-scale screens, where the dots have x positions of
    // their own.
    bool doubled;
  };
  for (const Case& c : {Case{240, 320, {1, 0, 0}, false}, Case{480, 640, {2, 0, 0}, true},
                        Case{320, 240, {1, 0, 0}, false}}) {
    GameVariables stored = SetUpProgram();
    stored.useKeys = 1;
    Device device(Boot(c.width, c.height, &stored));
    const Scale& s = c.scale;
    // The cursor counts items from 1 and the table from 0, hence the item - 1 below.
    for (std::int32_t item = 1; item <= 7; ++item) {  // Options .. Chroma
      keyCursor = item;
      swirly::test::RepaintWholeWindow();
      const FocusDotPlace& dot = MainMenuFocusDots[static_cast<std::size_t>(item - 1)];
      // The table holds positions for the portrait page; the shifts set by the menu's first paint
      // carry them to the running layout. They are added to x but taken from y, so both signs
      // matter on 320 x 240.
      const int x = screenShiftX + (c.doubled ? dot.doubleX : dot.normalX);
      const int y = dot.y - screenShiftY;
      // Proves that the computed place is the dot before its surroundings are measured.
      ASSERT_EQ(device.Pixel(s.X(x + 5), s.Y(y + 5)), RGB(255, 0, 0));
      // Crossing each side along its middle six units, out to two units.
      const double sides[4] = {
          LightestAcross(device, s.X(x - 2), s.Y(y + 2), s.X(x), s.Y(y + 8), true),
          LightestAcross(device, s.X(x + 10), s.Y(y + 2), s.X(x + 12), s.Y(y + 8), true),
          LightestAcross(device, s.X(x + 2), s.Y(y - 2), s.X(x + 8), s.Y(y), false),
          LightestAcross(device, s.X(x + 2), s.Y(y + 10), s.X(x + 8), s.Y(y + 12), false)};
      for (const double side : sides) {
        // Red has a luminance of 0.2126, so a ratio of 3.0 asks for at least 3 x 0.2626 - 0.05,
        // about 0.738, on the lighter side. White reaches 1.05 / 0.2626, about 4.0.
        EXPECT_GE(Contrast(side, Luminance(RGB(255, 0, 0))), 3.0)
            << c.width << "x" << c.height << ", item " << item;
      }
    }
  }
}

TEST(MainMenuFirstPaint, EndsTheGameAndTakesUpTheStoredSettings) {
  GameVariables stored = SetUpProgram();
  stored.language = German;
  Device device(Boot(240, 320, &stored));
  ASSERT_EQ(screen, ScreenMainMenu);
  // The comparison is between pointers, not letters. Loading the German texts again must put the
  // same pointer back into the table, which shows that they were the ones loaded at the boot.
  const char16_t* shown = textTable[GameSettingsTitle];
  LoadTextsGerman();
  EXPECT_EQ(textTable[GameSettingsTitle], shown) << "the stored language's texts";

  // A game left in progress, with new settings chosen meanwhile.
  gameVariables.gameMode = GameHard;
  gameVariables.score = 4321;
  gameVariables.level = 6;
  gameVariables.boardColours[7] = BallBlue;
  play.gamePhase = GameRunning;
  helpShown = 1;
  keyCursor = 4;
  gameVariables.gameSpeed = 3;
  gameVariables.language = French;
  // The settings were changed only in memory. It is the menu's set-up paint, forced here through
  // the cleared screenInitialised, that applies speed and language and ends the game.
  ShowScreen(ScreenMainMenu);

  EXPECT_EQ(screenInitialised, 1);
  EXPECT_EQ(gameVariables.gameMode, 0);
  EXPECT_EQ(play.gamePhase, GameStarting);
  EXPECT_EQ(gameVariables.score, 0);
  EXPECT_EQ(gameVariables.level, 1);
  EXPECT_EQ(gameVariables.boardColours[7], 0);
  EXPECT_EQ(helpShown, 0);
  EXPECT_EQ(keyCursor, 0);
  EXPECT_EQ(ballStep, 15) << "the Fastest speed applied";
  shown = textTable[GameSettingsTitle];
  LoadTextsFrench();
  EXPECT_EQ(textTable[GameSettingsTitle], shown) << "the texts of the new language";
  // The counter-check: if the languages shared one pointer for this text, the two equalities above
  // would hold whatever was loaded.
  LoadTextsEnglish();
  EXPECT_NE(textTable[GameSettingsTitle], shown);
}

// ---- Settings screen -----------------------------------------------------------

struct SettingsCase {
  const char* name;
  int width, height;
  Scale scale;
  // `r` moves the rows up and `o` moves the OK button up, both in design units. With r = 42 the
  // Enable Help row goes from 96 to 54, and with o = 64 the OK button goes from 282 to 218, which
  // fits it into a page 240 high.
  std::int32_t r, o;  // row shift, OK shift
  // Whether Use Keys and Stereo Sound are looked for. Where it is false, the Enable Help row
  // stands at 54, the height those two have on the tall page.
  bool controlGroup;
};

class SettingsScreen : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsScreen, ShowsTheStoredSettings) {
  const SettingsCase& c = GetParam();
  GameVariables stored = SetUpProgram();
  stored.useKeys = 1;
  stored.stereoSound = 0;
  stored.helpEnabled = 1;
  // Shown the other way round on the page: the box there is Mute, so sound off means a checked
  // box.
  stored.soundOn = 0;
  stored.gameSpeed = 2;
  stored.ballStyle = 3;
  stored.soundVolume = 100;
  stored.language = Italian;
  Device device(Boot(c.width, c.height, &stored));
  ShowScreen(ScreenSettings);
  EXPECT_EQ(screenShiftY, c.r);
  // On this screen screenShiftX holds the OK button's upward shift; it is not a horizontal
  // distance, and the x positions below do not use it.
  EXPECT_EQ(screenShiftX, c.o);
  const Scale& s = c.scale;
  const int f = s.f;
  // The key colour of the check-box pictures. Pixels of this colour are left out of the
  // comparison, as the page shows through there.
  const COLORREF pink = RGB(255, 204, 255);
  auto box = [&](HBITMAP picture, int x, int y) {
    return Mismatches(device, picture, 19 * f, 16 * f, s.X(x), s.Y(y), 2, pink);
  };
  if (c.controlGroup) {
    EXPECT_EQ(box(checkBoxCheckedBitmap, 15, 54), 0) << "Use Keys";
    EXPECT_EQ(box(checkBoxBitmap, 125, 54), 0) << "Stereo Sound";
  }
  EXPECT_EQ(box(checkBoxCheckedBitmap, 15, 96 - c.r), 0) << "Enable Help";
  EXPECT_EQ(box(checkBoxCheckedBitmap, 176, 232 - c.r), 0) << "Mute, as the sound is off";

  // The chosen speed and style are filled in the highlight, the others white.
  for (int i = 0; i < 3; ++i) {
    // The choices stand 22 units apart, at 138, 160 and 182 before the row shift, and the sample
    // lies five units down. Stored speed and style count from 1, so speed 2 lights i = 1 and style
    // 3 lights i = 2.
    const int y = s.Y(138 + 22 * i - c.r + 5);
    EXPECT_EQ(device.Pixel(s.X(15 + 6), y), i == 1 ? Highlight : White) << "speed " << i + 1;
    EXPECT_EQ(device.Pixel(s.X(125 + 6), y), i == 2 ? Highlight : White) << "style " << i + 1;
  }

  // The thumb at the track's right end, the large loudness mark.
  EXPECT_EQ(Mismatches(device, volumeThumbBitmap, 13 * f, 23 * f, s.X(56 + 100), s.Y(230 - c.r), 2),
            0);
  // The marks run from large to small: index 0 belongs to the stored volume of 100.
  EXPECT_EQ(Mismatches(device, volumeWaveBitmaps[0], 12 * f, 23 * f, s.X(35), s.Y(230 - c.r), 2),
            0);

  // The settings screen's first paint creates the list and anchors it. The anchor moves up with
  // the rows, to y = 58 when r is 42.
  EXPECT_EQ(languageList.created, 1);
  EXPECT_EQ(languageList.selected, Italian);
  EXPECT_EQ(languageList.anchorX, 135);
  EXPECT_EQ(languageList.anchorY, 100 - c.r);
  EXPECT_TRUE(AnyPixel(device, s.X(155), s.Y(95 - c.r), s.X(239), s.Y(116 - c.r), Black))
      << "the language's name";

  // A point inside the OK button, at design (96, 293) before the shift `o`. Its colour changes
  // with okPressed alone, so the same point serves for both states.
  const int okX = s.X(84 + 12);
  const int okY = s.Y(282 - c.o + 11);
  EXPECT_EQ(device.Pixel(okX, okY), White);
  okPressed = 1;
  // The thumb's left edge is 56 plus the volume, so it should move from 156 to 97 in the repaint
  // that also shows the button held.
  gameVariables.soundVolume = 41;
  swirly::test::RepaintWholeWindow();
  EXPECT_EQ(device.Pixel(okX, okY), Highlight) << "the OK button held down";
  EXPECT_EQ(Mismatches(device, volumeThumbBitmap, 13 * f, 23 * f, s.X(56 + 41), s.Y(230 - c.r), 2),
            0);
  EXPECT_EQ(Mismatches(device, volumeWaveBitmaps[1], 12 * f, 23 * f, s.X(35), s.Y(230 - c.r), 2), 0)
      << "volume 41 shows the medium mark";
  okPressed = 0;
  if (HasFailure()) device.SaveShot(std::string("settings_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SettingsScreen,
    ::testing::Values(SettingsCase{"Portrait", 240, 320, {1, 0, 0}, 0, 0, true},
                      SettingsCase{"PortraitDouble", 480, 640, {2, 0, 0}, 0, 0, true},
                      SettingsCase{"Landscape", 320, 240, {1, 0, 0}, 42, 64, false},
                      SettingsCase{"Square", 240, 240, {1, 0, 0}, 42, 64, false},
                      SettingsCase{"SquareLarge", 320, 320, {1, 0, 0}, 0, 0, true}),
    CaseName<SettingsCase>);

TEST(SettingsScreenMargins, BlackBandsBesideAndAboveThePage) {
  GameVariables stored = SetUpProgram();
  {
    // A 320 x 240 page centred on 400 columns leaves 40 on either side: 10 and 390 lie in the
    // margins, and 45 is five columns inside the page. The braces end this Device before the next
    // one boots.
    Device device(Boot(400, 240, &stored));
    ShowScreen(ScreenSettings);
    EXPECT_EQ(device.Pixel(10, 120), Black);
    EXPECT_EQ(device.Pixel(390, 120), Black);
    EXPECT_EQ(device.Pixel(45, 120), RGB(222, 223, 222)) << "the page";
  }
  {
    Device device(Boot(240, 400, &stored));
    ShowScreen(ScreenSettings);
    // Here the spare 80 rows are split into 0 to 39 and 360 to 399.
    EXPECT_EQ(device.Pixel(120, 10), Black);
    EXPECT_EQ(device.Pixel(120, 390), Black);
  }
}

struct EdgeCase {
  const char* name;
  int width, height;
  Scale scale;
};

class SettingsScreenEdges : public ::testing::TestWithParam<EdgeCase> {};

// The page's right and bottom frame edges reach its last column and row and
// the black margins the screen's edges, so nothing of the main menu below,
// or of the other layout after turning the device there and back, stays.
TEST_P(SettingsScreenEdges, CoverWhatTheScreenShowedBefore) {
  const EdgeCase& c = GetParam();
  GameVariables stored = SetUpProgram();
  Device device(Boot(c.width, c.height, &stored));
  ShowScreen(ScreenSettings);
  const Scale& s = c.scale;
  const int corner = 4 * s.f;  // the corner pictures
  // The page is 240 x 320 design units in all four layouts. On 320 x 320 it therefore ends at
  // column 240, and columns 240 to 319 are margin.
  const int left = s.X(0), top = s.Y(0), right = s.X(240), bottom = s.Y(320);
  auto uncovered = [&] {
    int count = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        // Outside the page rectangle a pixel must be black; one left over from an earlier screen
        // is counted.
        if (x < left || x >= right || y < top || y >= bottom) {
          count += device.Pixel(x, y) != Black;
        } else if ((x == right - 1 || y == bottom - 1) && x >= left + corner &&
                   x < right - corner && y >= top + corner && y < bottom - corner) {
          count += device.Pixel(x, y) != RGB(57, 56, 57);
        }
      }
    }
    return count;
  };
  // Copies the screen row by row, so two copies are equal only if every pixel is the same at the
  // same place.
  auto picture = [&] {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) pixels.push_back(device.Pixel(x, y));
    }
    return pixels;
  };
  EXPECT_EQ(uncovered(), 0) << "over the main menu";
  const std::vector<COLORREF> arrived = picture();
  // Two turns bring the device back to the size it was booted with. That keeps the page rectangle
  // computed above valid and lets the copy taken on arrival be compared with the new one.
  device.Run("turn");
  device.Run("turn");
  EXPECT_EQ(uncovered(), 0) << "after turning there and back";
  EXPECT_TRUE(picture() == arrived) << "the same screen as on arriving";
  if (HasFailure()) device.SaveShot(std::string("settings_edges_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SettingsScreenEdges,
                         ::testing::Values(EdgeCase{"Portrait", 240, 320, {1, 0, 0}},
                                           EdgeCase{"PortraitDouble", 480, 640, {2, 0, 0}},
                                           EdgeCase{"PortraitCentred", 240, 400, {1, 0, 40}},
                                           EdgeCase{"SquareLarge", 320, 320, {1, 0, 0}}),
                         CaseName<EdgeCase>);

// ---- Language list -----------------------------------------------------------

class LanguageListRows : public ::testing::TestWithParam<int> {};

// Opens the list by its state and not by a tap. `open` and `modal` are set together before the
// repaint, which places the list from its anchor and paints it, provided the list has been
// created.
void OpenList() {
  languageList.open = 1;
  modal = ModalLanguageList;
  swirly::test::RepaintWholeWindow();
}

TEST_P(LanguageListRows, PaintsSevenNamesWithTheChosenOneHighlighted) {
  const int chosen = GetParam();
  GameVariables stored = SetUpProgram();
  Device device(Boot(240, 320, &stored));
  ShowScreen(ScreenSettings);
  // Must come after ShowScreen, whose set-up selects the row of the stored language.
  languageList.selected = chosen;
  OpenList();
  EXPECT_EQ(languageList.listX, 135);
  EXPECT_EQ(languageList.listY, 100);
  EXPECT_EQ(languageList.listHeight, 140);
  const int x = 135;
  const int y = 100;
  const int w = 84;
  for (int k = 0; k < 7; ++k) {
    // Rows are 20 units high, and the strip looked at starts four units below the row's start: row
    // 3 is searched from 164 to 181. The five units left out at each side keep the list's black
    // frame out of the search for a black name.
    const int top = y + 20 * k + 4;
    const bool isChosen = k == chosen;
    EXPECT_TRUE(AnyPixel(device, x + 5, top, x + w - 5, top + 18, isChosen ? White : Black))
        << "name of row " << k;
    // Compared with isChosen for all seven rows, so a second highlighted row fails as surely as a
    // missing one.
    EXPECT_EQ(AnyPixel(device, x + 5, top, x + w - 5, top + 18, Highlight), isChosen)
        << "highlight of row " << k;
  }
  // The highlight's right end: the first and last rows' pictures, a filler
  // between them.
  const int endX = x + w - 4;
  if (chosen == 0) {
    const COLORREF end = PicturePixel(listFirstRowRightBitmap, 1, 12);
    if (end != RGB(254, 203, 254)) {
      EXPECT_EQ(device.Pixel(endX, y + 12), end);
    }
  } else if (chosen == 6) {
    EXPECT_EQ(device.Pixel(endX, y + 123 + 10), PicturePixel(listLastRowRightBitmap, 1, 10));
  } else {
    // For row 3 this is (215, 172), four units in from the list's right side.
    EXPECT_EQ(device.Pixel(endX, y + 20 * chosen + 12), Highlight);
  }
  EXPECT_EQ(device.Pixel(x + 1, y + 60), Black) << "the left side";
  EXPECT_EQ(device.Pixel(x + w - 1, y + 60), Black) << "the right side";
  if (HasFailure()) device.SaveShot("list_" + std::to_string(chosen));
}

INSTANTIATE_TEST_SUITE_P(Rows, LanguageListRows, ::testing::Values(0, 3, 6));

TEST(LanguageListPlacement, MovesLeftAtThePageEdgeAndPaintsNothingUntilCreated) {
  GameVariables stored = SetUpProgram();
  Device device(Boot(240, 320, &stored));
  ShowScreen(ScreenSettings);
  // The list is 84 wide. From 200 it would run to 284, past the page, so it is pulled back to end
  // at 238 and starts at 154.
  languageList.anchorX = 200;
  OpenList();
  EXPECT_EQ(languageList.listX, 238 - 84);

  ShowScreen(ScreenSettings);
  // The new set-up has closed the list and put the anchor back, so (140, 150) shows the plain
  // page. It lies where the list would be painted, at 135 to 218.
  const COLORREF before = device.Pixel(140, 150);
  languageList.created = 0;
  // A value that placing the list cannot give, so finding it unchanged proves that the placing was
  // skipped.
  languageList.listX = -1;
  OpenList();
  EXPECT_EQ(languageList.listX, -1) << "not placed";
  EXPECT_EQ(device.Pixel(140, 150), before);
}

TEST(SettingsScreenVolume, LoudnessMarkChangesAtFortyOneAndEighty) {
  GameVariables stored = SetUpProgram();
  Device device(Boot(240, 320, &stored));
  ShowScreen(ScreenSettings);
  const struct {
    // Index into volumeWaveBitmaps. The cases sit on both sides of each limit: 40 and 41, 79 and
    // 80, with the ends 0 and 100 added.
    std::int32_t volume;
    int mark;  // large, medium, small
  } cases[] = {{0, 2}, {40, 2}, {41, 1}, {79, 1}, {80, 0}, {100, 0}};
  for (const auto& c : cases) {
    gameVariables.soundVolume = c.volume;
    swirly::test::RepaintWholeWindow();
    // Step 1 compares the whole 12 x 23 picture, so marks that differ in a few pixels are still
    // told apart.
    EXPECT_EQ(Mismatches(device, volumeWaveBitmaps[c.mark], 12, 23, 35, 230, 1), 0)
        << "volume " << c.volume;
    EXPECT_EQ(Mismatches(device, volumeThumbBitmap, 13, 23, 56 + c.volume, 230, 1), 0)
        << "thumb at volume " << c.volume;
  }
}

TEST(SettingsScreenBadValues, HoldTheThumbOnTheTrackAndLeaveTheFieldEmpty) {
  GameVariables stored = SetUpProgram();
  Device device(Boot(240, 320, &stored));
  // Set in memory after the boot and before ShowScreen, so the screen's set-up itself meets a
  // language beyond the seven rows and a volume above 100. The thumb must stop where volume 100
  // puts it, at 156.
  gameVariables.language = 12;
  gameVariables.soundVolume = 250;
  ShowScreen(ScreenSettings);
  EXPECT_EQ(Mismatches(device, volumeThumbBitmap, 13, 23, 56 + 100, 230, 2), 0);
  EXPECT_FALSE(AnyPixel(device, 155, 95, 239, 116, Black)) << "no name for an unknown language";
  OpenList();
  // Searches the whole inner area of the open list, since no row number belongs to language 12.
  EXPECT_FALSE(AnyPixel(device, 140, 104, 214, 238, Highlight)) << "no row highlighted";
  if (HasFailure()) device.SaveShot("settings_bad_values");
}

}  // namespace
