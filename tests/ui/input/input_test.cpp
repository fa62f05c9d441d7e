// The stylus and key handlers and the question boxes, through the whole
// program booted headless on a set-up registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "game/hi_scores.h"
#include "host/entry.h"
#include "host/gdi.h"
#include "host/window.h"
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
#include "ui/boxes.h"
#include "ui/hot_areas.h"
#include "ui/language_list.h"
#include "ui/name_entry.h"

using namespace host;
using swirly::test::BootOn;
using swirly::test::BootOptions;
using swirly::test::Device;
using swirly::test::StoredGameVariables;

namespace {

// A set-up program on the main menu whose keys drive the cursors.
GameVariables Configured() {
  // SetUpProgram leaves helpEnabled at 0, so on a program booted from this record a tap on a mode
  // button goes straight to the game, not to the mode help.
  GameVariables v = swirly::test::SetUpProgram();
  v.useKeys = 1;
  return v;
}

// A stored EASY game: a full bottom row of red balls under an empty board.
GameVariables SavedEasyGame() {
  GameVariables v = Configured();
  v.gameMode = GameEasy;
  v.gamesPlayed = 3;
  v.score = 1200;
  v.paintReserve = 40;
  // Cells count row by row, six to a row, so 30 to 35 are row 5. The paint stays SetUpProgram's
  // blue, which differs from these red balls, so painting one of them has a visible effect.
  for (int cell = 30; cell < 36; ++cell) v.boardColours[cell] = BallRed;
  return v;
}

// Parameterised cases print and are named by their `name`.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
  // gtest appends this to the test's name, so each `name` must be unique within its instantiation
  // and hold only letters, digits and underscores.
  return param.param.name;
}

// The numbers are device pixels and go into the command unscaled. TapDesign does the conversion
// for points given in design units.
std::string Tap(int x, int y) { return "tap " + std::to_string(x) + " " + std::to_string(y); }

// Finds `part` as a substring of a single log line; text spread over two lines is not matched.
bool LogHas(const Device& device, const std::string& part) {
  for (const std::string& line : device.Log()) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

// ---- Main menu ----------------------------------------------------------------

struct MenuTap {
  const char* name;
  int x, y;  // device pixels on 240 x 320 (design units there)
  // The program's globals as they must stand after the tap.
  std::int32_t screen, overlay, gameMode;
};

// The plain TESTs below that share this name do not use this class or its parameter. They run as
// MainMenuTap, the parameterised cases as Buttons/MainMenuTap.
class MainMenuTap : public ::testing::TestWithParam<MenuTap> {};

// gtest finds this overload through the namespace of the type, so it has to stay beside the
// struct. Without it a failure would print the raw bytes of the case.
void PrintTo(const MenuTap& c, std::ostream* os) { *os << c.name; }

TEST_P(MainMenuTap, OpensItsScreenOrPanel) {
  const MenuTap& c = GetParam();
  Device device(BootOn(Configured()));
  // Each expectation below is a change from the menu, or its absence, so a boot that ended on
  // another screen stops the case here.
  ASSERT_EQ(screen, ScreenMainMenu);
  device.Run(Tap(c.x, c.y));
  EXPECT_EQ(screen, c.screen);
  EXPECT_EQ(overlay, c.overlay);
  EXPECT_EQ(gameVariables.gameMode, c.gameMode);
  if (c.overlay == OverlayAbout) {
    EXPECT_EQ(overlayHeight, 210);
  }
}

// The rows expecting GameNone also check that leaving the menu for another page, or opening a
// panel, starts no game. "Nothing" lies between the buttons and must leave all three values alone.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MainMenuTap,
    ::testing::Values(MenuTap{"Easy", 130, 170, ScreenGame, OverlayNone, GameEasy},
                      MenuTap{"Hard", 213, 224, ScreenGame, OverlayNone, GameHard},
                      MenuTap{"Panic", 200, 240, ScreenGame, OverlayNone, GamePanic},
                      MenuTap{"Heat", 150, 270, ScreenGame, OverlayNone, GameHeat},
                      MenuTap{"Chroma", 238, 312, ScreenGame, OverlayNone, GameChroma},
                      MenuTap{"HiScores", 10, 300, ScreenHiScores, OverlayNone, GameNone},
                      MenuTap{"Options", 114, 259, ScreenSettings, OverlayNone, GameNone},
                      MenuTap{"About", 120, 60, ScreenMainMenu, OverlayAbout, GameNone},
                      MenuTap{"Nothing", 60, 150, ScreenMainMenu, OverlayNone, GameNone}),
    CaseName<MenuTap>);

TEST(MainMenuTap, TheExitCornerStoresAndQuitsWithoutAsking) {
  Device device(BootOn(Configured()));
  // Changed after the boot, so 77 in the registry at the end can only come from the store on exit;
  // the boot record held 50.
  gameVariables.soundVolume = 77;
  device.Run(Tap(231, 8));
  EXPECT_FALSE(device.Running()) << "the About area around the corner is tested after it";
  EXPECT_EQ(device.End(), 0);
  // The question that Escape asks appears in the log as a message box (see ExitQuestion). The
  // corner must quit without one.
  EXPECT_FALSE(LogHas(device, "message box"));
  EXPECT_EQ(StoredGameVariables(device.RegistryText()).soundVolume, 77);
}

