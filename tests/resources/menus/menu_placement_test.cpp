// Every control of the menus' pictures lies on the hot area the stylus
// handlers test: the picture shows the control's face at both ends of the
// area's middle row, in both picture sets, and the areas stay inside the
// pictures they belong to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "resources/art/menus.h"
#include "resources/art/picture.h"
#include "resources/generator/render.h"
#include "resources/resource_ids.h"
#include "ui/hot_areas.h"

// fontconfig keeps the font patterns that cairo's text asked for until the
// process ends; they are not leaks of the pictures.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using art::Rgb;

constexpr int kTolerance = 16;  // per channel, 0..255

// A drawn picture with its pixels per design unit, by which PixelAt turns hot-area coordinates
// into pixels. Both fields mean something only after Render has returned true.
struct Rendered {
  resgen::Image image;
  double scale;
};

// The picture of the slot in one set; fails the test when it is missing.
const art::Picture* FindPicture(const std::string& slot, bool doubled) {
  for (const art::Picture& p : art::MenuPictures()) {
    if (slot == p.slot && (doubled ? p.doubleId : p.normalId) != 0) return &p;
  }
  // This failure does not stop the test: the caller gets null, skips this picture and still checks
  // the others.
  ADD_FAILURE() << slot << (doubled ? " (double set)" : " (normal set)") << " is missing";
  return nullptr;
}

// Takes design units and samples the middle of the unit: x 10 is pixel 10 at scale 1 and pixel 21
// at scale 2. A point past the right or bottom edge yields a near-black colour instead of a read
// beyond the buffer, so a face check there fails unless the face is nearly black itself.
Rgb PixelAt(const Rendered& r, double x, double y) {
  const int px = static_cast<int>((x + 0.5) * r.scale);
  const int py = static_cast<int>((y + 0.5) * r.scale);
  if (px < 0 || py < 0 || px >= r.image.width || py >= r.image.height) return {1, 2, 3};
  const std::size_t at = (static_cast<std::size_t>(py) * r.image.width + px) * 3;
  return {r.image.rgb[at], r.image.rgb[at + 1], r.image.rgb[at + 2]};
}

// Each channel is judged alone, not by a sum: (100, 100, 100) is near (116, 84, 100) but not near
// (117, 100, 100).
bool Near(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
         std::abs(a.b - b.b) <= kTolerance;
}

