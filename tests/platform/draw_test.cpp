#include "platform/draw.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/gdi.h"
#include "host/window.h"
#include "shell/layers.h"
#include "shell/screen_layout.h"

using namespace host;

namespace {

// A 100 x 400 (or given) canvas and a red picture, on a chosen layout.
class DrawTest : public ::testing::Test {
 protected:
  void Use(std::int32_t mode, std::int32_t offsetX, std::int32_t offsetY) {
    layoutMode = mode;
    centreOffsetX = offsetX;
    centreOffsetY = offsetY;
  }
  void SetUp() override {
    canvas_ = CreateCompatibleDC(nullptr);
    canvasBitmap_ = CreateCompatibleBitmap(nullptr, 700, 500);
    previous_ = SelectObject(canvas_, canvasBitmap_);
    picture_ = CreateCompatibleBitmap(nullptr, 60, 60);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, picture_);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ oldBrush = SelectObject(memory, red);
    HGDIOBJ oldPen = SelectObject(memory, GetStockObject(NULL_PEN));
    Rectangle(memory, 0, 0, 61, 61);
    SelectObject(memory, oldPen);
    SelectObject(memory, oldBrush);
    DeleteObject(red);
    SelectObject(memory, old);
    DeleteDC(memory);
    baseline_ = LiveObjectCount();
  }
  void TearDown() override {
    SelectObject(canvas_, previous_);
    DeleteObject(canvasBitmap_);
    DeleteObject(picture_);
    DeleteDC(canvas_);
  }
  bool Red(int x, int y) { return GetPixel(canvas_, x, y) == RGB(255, 0, 0); }

  HDC canvas_ = nullptr;
  HBITMAP canvasBitmap_ = nullptr;
  HBITMAP picture_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::size_t baseline_ = 0;
};

TEST_F(DrawTest, CentredBlitOnTheDoubleLayoutDoublesPositionAndSize) {
  Use(Portrait480x640, 0, 40);
  BlitBitmapCentred(canvas_, picture_, 30, 30, 10, 20);
  EXPECT_TRUE(Red(20, 120));
  EXPECT_TRUE(Red(79, 179));
  EXPECT_FALSE(Red(19, 120));
  EXPECT_FALSE(Red(80, 179));
  EXPECT_FALSE(Red(79, 180));
  EXPECT_EQ(LiveObjectCount(), baseline_);
}

TEST_F(DrawTest, TransparentBlitTakesItsSizeInDevicePixels) {
  Use(Portrait480x640, 0, 40);
  BlitTransparent(canvas_, picture_, 38, 32, 10, 182, 0, 0, 255);
  EXPECT_TRUE(Red(20, 364));
  EXPECT_TRUE(Red(57, 395));
  EXPECT_FALSE(Red(58, 364));
  EXPECT_FALSE(Red(20, 396));
}

TEST_F(DrawTest, FillsConvertByTheLayout) {
  struct Case {
    std::int32_t mode, offsetX, offsetY;
    int insideX, insideY, outsideX, outsideY;
    const char* reason;
  };
  const Case cases[] = {
      {Landscape640x480, 40, 0, 80, 0, 79, 0, "layout 4 adds 80 pixels for the 40-unit offset"},
      {Square320x320, 0, 0, 0, 0, 10, 0, "layout 7 draws design units unscaled"},
      {Portrait480x640, 0, 0, 18, 18, 20, 0, "layout 3 doubles"},
  };
  for (const Case& c : cases) {
    Use(c.mode, c.offsetX, c.offsetY);
    FillColourRect(canvas_, 0, 0, 0, 0, 0, 700, 500);
    FillColourRectCentred(canvas_, 255, 0, 0, 0, 0, 10, 10);
    EXPECT_TRUE(Red(c.insideX, c.insideY)) << c.reason;
    EXPECT_FALSE(Red(c.outsideX, c.outsideY)) << c.reason;
  }
  EXPECT_EQ(LiveObjectCount(), baseline_) << "every brush and pen is released";
}

// The whole fill paints its last column and row too, and not a pixel past
// them, on both scales.
TEST_F(DrawTest, AWholeFillCoversExactlyItsRectangle) {
  struct Case {
    std::int32_t mode, offsetX, offsetY;
    int left, top, right, bottom;  // device pixels of (3, 2)-(7, 3)
  };
  const Case cases[] = {
      {Portrait240x320, 0, 0, 3, 2, 7, 3},
      {Portrait480x640, 0, 40, 6, 84, 14, 86},
  };
  for (const Case& c : cases) {
    Use(c.mode, c.offsetX, c.offsetY);
    FillColourRect(canvas_, 0, 0, 0, 0, 0, 700, 500);
    FillWholeRectCentred(canvas_, 255, 0, 0, 3, 2, 7, 3);
    int wrong = 0;
    for (int y = c.top - 2; y < c.bottom + 2; ++y) {
      for (int x = c.left - 2; x < c.right + 2; ++x) {
        const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
        wrong += Red(x, y) != inside;
      }
    }
    EXPECT_EQ(wrong, 0) << "layout " << c.mode;
  }
  EXPECT_EQ(LiveObjectCount(), baseline_) << "its brush and pen are released";
}

TEST_F(DrawTest, TextButtonsDrawTheSameOnLayoutsOneAndSeven) {
  Use(Portrait240x320, 0, 0);
  FillColourRect(canvas_, 255, 255, 255, 0, 0, 700, 500);
  DrawTextButton(canvas_, u"", 10, 10, 60, 20, 8, 8, 0, 200, 0, 0, 0, 0);
  std::vector<COLORREF> first;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) first.push_back(GetPixel(canvas_, x, y));
  FillColourRect(canvas_, 255, 255, 255, 0, 0, 700, 500);
  Use(Square320x320, 0, 0);
  DrawTextButton(canvas_, u"", 10, 10, 60, 20, 8, 8, 0, 200, 0, 0, 0, 0);
  std::size_t i = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) ASSERT_EQ(GetPixel(canvas_, x, y), first[i++]) << x << "," << y;
  EXPECT_EQ(GetPixel(canvas_, 40, 20), RGB(0, 200, 0));
  EXPECT_EQ(LiveObjectCount(), baseline_);
}

TEST_F(DrawTest, AThousandFillsLeakNothing) {
  Use(Portrait240x320, 0, 0);
  for (int i = 0; i < 1000; ++i) FillColourRect(canvas_, i & 255, 0, 0, 0, 0, 5, 5);
  EXPECT_EQ(LiveObjectCount(), baseline_);
}

TEST_F(DrawTest, NumbersAreWrittenInDecimal) {
  Use(Portrait240x320, 0, 0);
  FillColourRect(canvas_, 255, 255, 255, 0, 0, 700, 500);
  DrawNumberBox(canvas_, -5, 0, 0, 0, 0, 0, 0, 0, 0, 100, 30, true, DT_LEFT);
  int ink = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 100; ++x) ink += GetPixel(canvas_, x, y) != RGB(255, 255, 255);
  EXPECT_GT(ink, 10) << "a minus sign and a five";
  EXPECT_EQ(LiveObjectCount(), baseline_);
}

}  // namespace