// The taps share one boot, so their order counts: the first must open nothing, the second opens
// the About panel, and the third closes it so that the last one meets the bare menu.
TEST(MainMenuTap, TheLandscapeMenuMovesItsButtonsAndItsExitCorner) {
  Device device(BootOn(Configured(), 320, 240));
  ASSERT_EQ(layoutMode, Landscape320x240);
  device.Run(Tap(300, 5));
  EXPECT_TRUE(device.Running()) << "left of the corner and right of the About area";
  EXPECT_EQ(overlay, OverlayNone);
  device.Run(Tap(280, 12));
  EXPECT_EQ(overlay, OverlayAbout) << "the About area moves with the page's x shift";
  device.Run(Tap(220, 10));  // the About panel's close box
  ASSERT_EQ(overlay, OverlayNone);
  // The x shift is added and the y shift subtracted, as in OpenSettings: the portrait point (130,
  // 170) moves to (170, 90), right beside this tap.
  device.Run(Tap(168, 89));  // EASY, moved by the page shift (40, 80)
  EXPECT_EQ(screen, ScreenGame);
}

TEST(MainMenuTap, TheLandscapeExitCornerQuits) {
  Device device(BootOn(Configured(), 320, 240));
  // Two columns right of x = 300, which the test above finds to be still left of the corner.
  device.Run(Tap(302, 17));
  EXPECT_FALSE(device.Running());
  EXPECT_EQ(device.End(), 0);
}

TEST(MainMenuTap, PointsAreHalvedOnTheDoubleSizeLayouts) {
  Device device(BootOn(Configured(), 480, 640));
  ASSERT_EQ(layoutMode, Portrait480x640);
  // The device pixel is (21, 601). Both numbers are odd, so halving has to drop the remainder to
  // give (10, 300), the point of the HiScores case above.
  device.Run(Tap(2 * 10 + 1, 2 * 300 + 1));  // design (10, 300): HI-SCORES
  EXPECT_EQ(screen, ScreenHiScores);
}

// ---- Game screen ---------------------------------------------------------------

// The device pixel of a design point of the game screen (offsets added).
int DeviceX(std::int32_t x) { return (x + centreOffsetX) * DeviceFactor(); }
// The offset is in design units, so it is added before the scaling. On 240 x 400, where
// centreOffsetY is 40 and the factor 1, design row 100 is device row 140.
int DeviceY(std::int32_t y) { return (y + centreOffsetY) * DeviceFactor(); }
// Reads the offsets and the factor at the time of the call, so a Device must already be booted
// with the layout the tap is meant for.
std::string TapDesign(std::int32_t x, std::int32_t y) { return Tap(DeviceX(x), DeviceY(y)); }

// Whether the game tick runs: it counts its 100-tick run check down.
bool GameTicks(Device& device) {
  // Two counters are compared, so one that happens to come round to its old value during the wait
  // does not make a running game look stopped. The call is not neutral: a running game moves on
  // while it waits.
  const std::int32_t before = play.runTickCountdown;
  const std::int32_t reserveBefore = play.reserveTickCountdown;
  device.Wait(100);
  return play.runTickCountdown != before || play.reserveTickCountdown != reserveBefore;
}

TEST(GameScreenTap, ABoardTapPaintsTheCellButNotAfterTheGameIsOver) {
  Device device(BootOn(SavedEasyGame()));
  ASSERT_EQ(screen, ScreenGame);
  // The board starts 18 units inside the shifted page and its cells are 30 units wide, so column 1
  // begins at bx + 18 + 30 = bx + 48 and row 5 at by + 18 + 150 = by + 168.
  const std::int32_t bx = screenShiftX;
  const std::int32_t by = screenShiftY;
  // Row 5, column 1; x = bx+48 already belongs to column 1.
  device.Run(TapDesign(bx + 48, by + 18 + 30 * 5 + 10));
  // Row 5, column 1 is cell 5 * 6 + 1 = 31. Cell 30, its left neighbour, would be the one painted
  // if the column border were taken one unit too far right.
  EXPECT_NE(play.paintAnimStep[31], 0) << "the red ball takes the blue paint";
  EXPECT_EQ(play.paintAnimStep[30], 0);

  // Cell 33 holds a red ball like cell 31 and the paint has not been changed here, so the phase is
  // what must stop this second tap.
  play.gamePhase = GameOver;
  device.Run(TapDesign(bx + 18 + 30 * 3 + 5, by + 18 + 30 * 5 + 5));
  EXPECT_EQ(play.paintAnimStep[33], 0);
}

TEST(GameScreenTap, SaveAndExitYesStoresTheGameAndQuits) {
  Device device(BootOn(SavedEasyGame()));
  device.Wait(50);
  // Shows that the game was running before the question, without which the standstill checked
  // further down would prove nothing.
  ASSERT_TRUE(GameTicks(device));
  // Eight units right of the anchor is the save icon; ten units left of it, used in the abandon
  // test, is the back icon. Both open the same kind of box, and pendingConfirm tells them apart.
  device.Run(TapDesign(iconAnchorX + 8, iconAnchorY + 8));
  ASSERT_EQ(modal, ModalYesNoBox);
  EXPECT_EQ(pendingConfirm, ConfirmSaveAndExit);
  ASSERT_NE(boxText, nullptr);
  EXPECT_EQ(std::u16string(boxText), u"Save and Exit?");
  EXPECT_FALSE(GameTicks(device)) << "the game stands still under the question";
  EXPECT_EQ(boxX, 15);
  EXPECT_EQ(boxY, 253);
  // Set while the question is open, so the stored 4242 shows that Yes writes the variables as they
  // are then, not the 1200 of the boot record.
  gameVariables.score = 4242;
  device.Run(Tap(120, 260));  // Yes
  EXPECT_FALSE(device.Running());
  EXPECT_EQ(device.End(), 0);
  // Read from the registry text and not from the globals, since the next start has only the
  // registry to go by.
  const GameVariables stored = StoredGameVariables(device.RegistryText());
  EXPECT_EQ(stored.gameMode, GameEasy) << "the next start resumes the game";
  EXPECT_EQ(stored.score, 4242);
}