std::string Describe(Rgb c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// The last x that still counts as inside: an area with right 48 ends at 47 when that edge belongs
// to the neighbour, and at 48 when it is closed.
double RightEnd(const HotArea& a) { return a.rightInside ? a.right : a.right - 1; }
double BottomEnd(const HotArea& a) { return a.bottomInside ? a.bottom : a.bottom - 1; }

// The face at both ends of the area's middle row, inset as the art promises.
void ExpectFace(const Rendered& r, const HotArea& area, Rgb face, const std::string& what) {
  // Halves are kept: rows 89 to 115 give 102, while rows 2 to 5 give 3.5, which PixelAt turns into
  // row 4 at scale 1.
  const double mid = (area.top + BottomEnd(area)) / 2.0;
  // Two samples rather than one in the centre: a control drawn too narrow or shifted sideways can
  // still cover the centre but misses one of the ends.
  for (double x : {area.left + art::kFaceInset, RightEnd(area) - art::kFaceInset}) {
    const Rgb seen = PixelAt(r, x, mid);
    EXPECT_TRUE(Near(seen, face)) << what << " at (" << x << ", " << mid << ") shows "
                                  << Describe(seen) << ", face " << Describe(face);
  }
}

// The area lies within a picture of width x height design units.
void ExpectInside(const HotArea& area, int width, int height, const std::string& what) {
  // An end equal to the width or height passes, since closed areas may name the page's far edge:
  // the exit corner of the 320-wide main menu takes x 320.
  EXPECT_GE(area.left, 0) << what;
  EXPECT_GE(area.top, 0) << what;
  EXPECT_LE(RightEnd(area), width) << what;
  EXPECT_LE(BottomEnd(area), height) << what;
}

// The parameter picks the picture set, false for normal and true for double, so each TEST_P below
// runs once per set against the same hot areas.
class MenuPlacement : public ::testing::TestWithParam<bool> {
 protected:
  bool Doubled() const { return GetParam(); }
  bool Render(const std::string& slot, Rendered& out) {
    const art::Picture* p = FindPicture(slot, Doubled());
    if (p == nullptr) return false;
    out.image = resgen::RenderPicture(*p, Doubled());
    // Measured from the drawn image rather than assumed from Doubled(): a 240-unit picture drawn
    // 480 pixels wide gives 2.
    out.scale = out.image.width / static_cast<double>(p->width);
    return true;
  }
};

// The mode and menu button areas are stored once and moved by each page's shifts: on the landscape
// page the right edge of the first mode button goes from 205 to 245. The slot names must stand in
// the order of MainMenuPages, as one index serves both.
TEST_P(MenuPlacement, MainMenuControlsLieOnTheirAreasOnEveryPage) {
  const char* slots[4] = {"mainMenu240x320Bitmap", "mainMenu320x240Bitmap", "mainMenu240x240Bitmap",
                          "mainMenu320x320Bitmap"};
  for (std::size_t page = 0; page < 4; ++page) {
    if (Doubled() && page == 3) continue;  // layout 7 only has the normal set
    Rendered r;
    if (!Render(slots[page], r)) continue;
    const MainMenuPage& p = MainMenuPages[page];
    // The scale comes from the picture's own width, so this compares that width with the page's;
    // the height check then proves that the same scale holds downwards. On a page of another size
    // every sample below would be misplaced, hence ASSERT.
    ASSERT_EQ(r.image.width, p.width * r.scale);
    ASSERT_EQ(r.image.height, p.height * r.scale);
    const auto place = [&p](const HotArea& a) { return MoveHotArea(a, p.shiftX, -p.shiftY); };
    const char* names[5] = {"EASY", "HARD", "PANIC", "HEAT", "CHROMA"};
    for (std::size_t k = 0; k < 5; ++k) {
      const HotArea area = place(MainMenuModeButtonAreas[k]);
      const std::string what = std::string(slots[page]) + " " + names[k];
      ExpectInside(area, p.width, p.height, what);
      ExpectFace(r, area, art::kModeButtonFaces[k], what);
    }
    for (const HotArea& a : {MainMenuOptionsButtonArea, MainMenuHiScoresButtonArea}) {
      ExpectInside(place(a), p.width, p.height, slots[page]);
      ExpectFace(r, place(a), art::kMenuButtonFace, std::string(slots[page]) + " menu button");
    }
    // Built from the page width and so already in page coordinates: its left edge is 222 at width
    // 240 and 302 at width 320.
    const HotArea corner = MainMenuExitCornerArea(p.width);
    ExpectInside(corner, p.width, p.height, slots[page]);
    // At width 320 the area's right end is x 320, one past the last column 319, so the right-hand
    // sample reaches the picture only thanks to the inset.
    ExpectFace(r, corner, art::kExitCornerFace, std::string(slots[page]) + " exit corner");
    // The about area follows the page sideways only, and only its bounds are checked here.
    ExpectInside(MoveHotArea(MainMenuAboutArea, p.shiftX, 0), p.width, p.height, slots[page]);
  }
}

TEST_P(MenuPlacement, HighScoreButtonsShowTheirFaces) {
  Rendered reset;
  if (Render("resetButtonBitmap", reset)) {
    ExpectFace(reset, HiScoreResetButtonArea, art::kResetFace, "reset button");
  }
  // The export button stands at (2, tab row); its area starts there too.
  Rendered exportButton;
  if (Render("exportButtonBitmap", exportButton)) {
    ExpectFace(exportButton, MoveHotArea(HiScoreExportButtonArea, -2, 0), art::kExportFace,
               "export button");
  }
}

TEST_P(MenuPlacement, KeyedTitlesAndExportButtonUseTheirSetsKeyColour) {
  const Rgb titleKey = Doubled() ? art::kKeyDarkGrey : art::kKeyPink;
  // Modes count from 1 in the slot names but from 0 in the width table: modeTitleBitmaps[1] is
  // checked against kModeTitleWidths[0].
  for (int mode = 1; mode <= 5; ++mode) {
    const std::string slot = "modeTitleBitmaps[" + std::to_string(mode) + "]";
    Rendered r;
    if (!Render(slot, r)) continue;
    EXPECT_EQ(r.image.width, resid::kModeTitleWidths[static_cast<std::size_t>(mode - 1)] * r.scale)
        << slot;
    EXPECT_TRUE(Near(PixelAt(r, 0, 0), titleKey) && PixelAt(r, 0, 0).r == titleKey.r) << slot;
  }
  Rendered exportButton;
  if (Render("exportButtonBitmap", exportButton)) {
    const Rgb key = Doubled() ? art::kKeyListPink : art::kKeyPink;
    const Rgb corner = PixelAt(exportButton, 0, 0);
    // No tolerance here: a pixel one step away from the key is not the key colour.
    EXPECT_TRUE(corner.r == key.r && corner.g == key.g && corner.b == key.b) << Describe(corner);
  }
}

TEST_P(MenuPlacement, SettingsControlsCoverTheirPictures) {
  // One control: its area in page coordinates and the spot where its picture is drawn. Their
  // difference is the area inside the picture, so x and y must follow when the control moves.
  struct Case {
    const char* slot;
    HotArea area;
    int x, y;  // where the picture is drawn on the page
    Rgb face;
  };
  const Case cases[] = {
      {"settingsCloseButtonBitmap", SettingsCloseIconArea, 218, 5, art::kCloseBoxFace},
      {"checkBoxBitmap", UseKeysBoxArea, 15, 54, art::kCheckFace},
      {"checkBoxCheckedBitmap", UseKeysBoxArea, 15, 54, art::kCheckFace},
      {"checkBoxBitmap", StereoSoundBoxArea, 125, 54, art::kCheckFace},
      {"checkBoxBitmap", EnableHelpBoxArea, 15, 96, art::kCheckFace},
      {"checkBoxCheckedBitmap", MuteBoxArea, 176, 232, art::kCheckFace},
      {"checkBoxCheckedBitmap", ModeHelpCheckBoxArea, 10, 182, art::kCheckFace},
      {"volumeTrackBitmap", VolumeSliderArea, 56, 230, art::kTrackGroove},
  };
  for (const Case& c : cases) {
    Rendered r;
    if (!Render(c.slot, r)) continue;
    const HotArea inPicture = MoveHotArea(c.area, -c.x, -c.y);
    ExpectFace(r, inPicture, c.face, c.slot);
    // The drawn control never reaches outside the area that takes it.
    EXPECT_EQ(inPicture.left, 0) << c.slot;
    EXPECT_EQ(inPicture.top, 0) << c.slot;
    // Counting from 0, the last inside unit plus one is the area's width: a 17-unit close button
    // needs an area that reaches at least 16. Dividing by the scale brings the image back to
    // design units.
    EXPECT_GE(RightEnd(inPicture) + 1, r.image.width / r.scale) << c.slot;
    EXPECT_GE(BottomEnd(inPicture) + 1, r.image.height / r.scale) << c.slot;
  }
}

TEST_P(MenuPlacement, LanguagePickerRowsHoldOneNameEach) {
  Rendered r;
  if (!Render("languagePickerBitmap", r)) return;
  // Seven rows of 24 units fill the 168-unit picture: row 1 starts at y 24 and row 6 ends at the
  // bottom.
  for (std::int32_t k = 0; k < 7; ++k) {
    const HotArea row = LanguagePickerRowArea(k);
    ExpectInside(row, 200, 168, "language row");
    ExpectFace(r, row, art::kLanguageRowFace, "language row " + std::to_string(k));
    // Rows are told apart: the line between neighbours is not the row face.
    if (k > 0) {
      // The top line of the row must differ from the face by more than kTolerance in some channel.
      // Row 0 has no neighbour above.
      EXPECT_FALSE(Near(PixelAt(r, 100, row.top), art::kLanguageRowFace)) << k;
    }
  }
}

TEST_P(MenuPlacement, OverlayCloseBoxAndBoxButtonsLieOnTheirAreas) {
  Rendered bar;
  if (Render("overlayTitleBarBitmap", bar)) {
    ExpectInside(OverlayCloseBoxArea, 240, 26, "close box");
    ExpectFace(bar, OverlayCloseBoxArea, art::kCloseBoxFace, "overlay close box");
  }
  Rendered button;
  if (Render("boxButtonBitmap", button)) {
    // BoxButtonArea counts from the button's own corner, so it fits the picture unmoved. The held
    // picture is checked against the same area: pressing must not move the face.
    ExpectFace(button, BoxButtonArea, art::kBoxButtonFace, "box button");
  }
  Rendered pressed;
  if (Render("boxButtonPressedBitmap", pressed)) {
    ExpectFace(pressed, BoxButtonArea, art::kBoxButtonPressedFace, "held box button");
  }
}

TEST_P(MenuPlacement, NameFieldShowsBothStates) {
  Rendered plain;
  if (Render("nameHeaderBitmap", plain)) {
    ExpectInside(NameFieldArea, 240, 78, "name field");
    ExpectFace(plain, NameFieldArea, art::kNameFieldFace, "name field");
  }
  Rendered selected;
  if (Render("nameHeaderSelectedBitmap", selected)) {
    ExpectFace(selected, NameFieldArea, art::kNameFieldSelectedFace, "selected name field");
  }
}

TEST_P(MenuPlacement, EveryKeyOfBothKeyboardPagesLiesOnItsArea) {
  struct Page {
    const char* slot;
    const NameKey* keys;
    std::size_t count;
  };
  const Page pages[2] = {{"keyboardLettersBitmap", NameLetterKeys.data(), NameLetterKeys.size()},
                         {"keyboardSymbolsBitmap", NameSymbolKeys.data(), NameSymbolKeys.size()}};
  for (const Page& page : pages) {
    Rendered r;
    if (!Render(page.slot, r)) continue;
    ExpectInside(NameOkKeyArea, 240, 162, "OK key");
    ExpectFace(r, NameOkKeyArea, art::kOkKeyFace, std::string(page.slot) + " OK");
    for (std::size_t i = 0; i < page.count; ++i) {
      HotArea area = page.keys[i].area;
      // OK is tested first, so the end of Space under it belongs to OK.
      if (area.right >= NameOkKeyArea.left && area.top >= NameOkKeyArea.top) {
        // OK starts at x 180, so Space, which reaches 181, is cut to 179. Uncut, its right-hand
        // sample could land on OK's picture. Testing the top as well leaves keys in higher rows
        // alone.
        area.right = NameOkKeyArea.left - 1;
      }
      const std::string what = std::string(page.slot) + " key " + std::to_string(i);
      ExpectInside(area, 240, 162, what);
      ExpectFace(r, area, page.keys[i].kind == CharacterKey ? art::kKeyFace : art::kFunctionKeyFace,
                 what);
    }
  }
}

TEST_P(MenuPlacement, ShiftDownPictureCoversTheShiftKey) {
  Rendered r;
  if (!Render("shiftKeyDownBitmap", r)) return;
  for (const NameKey& key : NameLetterKeys) {
    if (key.kind != ShiftKey) continue;
    const HotArea inPicture = MoveHotArea(key.area, -ShiftKeyDownPlace.x, -ShiftKeyDownPlace.y);
    ExpectInside(inPicture, 33, 37, "shift key");
    ExpectFace(r, inPicture, art::kShiftDownFace, "held shift key");
  }
}

// Each menu slot's picture in each set it belongs to, at its design size (the
// shared pictures at their fixed pixel size): the painters place controls by
// these sizes.
TEST(MenuPictureSizes, EverySlotHasItsPictureAtItsSize) {
  struct Slot {
    resid::BitmapIds ids;
    int width, height;
  };
  std::vector<Slot> slots = {
      {resid::mainMenu240x320Bitmap, 240, 320},
      {resid::mainMenu320x240Bitmap, 320, 240},
      {resid::mainMenu240x240Bitmap, 240, 240},
      {resid::mainMenu320x320Bitmap, 320, 320},
      {resid::menuMarginTopBitmap, 480, 80},
      {resid::menuMarginBottomBitmap, 480, 80},
      {resid::menuMarginLeftBitmap, 80, 480},
      {resid::menuMarginRightBitmap, 80, 480},
      {resid::hiScoreBackgroundBitmap, 240, 320},
      {resid::resetButtonBitmap, 50, 17},
      {resid::exportButtonBitmap, 30, 32},
      {resid::settingsCloseButtonBitmap, 17, 17},
      {resid::checkBoxBitmap, 19, 16},
      {resid::checkBoxCheckedBitmap, 19, 16},
      {resid::volumeTrackBitmap, 113, 23},
      {resid::volumeThumbBitmap, 13, 23},
      {resid::volumeSpeakerBitmap, 20, 23},
      {resid::dropDownArrowBitmap, 15, 8},
      {resid::languagePickerBitmap, 200, 168},
      {resid::listTopLeftBitmap, 15, 7},
      {resid::listTopRightBitmap, 16, 7},
      {resid::listBottomLeftBitmap, 16, 7},
      {resid::listBottomRightBitmap, 16, 7},
      {resid::listFirstRowLeftBitmap, 4, 23},
      {resid::listFirstRowRightBitmap, 5, 23},
      {resid::listLastRowLeftBitmap, 4, 21},
      {resid::listLastRowRightBitmap, 5, 21},
      {resid::overlayTitleBarBitmap, 240, 26},
      {resid::overlayLeftEdgeBitmap, 4, 30},
      {resid::overlayRightEdgeBitmap, 4, 30},
      {resid::overlayBottomEdgeBitmap, 240, 10},
      {resid::makerLogoBitmap, 103, 29},
      {resid::colourWheelBitmap, 116, 122},
      {resid::helpArrowBitmap, 18, 23},
      {resid::helpSplatBitmap, 30, 30},
      {resid::nameHeaderBitmap, 240, 78},
      {resid::nameHeaderSelectedBitmap, 240, 78},
      {resid::keyboardLettersBitmap, 240, 162},
      {resid::keyboardSymbolsBitmap, 240, 162},
      {resid::shiftKeyDownBitmap, 33, 37},
      {resid::boxButtonBitmap, 210, 31},
      {resid::boxButtonPressedBitmap, 210, 31},
  };
  for (const resid::BitmapIds& ids : resid::settingsCornerBitmaps) slots.push_back({ids, 4, 4});
  for (const resid::BitmapIds& ids : resid::volumeWaveBitmaps) slots.push_back({ids, 12, 23});
  for (std::size_t k = 0; k < 5; ++k) {
    slots.push_back({resid::modeTitleBitmaps[k], resid::kModeTitleWidths[k], 40});
  }
  // The 42 rows above, the five titles and the corner and wave arrays make up the 54 slots whose
  // pictures are counted here.
  std::size_t pictures = 0;
  for (const Slot& slot : slots) {
    for (const bool doubled : {false, true}) {
      const std::uint32_t id = doubled ? slot.ids.doubled : slot.ids.normal;
      if (id == 0) continue;
      const bool shared = slot.ids.normal == slot.ids.doubled;
      const art::Picture* found = nullptr;
      for (const art::Picture& p : art::MenuPictures()) {
        if ((doubled ? p.doubleId : p.normalId) == id) found = &p;
      }
      ASSERT_NE(found, nullptr) << "no picture " << id;
      const resgen::Image image = resgen::RenderPicture(*found, doubled);
      // A 240 x 320 picture must come out at 480 x 640 in the double set, while a shared one keeps
      // its size in both passes.
      const int factor = doubled && !shared ? 2 : 1;
      EXPECT_EQ(image.width, slot.width * factor) << found->slot;
      EXPECT_EQ(image.height, slot.height * factor) << found->slot;
      // Shared pictures are counted in the normal pass only.
      if (!doubled || !shared) ++pictures;
    }
  }
  // 54 normal pictures and 47 more in the double set (six are shared, and
  // the 320 x 320 menu has none), with nothing beyond the slots.
  EXPECT_EQ(pictures, 101u);
  std::size_t listed = 0;
  for (const art::Picture& p : art::MenuPictures()) {
    // Each bracket adds 0 or 1: a picture with two different ids counts 2, a shared or normal-only
    // one counts 1.
    listed += (p.normalId != 0) + (p.doubleId != 0 && p.doubleId != p.normalId);
  }
  // Every slot was found above, so equal totals mean the art lists no picture that no slot uses.
  EXPECT_EQ(listed, pictures);
}

std::string SetName(const ::testing::TestParamInfo<bool>& set) {
  return set.param ? "Double" : "Normal";
}

INSTANTIATE_TEST_SUITE_P(BothSets, MenuPlacement, ::testing::Values(false, true), SetName);

}  // namespace
