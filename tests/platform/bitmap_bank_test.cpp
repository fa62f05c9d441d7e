/*
 * Loads the whole bank of pictures and fonts for a chosen layout, then checks the counts of live
 * objects, the widths and the pixels behind single slots. The layout reaches LoadGraphics through
 * the global layoutMode, so it must be set first. The slots are globals too, so a test that has
 * loaded a bank ends with FreeGraphics, and the object count must then equal the baseline taken in
 * SetUp.
 */
#include "platform/bitmap_bank.h"

#include <gtest/gtest.h>

#include "host/gdi.h"
#include "host/resource.h"
#include "records/screen_layout.h"
#include "ui/language_list.h"

using namespace host;

namespace {

// An empty slot counts as width 0, so a missing picture fails its expectation instead of crashing
// the test.
int PixelWidth(HBITMAP picture) { return picture != nullptr ? picture->width : 0; }

class BankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetResourceTable(ProgramResourceTable());
    // Taken before any load, so the comparison after FreeGraphics holds even if other objects were
    // alive already.
    baseline_ = LiveObjectCount();
  }
  std::size_t baseline_ = 0;
};

TEST_F(BankTest, TheNormalSetFillsEverySlot) {
  layoutMode = Portrait240x320;
  // Set to open beforehand so that the check for 0 below proves LoadGraphics resets the list.
  languageList.open = 1;
  LoadGraphics(nullptr);
  EXPECT_EQ(LiveObjectCount(ObjectKind::Bitmap), 258u);
  EXPECT_EQ(LiveObjectCount(ObjectKind::Font), 10u);
  EXPECT_EQ(PixelWidth(gameTopBarBitmap), 240);
  EXPECT_EQ(PixelWidth(pipeBitmaps[4][1][1]), 18);
  EXPECT_NE(mainMenu320x320Bitmap, nullptr) << "loaded on every normal layout";
  EXPECT_EQ(PixelWidth(wordStripBackgroundBitmap), 244);
  EXPECT_EQ(modeTitleBitmaps[0], nullptr);
  EXPECT_EQ(PixelWidth(modeTitleBitmaps[1]), 106) << "EASY's title is element 1";
  EXPECT_EQ(languageList.open, 0);
  EXPECT_EQ(languageList.itemCount, 7);
  FreeGraphics();
  EXPECT_EQ(LiveObjectCount(), baseline_);
  // The slot must be cleared as well as its object deleted, or later code would find a dead handle
  // in it.
  EXPECT_EQ(gameTopBarBitmap, nullptr);
}

TEST_F(BankTest, TheDoubleSetLeavesTheNormalOnlySlotsEmpty) {
  layoutMode = Square480x480;
  LoadGraphics(nullptr);
  EXPECT_EQ(LiveObjectCount(ObjectKind::Bitmap), 253u);
  EXPECT_EQ(mainMenu320x320Bitmap, nullptr);
  for (HBITMAP corner : gameCornerBitmaps) EXPECT_EQ(corner, nullptr);
  EXPECT_EQ(PixelWidth(gameTopBarBitmap), 480);
  EXPECT_EQ(PixelWidth(wordStripBackgroundBitmap), 244) << "one picture for every layout";
  EXPECT_EQ(PixelWidth(hiScoreBackgroundBitmap), 240) << "shared by both sets";
  FreeGraphics();
  EXPECT_EQ(LiveObjectCount(), baseline_);
}

TEST_F(BankTest, EveryLayoutLoadsAFullBank) {
  struct Case {
    std::int32_t mode;
    std::size_t pictures;
    int topBarWidth;
  };
  // The top bar comes in two widths here: 480 even on the 640-wide layout, and 240 even on the
  // 320-wide ones.
  const Case cases[] = {
      {Portrait240x320, 258, 240},  {Landscape320x240, 258, 240}, {Portrait480x640, 253, 480},
      {Landscape640x480, 253, 480}, {Square240x240, 258, 240},    {Square480x480, 253, 480},
      {Square320x320, 258, 240},
  };
  for (const Case& c : cases) {
    layoutMode = c.mode;
    LoadGraphics(nullptr);
    EXPECT_EQ(LiveObjectCount(ObjectKind::Bitmap), c.pictures) << "layout " << c.mode;
    EXPECT_EQ(LiveObjectCount(ObjectKind::Font), 10u) << "layout " << c.mode;
    EXPECT_EQ(PixelWidth(gameTopBarBitmap), c.topBarWidth) << "layout " << c.mode;
    FreeGraphics();
    EXPECT_EQ(LiveObjectCount(), baseline_) << "layout " << c.mode;
  }
}

// The slots hold the pictures of their identifiers in both sets: arrays by
// their kinds' values, 1-based kinds from element 1.
TEST_F(BankTest, EachSlotHoldsItsOwnPicture) {
  struct Case {
    HBITMAP* slot;
    std::uint32_t normal, doubled;  // 0: no picture in that set
    const char* what;
  };
  const Case cases[] = {
      {&gameTopBarBitmap, 1000, 1500, "a single slot"},
      {&wordStripBackgroundBitmap, 796, 796, "one picture for both sets"},
      {&gameCornerBitmaps[1], 778, 0, "the top right corner, normal set only"},
      {&pipeBitmaps[4][2][1], 329, 330, "Left, Warm, frame 1: the first pipe"},
      {&pipeBitmaps[3][1][2], 407, 408, "Right, Cool, frame 2"},
      {&pipeBitmaps[1][3][6], 525, 328, "Top, Hot, frame 6: the last pipe"},
      {&ballSetBitmaps[1][12], 647, 570, "Shiny's black ball"},
      {&ballSetBitmaps[3][0], 597, 598, "Rock's red ball"},
      {&letterCoinBitmaps[5], 569, 542, "the letter L"},
      {&modeTitleBitmaps[1], 704, 709, "EASY's title"},
      {&modeTitleBitmaps[5], 706, 711, "CHROMA's title"},
  };
  for (const std::int32_t mode : {Portrait240x320, Square480x480}) {
    layoutMode = mode;
    const bool doubled = mode == Square480x480;
    LoadGraphics(nullptr);
    for (const Case& c : cases) {
      const std::uint32_t id = doubled ? c.doubled : c.normal;
      if (id == 0) {
        EXPECT_EQ(*c.slot, nullptr) << c.what;
        continue;
      }
      const ResourceEntry* entry = FindResource(ResourceType::Bitmap, id);
      // This and the next check are assertions because both pointers are dereferenced below.
      ASSERT_NE(entry, nullptr) << id;
      ASSERT_NE(*c.slot, nullptr) << c.what;
      // Two addresses are compared, not pixel contents: the bitmap must use the table entry's own
      // pixels, so a different picture that looks the same still fails.
      EXPECT_EQ((*c.slot)->Bits(), entry->picture.pixels.data()) << c.what << ", id " << id;
    }
    FreeGraphics();
  }
}

// With nothing loaded there is nothing to free, so the count is compared straight after
// LoadGraphics.
TEST_F(BankTest, AnUnsupportedLayoutLoadsNothing) {
  layoutMode = UnsupportedLayout;
  LoadGraphics(nullptr);
  EXPECT_EQ(LiveObjectCount(), baseline_);
  EXPECT_EQ(textFont, nullptr);
}

}  // namespace