TEST(GameScreenTap, SaveAndExitNoResumesTheGame) {
  Device device(BootOn(SavedEasyGame()));
  device.Wait(50);
  device.Run(TapDesign(iconAnchorX + 8, iconAnchorY + 8));
  ASSERT_EQ(modal, ModalYesNoBox);
  // No lies 40 rows below the Yes tapped in the test above, in the same column.
  device.Run(Tap(120, 300));  // No
  EXPECT_EQ(modal, ModalNone);
  EXPECT_EQ(screen, ScreenGame);
  EXPECT_TRUE(GameTicks(device)) << "No restarts the game timer";
  EXPECT_TRUE(device.Running());
}

TEST(GameScreenTap, AbandonYesReturnsToTheMainMenuAndStoresNothing) {
  Device device(BootOn(SavedEasyGame()));
  device.Wait(50);
  // Taken before the question opens. The comparison at the end is on the whole text, so a write of
  // any value between the two would show.
  const std::string before = device.RegistryText();
  device.Run(TapDesign(iconAnchorX - 10, iconAnchorY + 8));
  ASSERT_EQ(modal, ModalYesNoBox);
  EXPECT_EQ(pendingConfirm, ConfirmAbandon);
  EXPECT_EQ(std::u16string(boxText), u"Abandon this game?");
  device.Run(Tap(20, 284));  // the Yes button's bottom row
  EXPECT_EQ(modal, ModalNone);
  EXPECT_EQ(screen, ScreenMainMenu);
  // The mode is cleared in memory only; the registry text must stay as it was.
  EXPECT_EQ(gameVariables.gameMode, GameNone);
  EXPECT_EQ(device.RegistryText(), before);
}

TEST(GameScreenTap, TheSpeakerIconTogglesTheSound) {
  Device device(BootOn(SavedEasyGame()));
  device.Wait(50);
  // The two speaker taps lie near opposite ends of the icon, 36 and 19 units left of the anchor,
  // and take soundOn from 1 to 0 and back. The next column, 18 units left, already belongs to the
  // back icon.
  device.Run(TapDesign(iconAnchorX - 36, iconAnchorY + 8));
  EXPECT_EQ(gameVariables.soundOn, 0);
  device.Run(TapDesign(iconAnchorX - 19, iconAnchorY + 17));
  EXPECT_EQ(gameVariables.soundOn, 1);
  EXPECT_EQ(modal, ModalNone) << "x = X-18 is the back icon's, not the speaker's";
  device.Run(TapDesign(iconAnchorX - 18, iconAnchorY + 17));
  EXPECT_EQ(modal, ModalYesNoBox);
}

TEST(GameScreenTap, TheSmallSquareHasFixedIconsAndNoSpeaker) {
  Device device(BootOn(SavedEasyGame(), 240, 240));
  ASSERT_EQ(layoutMode, Square240x240);
  device.Wait(50);
  // On the other layouts the icons are found from the anchor, but here the taps are fixed device
  // pixels. soundOn is 1 from the boot record, so a toggle would show as 0.
  device.Run(Tap(210, 5));  // where a speaker icon would be
  EXPECT_EQ(gameVariables.soundOn, 1);
  device.Run(Tap(220, 6));
  ASSERT_EQ(modal, ModalYesNoBox);
  EXPECT_EQ(pendingConfirm, ConfirmAbandon);
  // The box keeps its distance from the bottom: the screen is 80 rows shorter than 240 x 320, and
  // 253 - 80 = 173.
  EXPECT_EQ(boxY, 173);
}

TEST(GameScreenTap, TheColourWheelButtonOpensThePanelInChromaOnly) {
  Device device(BootOn(SavedEasyGame()));
  device.Wait(50);
  device.Run(TapDesign(screenShiftX + 226, screenShiftY + 226));
  EXPECT_EQ(overlay, OverlayNone) << "EASY has no colour wheel";
  // The mode is switched in the running game, so both taps hit the same point on the same board
  // and only the mode can make the difference.
  gameVariables.gameMode = GameChroma;
  device.Run(TapDesign(screenShiftX + 226, screenShiftY + 226));
  EXPECT_EQ(overlay, OverlayColourWheel);
  EXPECT_EQ(overlayHeight, 190);
  EXPECT_FALSE(GameTicks(device));
  device.Run(Tap(220, 10));  // the panel's close box
  EXPECT_EQ(overlay, OverlayNone);
  EXPECT_TRUE(GameTicks(device));
}

// ---- The boxes -------------------------------------------------------------------

struct BoxPlace {
  const char* name;
  int width, height;
  int yesX, yesY;  // a device pixel on the Yes button
  // In design units without the centring offset. Tall has 293, which with the offset of 40 is
  // device row 333; its Yes pixel at 340 lies seven rows lower, just as 260 does below 253 in
  // Portrait.
  std::int32_t boxY;
  // The band is 100 design units high and ends at the screen's bottom: 320 - 100 = 220 in
  // Portrait, and 640 - 200 = 440 in Double, where a unit is two pixels.
  int bandTopY;  // the band's first device row
};

class QuestionBox : public ::testing::TestWithParam<BoxPlace> {};

// Device pixels of a box's band, from its first row `top` to the screen's
// bottom, not in the colour of their strip: the two one-unit rules and the
// last row across the whole width, every other row at both screen edges
// (beside the buttons and texts). What the screen showed below shows there
// when a strip is not filled whole.
int BandMismatches(const Device& device, int top) {
  const int f = DeviceFactor();
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  // Counts single pixels, so 0 means that every checked pixel matches.
  int wrong = 0;
  for (int y = top; y < height; ++y) {
    // Turns a device row into a design row of the band. With a factor of 2 and a top of 440, rows
    // 440 and 441 are both unit 0, so each rule is expected two pixels thick.
    const int unit = (y - top) / f;
    const COLORREF strip = unit == 0   ? RGB(0, 0, 0)
                           : unit == 1 ? RGB(201, 203, 208)
                           : unit < 27 ? RGB(90, 100, 110)
                                       : RGB(80, 87, 98);
    // The last row is checked across its whole width, because a fill that ends one row short would
    // leave the old picture there.
    const bool wholeRow = unit < 2 || y == height - 1;
    for (int x = 0; x < width; ++x) {
      if (wholeRow || x == 0 || x == width - 1) wrong += device.Pixel(x, y) != strip;
    }
  }
  return wrong;
}

void PrintTo(const BoxPlace& c, std::ostream* os) { *os << c.name; }

// Holding a button draws it held; a release beside it lets it go and keeps
// the box; a release on it acts even though the press began elsewhere.
TEST_P(QuestionBox, HoldsAndReleasesItsButtons) {
  const BoxPlace& c = GetParam();
  Device device(BootOn(SavedEasyGame(), c.width, c.height));
  device.Wait(50);
  device.Run(TapDesign(iconAnchorX - 10, iconAnchorY + 8));
  ASSERT_EQ(modal, ModalYesNoBox);
  EXPECT_EQ(boxY, c.boxY);
  // The band's upper strip, and its lower part left of the buttons.
  EXPECT_EQ(device.Pixel(c.yesX, c.bandTopY + 5 * DeviceFactor()), RGB(90, 100, 110));
  // Fifty units down is past unit 27, where the lower strip begins, and five units in from the
  // left edge is clear of the buttons.
  EXPECT_EQ(device.Pixel(DeviceFactor() * 5, c.bandTopY + 50 * DeviceFactor()), RGB(80, 87, 98));
  EXPECT_EQ(BandMismatches(device, c.bandTopY), 0) << "the game screen shows through the band";

  // Taken before the press, as the reference for two checks: the held picture must differ from it,
  // and the picture after letting go must equal it again.
  const COLORREF atRest = device.Pixel(c.yesX, c.yesY);
  device.Run("down " + std::to_string(c.yesX) + " " + std::to_string(c.yesY));
  EXPECT_EQ(boxButtonPressed, 1);
  EXPECT_NE(device.Pixel(c.yesX, c.yesY), atRest) << "the held picture is shown";
  // The release is on the button's own row but at column 1, so only the x position puts it
  // outside.
  device.Run("up 1 " + std::to_string(c.yesY));
  EXPECT_EQ(boxButtonPressed, 0);
  EXPECT_EQ(modal, ModalYesNoBox);
  EXPECT_EQ(device.Pixel(c.yesX, c.yesY), atRest);

  // The press lands in the screen's top left corner, far from the box, so the release alone must
  // carry out the Yes, which here abandons the game and leads to the main menu.
  device.Run("down 1 1");
  device.Run("up " + std::to_string(c.yesX) + " " + std::to_string(c.yesY));
  EXPECT_EQ(modal, ModalNone);
  EXPECT_EQ(screen, ScreenMainMenu);
}

// The sizes are device pixels. Double has twice Portrait's numbers for them but the same boxY of
// 253, which is in design units.
INSTANTIATE_TEST_SUITE_P(Layouts, QuestionBox,
                         ::testing::Values(BoxPlace{"Portrait", 240, 320, 120, 260, 253, 220},
                                           BoxPlace{"Tall", 240, 400, 120, 340, 293, 300},
                                           BoxPlace{"Double", 480, 640, 240, 520, 253, 440},
                                           BoxPlace{"Landscape", 320, 240, 160, 180, 173, 140}),
                         CaseName<BoxPlace>);

// ---- High-score screen -------------------------------------------------------------

TEST(HiScoreReset, YesRestoresTheTablesAndTheOkBoxCloses) {
  Device device(BootOn(Configured()));
  device.Run(Tap(10, 300));
  ASSERT_EQ(screen, ScreenHiScores);
  // The box texts compared below and the reset button's place depend on values that painting
  // normally sets. They are set by hand here, before the first tap that needs them.
  SelectLanguageTexts();  // as the main menu's first paint does
  const HiScoreAnchor tabs = HiScoreTabAnchorOfLayout(layoutMode);  // as the screen's painter
  iconAnchorX = tabs.x;
  iconAnchorY = tabs.y;
  // Differs from the default top score of 8569, so both outcomes can be seen: No must leave 99999
  // and Yes must bring 8569 back.
  hiScoresEasy.entries[0].score = 99999;
  device.Run(Tap(20, 8));  // the reset button
  ASSERT_EQ(modal, ModalYesNoBox);
  EXPECT_EQ(std::u16string(boxText), u"Reset Hi-Scores?");

  device.Run(Tap(120, 300));  // No
  EXPECT_EQ(modal, ModalNone);
  EXPECT_EQ(screen, ScreenHiScores);
  EXPECT_EQ(hiScoresEasy.entries[0].score, 99999);

  device.Run(Tap(20, 8));
  device.Run(Tap(120, 260));  // Yes
  EXPECT_EQ(hiScoresEasy.entries[0].score, 8569);
  // The OK box takes the question's place at once, without another tap. Its boxY is 270 instead of
  // 253, but the band still begins at row 220.
  ASSERT_EQ(modal, ModalOkBox);
  EXPECT_EQ(std::u16string(boxText), u"Scores are back to default.");
  EXPECT_EQ(boxY, 270);
  EXPECT_EQ(BandMismatches(device, 220), 0) << "the tables show through the band";
  device.Run(Tap(120, 250));  // above the OK button: nothing
  EXPECT_EQ(modal, ModalOkBox);
  device.Run(Tap(120, 280));
  EXPECT_EQ(modal, ModalNone);
  EXPECT_EQ(screen, ScreenHiScores);
}

TEST(HiScoreTap, ElsewhereReturnsToTheMainMenu) {
  Device device(BootOn(Configured()));
  device.Run(Tap(10, 300));
  ASSERT_EQ(screen, ScreenHiScores);
  // Set by hand so that the check below shows the return to the menu clearing the mode; it would
  // otherwise be GameNone all along.
  gameVariables.gameMode = GameHard;
  device.Run(Tap(120, 120));
  EXPECT_EQ(screen, ScreenMainMenu);
  EXPECT_EQ(gameVariables.gameMode, GameNone);
}

// ---- Settings screen ---------------------------------------------------------------

// Opens the settings screen from the main menu; its painter shifts the rows
// and the OK button on the shorter layouts.
void OpenSettings(Device& device) {
  // The menu page's shift moves the Options button: x is added and y subtracted, so on 320 x 240
  // the portrait point (114, 259) becomes (154, 179).
  const MainMenuPage& page = MainMenuPages[MainMenuPageIndex(layoutMode)];
  screenShiftX = page.shiftX;
  screenShiftY = page.shiftY;
  device.Run(Tap(DeviceX(114 + page.shiftX), DeviceY(259 - page.shiftY)));
  // A fatal assertion returns from this helper only. The calling test goes on, with the shifts
  // still those of the menu page.
  ASSERT_EQ(screen, ScreenSettings);
  // On the settings screen the same two globals carry other values: X the shift of the OK button
  // and Y that of the rows. They may be replaced only after the tap above, which needs the menu's
  // values.
  const SettingsShift shift = SettingsShiftOfLayout(layoutMode);
  screenShiftX = shift.okShift;
  screenShiftY = shift.rowShift;
}

struct SettingsTap {
  const char* name;
  int width, height;
  std::int32_t x, y;  // design units
  // The one flag the tap must flip, or null when it flips none.
  std::uint8_t GameVariables::*flag;
  // The value the tap must set; 0 means that it leaves this setting alone.
  std::int32_t speed, style;
};

class SettingsPress : public ::testing::TestWithParam<SettingsTap> {};

void PrintTo(const SettingsTap& c, std::ostream* os) { *os << c.name; }

TEST_P(SettingsPress, ChangesItsSetting) {
  const SettingsTap& c = GetParam();
  Device device(BootOn(Configured(), c.width, c.height));
  OpenSettings(device);
  const GameVariables before = gameVariables;
  device.Run(TapDesign(c.x, c.y));
  // Starts as a copy, so each field that the case does not name is expected unchanged. A row with
  // no flag, speed or style therefore expects the tap to do nothing.
  GameVariables expected = before;
  if (c.flag != nullptr) {
    expected.*c.flag = before.*c.flag == 1 ? 0 : 1;
  }
  if (c.speed != 0) {
    expected.gameSpeed = c.speed;
  }
  if (c.style != 0) {
    expected.ballStyle = c.style;
  }
  // Comparing the whole record also catches a tap that sets the right field and disturbs another
  // one.
  EXPECT_EQ(std::memcmp(&expected, &gameVariables, sizeof expected), 0);
  EXPECT_EQ(screen, ScreenSettings);
}

// The same design point can belong to different controls: (20, 60) is the keys box on 240 x 320
// but the help box on 320 x 240, where the rows are shifted.
INSTANTIATE_TEST_SUITE_P(
    Controls, SettingsPress,
    ::testing::Values(
        SettingsTap{"UseKeys", 240, 320, 20, 60, &GameVariables::useKeys, 0, 0},
        SettingsTap{"HelpWhereUseKeysIsMissing", 320, 240, 20, 60, &GameVariables::helpEnabled, 0,
                    0},
        SettingsTap{"EnableHelp", 240, 320, 34, 112, &GameVariables::helpEnabled, 0, 0},
        SettingsTap{"StereoSound", 240, 320, 130, 60, &GameVariables::stereoSound, 0, 0},
        SettingsTap{"NoStereoBoxOnTheSquare", 240, 240, 130, 60, nullptr, 0, 0},
        SettingsTap{"Fastest", 240, 320, 15, 202, nullptr, 3, 0},
        SettingsTap{"Fast", 320, 240, 60, 120, nullptr, 2, 0},
        SettingsTap{"Rock", 240, 320, 225, 185, nullptr, 0, 3},
        SettingsTap{"Mute", 480, 640, 180, 240, &GameVariables::soundOn, 0, 0}),
    CaseName<SettingsTap>);

TEST(SettingsOkButton, ActsOnlyOnAReleaseOverTheDrawnButton) {
  Device device(BootOn(Configured(), 320, 240));
  OpenSettings(device);
  device.Run("up 100 220");
  EXPECT_EQ(screen, ScreenSettings) << "a release without a press does nothing";
  // This point lies inside the press area but outside the button, so okPressed goes to 1 and the
  // release at the same point must clear it without leaving the screen.
  device.Run("down 182 208");  // the press area is larger than the button
  EXPECT_EQ(okPressed, 1);
  device.Run("up 182 208");
  EXPECT_EQ(okPressed, 0);
  EXPECT_EQ(screen, ScreenSettings);
  // Press and release are at different points of the button; the release need not be where the
  // press was.
  device.Run("down 100 230");
  device.Run("up 164 238");
  EXPECT_EQ(screen, ScreenMainMenu);
}

TEST(SettingsVolume, PressAndDragSetTheVolumeWithinItsRange) {
  Device device(BootOn(Configured()));
  OpenSettings(device);
  device.Run("down 112 240");
  EXPECT_EQ(gameVariables.soundVolume, 50);
  const char* const moves[] = {"move 60 240", "move 200 240", "move 169 252", "move 100 253"};
  // A move outside the slider's area keeps the last volume. From 50, x = 60 gives 0, and x = 200
  // leaves that 0, where a clamp to the right end would give 100. Then x = 169 gives 100, and row
  // 253, one below the area, leaves it.
  const std::int32_t volumes[] = {0, 0, 100, 100};
  for (std::size_t i = 0; i < 4; ++i) {
    device.Run(moves[i]);
    EXPECT_EQ(gameVariables.soundVolume, volumes[i]) << moves[i];
  }
}

TEST(LanguageList, OpensOnItsFieldAndTheLowerRowWinsTheSharedLine) {
  Device device(BootOn(Configured()));
  OpenSettings(device);
  // The list's state and geometry are set by hand, so the taps below can be counted from known
  // numbers: the left edge is at x = 135 and the top at y = 100.
  languageList.created = 1;
  languageList.itemCount = 7;
  languageList.anchorX = 135;
  languageList.anchorY = 100;
  languageList.textWidth = 84;
  languageList.listX = 135;
  languageList.listY = 100;
  // Five pixels left of the field, so the list must stay closed.
  device.Run(Tap(130, 100));
  EXPECT_EQ(modal, ModalNone);
  device.Run(Tap(239, 116));
  ASSERT_EQ(modal, ModalLanguageList);
  EXPECT_EQ(languageList.open, 1);
  device.Run(Tap(150, 100 + 23));  // rows 0 and 1 share this line
  EXPECT_EQ(modal, ModalNone);
  EXPECT_EQ(gameVariables.language, Greek);
  EXPECT_EQ(languageList.selected, 1);

  device.Run(Tap(239, 116));
  ASSERT_EQ(modal, ModalLanguageList);
  // One pixel left of the list's edge at 135: the tap closes the list but must not choose the row
  // at that height.
  device.Run(Tap(134, 110));  // left of the list
  EXPECT_EQ(modal, ModalNone);
  EXPECT_EQ(languageList.open, 0);
  EXPECT_EQ(gameVariables.language, Greek);
}

// The whole screen, row by row.
std::vector<COLORREF> Screen(const Device& device) {
  std::vector<COLORREF> pixels;
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(device.Pixel(x, y));
  }
  return pixels;
}

// Pixels that differ between two pictures of the same size.
std::size_t Differing(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
  // Begins with the difference in size, so pictures of unequal length never count as equal; the
  // loop then stays within the shorter one.
  std::size_t count = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) count += a[i] != b[i];
  return count;
}

struct ActivationCase {
  const char* name;
  int width, height;
  bool switchedAway;  // a deactivation comes first; else the activation comes alone
};

void PrintTo(const ActivationCase& c, std::ostream* os) { *os << c.name; }

class LanguageListOnActivation : public ::testing::TestWithParam<ActivationCase> {};

// An activation closes the list, after switching away or alone: the
// settings screen is shown again whole, and a press where a row of the
// list stood, over no control, changes nothing.
TEST_P(LanguageListOnActivation, LeavesTheSettingsScreenAsItWasAndNoRowToPress) {
  Device device(BootOn(Configured(), GetParam().width, GetParam().height));
  OpenSettings(device);
  // Taken before the list opens; the later pictures are compared with this one pixel by pixel.
  const std::vector<COLORREF> page = Screen(device);
  device.Run(TapDesign(200, 105));  // the language field
  ASSERT_EQ(modal, ModalLanguageList);
  // Without this check the later comparisons would also pass if the list had never been drawn.
  ASSERT_NE(Differing(Screen(device), page), 0u) << "the list is drawn";
  if (GetParam().switchedAway) device.Run("deactivate");
  device.Run("activate");
  EXPECT_EQ(modal, ModalNone);
  EXPECT_EQ(languageList.open, 0);
  EXPECT_EQ(Differing(Screen(device), page), 0u) << "the list is gone from the screen";

  // Taken after the activation, so the comparison covers only what the next tap changes.
  const GameVariables before = gameVariables;
  device.Run(TapDesign(200, 213));  // where "Spanish" stood
  EXPECT_EQ(std::memcmp(&before, &gameVariables, sizeof before), 0);
  EXPECT_EQ(modal, ModalNone);
  EXPECT_EQ(Differing(Screen(device), page), 0u);
  // Saves the screen under the case's name when a check above has failed. A failed ASSERT returns
  // earlier and leaves no picture.
  if (HasFailure()) device.SaveShot(std::string("list_activation_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LanguageListOnActivation,
                         ::testing::Values(ActivationCase{"Small", 240, 320, true},
                                           ActivationCase{"Double", 480, 640, true},
                                           ActivationCase{"SmallAlone", 240, 320, false},
                                           ActivationCase{"DoubleAlone", 480, 640, false}),
                         CaseName<ActivationCase>);

// ---- Name keyboard ----------------------------------------------------------------

TEST(NameKeyboardTap, TheSelectedNameIsReplacedByTheNextKey) {
  Device device(BootOn(Configured(), 240, 400));
  ASSERT_EQ(centreOffsetY, 40);
  std::u16string name = u"abc";
  // Copies the three letters without a terminator; nameLength says how much of the buffer counts,
  // which is why the name is later read back with an explicit length.
  std::copy(name.begin(), name.end(), nameBuffer);
  nameLength = 3;
  nameBoxX = 0;
  nameBoxY = 80;  // the panel carries the centring offset
  nameSelected = 0;
  symbolsPage = 0;
  shownScoreMode = GameEasy;
  // The name entry is reached by setting its globals directly. They must all be in place before
  // the repaint, and keyboardY is checked after it because the key taps below are counted from it.
  screen = ScreenNameEntry;
  modal = ModalNameKeyboard;
  swirly::test::RepaintWholeWindow();
  ASSERT_EQ(keyboardY, 158);
  device.Run(Tap(100, 80 + 60));  // the name field
  EXPECT_EQ(nameSelected, 1);
  // The whole name is selected, so the key replaces it: the result is "w", not "abcw". Typing also
  // clears the selection.
  device.Run(Tap(30, 158 + 20));  // w
  EXPECT_EQ(nameSelected, 0);
  EXPECT_EQ(std::u16string(nameBuffer, static_cast<std::size_t>(nameLength)), u"w");
  device.Run(Tap(200, 158 + 140));  // OK
  EXPECT_EQ(modal, ModalNone);
  EXPECT_EQ(screen, ScreenHiScores);
}

// ---- Overlay panels ----------------------------------------------------------------

// The mode help opens on a mode button while help is enabled.
void OpenModeHelp(Device& device) {
  // Set after the boot, because the stored record has help off and the same tap would then start
  // the game at once.
  gameVariables.helpEnabled = 1;
  device.Run(Tap(130, 170));  // EASY
  ASSERT_EQ(overlay, OverlayModeHelp);
}

TEST(ModeHelpTap, OkStartsTheGameOnlyWhenReleasedOnIt) {
  Device device(BootOn(Configured()));
  OpenModeHelp(device);
  device.Run("down 200 190");
  EXPECT_EQ(helpOkPressed, 1);
  // Eleven rows below the last one tapped on the button in this test, 199: the release clears
  // helpOkPressed but must not start the game.
  device.Run("up 200 210");
  EXPECT_EQ(helpOkPressed, 0);
  EXPECT_EQ(overlay, OverlayModeHelp);
  // The earlier release has cleared the press, so this one, though on the button, finds nothing to
  // act on.
  device.Run("up 200 190");
  EXPECT_EQ(overlay, OverlayModeHelp) << "a release without a press does nothing";
  device.Run("tap 226 199");
  EXPECT_EQ(overlay, OverlayNone);
  EXPECT_EQ(screen, ScreenGame);
  EXPECT_EQ(gameVariables.gameMode, GameEasy);
}

TEST(ModeHelpTap, TheBoxTogglesHelpAndTheSlideAreaRestartsOnTheLastSlide) {
  Device device(BootOn(Configured()));
  OpenModeHelp(device);
  device.Run("tap 10 182");
  EXPECT_EQ(gameVariables.helpEnabled, 0);
  EXPECT_EQ(overlay, OverlayModeHelp);
  // Puts the show on its last slide, so that the next tap has to start again at 1 instead of going
  // on to 9.
  helpPage = 8;
  device.Run("tap 120 100");
  EXPECT_EQ(helpPage, 1) << "the show starts again and its first slide is shown";
  const std::int32_t page = helpPage;
  device.Run("tap 120 100");
  EXPECT_EQ(helpPage, page + 1);
  // Leaves the panel without starting the chosen mode, whereas OK goes on to the game.
  device.Run("tap 220 10");  // the close box
  EXPECT_EQ(overlay, OverlayNone);
  EXPECT_EQ(screen, ScreenMainMenu);
}

struct OverlayKeyCase {
  const char* name;
  std::int32_t panel;
  std::uint8_t useKeys;
  std::int32_t overlayAfter, screenAfter;
};

class OverlayKey : public ::testing::TestWithParam<OverlayKeyCase> {};

void PrintTo(const OverlayKeyCase& c, std::ostream* os) { *os << c.name; }

TEST_P(OverlayKey, ReturnClosesThePanel) {
  const OverlayKeyCase& c = GetParam();
  GameVariables v = Configured();
  // Written into the record before the boot, so the program reads the setting as a stored one.
  v.useKeys = c.useKeys;
  Device device(BootOn(v));
  // Both panels are opened by taps, which work with the keys off as well, so the KeysOff case
  // still gets its panel.
  if (c.panel == OverlayModeHelp) {
    OpenModeHelp(device);
  } else {
    device.Run(Tap(120, 60));  // the About area
  }
  ASSERT_EQ(overlay, c.panel);
  device.Run("key return");
  EXPECT_EQ(overlay, c.overlayAfter);
  EXPECT_EQ(screen, c.screenAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OverlayKey,
    ::testing::Values(OverlayKeyCase{"About", OverlayAbout, 1, OverlayNone, ScreenMainMenu},
                      OverlayKeyCase{"ModeHelpStartsTheGame", OverlayModeHelp, 1, OverlayNone,
                                     ScreenGame},
                      OverlayKeyCase{"KeysOff", OverlayAbout, 0, OverlayAbout, ScreenMainMenu}),
    CaseName<OverlayKeyCase>);

// ---- Keys ------------------------------------------------------------------------

TEST(ExitQuestion, EscapeAsksAndYesStoresAndQuits) {
  Device device(BootOn(Configured()));
  // The answer has to be given before the key, as the message box is answered while the key is
  // being handled. The log line then holds the caption, the text and the answer.
  device.Run("answer no");
  device.Run("key escape");
  EXPECT_TRUE(device.Running());
  EXPECT_TRUE(LogHas(device, "\"Exit the Game?\" \"Do you want to exit the game?\" -> no"));
  device.Run("answer yes");
  device.Run("key escape");
  EXPECT_FALSE(device.Running());
  EXPECT_EQ(device.End(), 0);
  // StoredGameVariables returns zeroes when the record is missing or has the wrong size, so a 1
  // here also shows that it is there whole.
  EXPECT_EQ(StoredGameVariables(device.RegistryText()).settingsInitialised, 1);
}

TEST(ExitQuestion, EscapeDoesNothingWithKeysOff) {
  GameVariables v = Configured();
  v.useKeys = 0;
  Device device(BootOn(v));
  // Yes is ready, so a box that opened by mistake would end the program and fail the check below.
  device.Run("answer yes");
  device.Run("key escape");
  EXPECT_TRUE(device.Running());
  EXPECT_FALSE(LogHas(device, "message box"));
}

struct CursorCase {
  const char* name;
  // A board cell from 0 to 35 in BoardCursor and a menu item in MenuCursor; both suites share this
  // struct and its PrintTo.
  std::int32_t from;
  const char* key;
  std::int32_t to;
};

class BoardCursor : public ::testing::TestWithParam<CursorCase> {};

void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

TEST_P(BoardCursor, MovesOneCellWithoutWrapping) {
  const CursorCase& c = GetParam();
  Device device(BootOn(SavedEasyGame()));
  device.Wait(50);
  keyCursor = c.from;
  // Cleared just before the key, so a value other than 0 afterwards comes from this key press.
  play.cursorMoved = 0;
  device.Run(std::string("key ") + c.key);
  EXPECT_EQ(keyCursor, c.to);
  if (c.to == c.from) {
    EXPECT_EQ(play.cursorMoved, 0) << "no move at the edge";
  }
}

// Cell 15 is row 2, column 3, so up and down give 9 and 21, and left and right give 14 and 16.
// Cell 12 is in column 0: plain subtraction would lead to 11, the end of the row above, so the
// cursor has to stay.
INSTANTIATE_TEST_SUITE_P(
    Keys, BoardCursor,
    ::testing::Values(CursorCase{"FirstArrowGoesToCell15", NoBoardCursor, "left", 15},
                      CursorCase{"FirstDownAlso", NoBoardCursor, "down", 15},
                      CursorCase{"Up", 15, "up", 9}, CursorCase{"Down", 15, "down", 21},
                      CursorCase{"Left", 15, "left", 14}, CursorCase{"Right", 15, "right", 16},
                      CursorCase{"UpOnRow0", 3, "up", 3}, CursorCase{"DownOnRow5", 33, "down", 33},
                      CursorCase{"LeftOnColumn0", 12, "left", 12},
                      CursorCase{"RightOnColumn5", 17, "right", 17}),
    CaseName<CursorCase>);

TEST(BoardCursor, ReturnPaintsTheCellUnderTheCursorOnly) {
  Device device(BootOn(SavedEasyGame()));
  device.Wait(50);
  keyCursor = NoBoardCursor;
  device.Run("key return");
  // All cells are checked, since a missing cursor used as an index could paint any one of them.
  for (int cell = 0; cell < 36; ++cell) EXPECT_EQ(play.paintAnimStep[cell], 0) << cell;
  keyCursor = 32;
  device.Run("key return");
  EXPECT_NE(play.paintAnimStep[32], 0);
}

class MenuCursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(MenuCursor, StepsOverTheItemsWithoutWrapping) {
  const CursorCase& c = GetParam();
  Device device(BootOn(Configured()));
  keyCursor = c.from;
  device.Run(std::string("key ") + c.key);
  EXPECT_EQ(keyCursor, c.to);
  // Return with no cursor must only show the cursor on item 1. Acting on that item as well would
  // open the settings screen.
  EXPECT_EQ(screen, ScreenMainMenu);
}

// The items run from 1, Options, to 7, Chroma, and the cursor stops at both ends. Both 0 and
// NoBoardCursor, which the board uses, count as no cursor, and the first key then leads to item 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuCursor,
    ::testing::Values(CursorCase{"ReturnWithNoCursorShowsOptions", 0, "return", 1},
                      CursorCase{"UpWithNoCursor", 0, "up", 1},
                      CursorCase{"BoardValueCountsAsNone", NoBoardCursor, "right", 1},
                      CursorCase{"PreviousOnOptionsStays", 1, "left", 1},
                      CursorCase{"NextOnChromaStays", 7, "down", 7},
                      CursorCase{"Next", 3, "right", 4}, CursorCase{"Previous", 3, "up", 2}),
    CaseName<CursorCase>);

TEST(MenuCursor, ReturnActsOnTheItem) {
  Device device(BootOn(Configured()));
  // Item 6 is Heat, the one before Chroma.
  keyCursor = 6;
  device.Run("key return");
  EXPECT_EQ(screen, ScreenGame);
  EXPECT_EQ(gameVariables.gameMode, GameHeat);
}

TEST(ScoreTabKeys, WrapAroundAndReturnLeaves) {
  Device device(BootOn(Configured()));
  device.Run(Tap(10, 300));
  ASSERT_EQ(screen, ScreenHiScores);
  shownScoreMode = GameEasy;
  // Unlike the board and the menu, the tabs wrap: left from the first, EASY, leads to the last,
  // Chroma, and down from there leads back to EASY.
  device.Run("key left");
  EXPECT_EQ(shownScoreMode, GameChroma);
  device.Run("key down");
  EXPECT_EQ(shownScoreMode, GameEasy);
  device.Run("key return");
  EXPECT_EQ(screen, ScreenMainMenu);
}

}  // namespace
