/*
 * Draws on an off-screen canvas and reads pixels back to check where the drawing functions put
 * their output, how far it reaches and whether they release what they create. Positions and sizes
 * go in as design units; the layout scales them by one or two, and the centred functions add
 * centreOffsetX and centreOffsetY before scaling. Layout and offsets are globals, so each test
 * calls Use before the functions it checks. Leaks show as a difference between LiveObjectCount and
 * a count taken beforehand.
 */
#include "platform/draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host/gdi.h"
#include "host/window.h"
#include "records/layers.h"
#include "records/screen_layout.h"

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
    // With a null pen GDI leaves out the right and bottom edge, so 61 is needed to fill all 60
    // columns and rows.
    Rectangle(memory, 0, 0, 61, 61);
    // Pen, brush and bitmap are swapped back out before the brush and the context are deleted,
    // because GDI objects must not be deleted while selected.
    SelectObject(memory, oldPen);
    SelectObject(memory, oldBrush);
    DeleteObject(red);
    SelectObject(memory, old);
    DeleteDC(memory);
    // Counted after the fixture's own objects exist, so a test compares only what the drawing
    // calls leave behind.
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

// The corner lands at x (10 + 0) * 2 = 20 and y (20 + 40) * 2 = 120. The size 30 becomes 60
// pixels, so the last red pixel is (79, 179); the probes sit on both sides of these edges.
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

// The keyed copies take design units, scaled by the layout, and the centred
// twin adds the offsets; the picture's pixels of the key colour leave the
// canvas as it was.
TEST_F(DrawTest, KeyedCopiesScaleByTheLayoutAndLeaveTheKeyOut) {
  Use(Portrait480x640, 0, 40);
  const Colour key{0, 0, 255};
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(memory, picture_);
  FillColourRect(memory, key, 0, 0, 5, 30);  // its left pixels
  struct Case {
    const char* what;
    std::function<void()> draw;
    int left, top;  // device pixels of the copy's corner
  };
  // Unit 10 becomes pixel 20 and 182 becomes 364. The centred copy adds the 40-unit offset first,
  // so its top is (10 + 40) * 2 = 100.
  const Case cases[] = {
      {"picture", [&] { BlitKeyed(canvas_, picture_, 19, 16, 10, 182, key); }, 20, 364},
      {"centred picture", [&] { BlitKeyedCentred(canvas_, picture_, 19, 16, 10, 10, key); }, 20,
       100},
      {"context", [&] { BlitDcRectKeyed(canvas_, memory, 0, 0, 10, 182, 19, 16, key); }, 20, 364},
  };
  for (const Case& c : cases) {
    // Wipes the previous case's copy, which could otherwise pass for this one. On this layout 350
    // x 250 units span the 700 x 500 canvas.
    FillColourRect(canvas_, White, 0, 0, 350, 250);
    c.draw();
    EXPECT_EQ(GetPixel(canvas_, c.left + 4, c.top), RGB(255, 255, 255)) << c.what << ": the key";
    EXPECT_TRUE(Red(c.left + 12, c.top)) << c.what;
    // A size of 19 x 16 units gives 38 x 32 pixels, so offsets 37 and 31 are the last inside, and
    // 38 and 32 the first outside.
    EXPECT_TRUE(Red(c.left + 37, c.top + 31)) << c.what;
    EXPECT_FALSE(Red(c.left + 38, c.top)) << c.what;
    EXPECT_FALSE(Red(c.left + 12, c.top + 32)) << c.what;
  }
  SelectObject(memory, old);
  DeleteDC(memory);
  EXPECT_EQ(LiveObjectCount(), baseline_);
}

TEST_F(DrawTest, FillsConvertByTheLayout) {
  struct Case {
    std::int32_t mode, offsetX, offsetY;
    int insideX, insideY, outsideX, outsideY;
    const char* reason;
  };
  // On layout 3 the 10-unit fill ends at pixel 20, which must stay black. The inside probe stops
  // at 18; the last column and row are the concern of the whole fill's test below.
  const Case cases[] = {
      {Landscape640x480, 40, 0, 80, 0, 79, 0, "layout 4 adds 80 pixels for the 40-unit offset"},
      {Square320x320, 0, 0, 0, 0, 10, 0, "layout 7 draws design units unscaled"},
      {Portrait480x640, 0, 0, 18, 18, 20, 0, "layout 3 doubles"},
  };
  for (const Case& c : cases) {
    Use(c.mode, c.offsetX, c.offsetY);
    FillColourRect(canvas_, Black, 0, 0, 700, 500);
    FillColourRectCentred(canvas_, Colour{255, 0, 0}, 0, 0, 10, 10);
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
  // In the second row y 2 becomes (2 + 40) * 2 = 84 and y 3 becomes 86, so a one-unit height
  // covers two pixel rows.
  const Case cases[] = {
      {Portrait240x320, 0, 0, 3, 2, 7, 3},
      {Portrait480x640, 0, 40, 6, 84, 14, 86},
  };
  for (const Case& c : cases) {
    Use(c.mode, c.offsetX, c.offsetY);
    FillColourRect(canvas_, Black, 0, 0, 700, 500);
    FillWholeRectCentred(canvas_, Colour{255, 0, 0}, 3, 2, 7, 3);
    int wrong = 0;
    // The scan takes in a two-pixel margin around the rectangle, so paint past an edge counts as
    // wrong just like a gap inside it.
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
  FillColourRect(canvas_, White, 0, 0, 700, 500);
  DrawTextButton(canvas_, u"", 10, 10, 60, 20, 8, 8, Colour{0, 200, 0}, Black);
  // Keeps the first drawing row by row; the second pass must read in the same order for the
  // running index to match.
  std::vector<COLORREF> first;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) first.push_back(GetPixel(canvas_, x, y));
  FillColourRect(canvas_, White, 0, 0, 700, 500);
  Use(Square320x320, 0, 0);
  DrawTextButton(canvas_, u"", 10, 10, 60, 20, 8, 8, Colour{0, 200, 0}, Black);
  std::size_t i = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) ASSERT_EQ(GetPixel(canvas_, x, y), first[i++]) << x << "," << y;
  // Two canvases left blank would also match, so one pixel inside the button must show its fill
  // colour.
  EXPECT_EQ(GetPixel(canvas_, 40, 20), RGB(0, 200, 0));
  EXPECT_EQ(LiveObjectCount(), baseline_);
}

TEST_F(DrawTest, AThousandFillsLeakNothing) {
  Use(Portrait240x320, 0, 0);
  // The mask keeps the red component within 0 to 255: at i = 256 it starts again from 0.
  for (int i = 0; i < 1000; ++i) FillColourRect(canvas_, Colour{i & 255, 0, 0}, 0, 0, 5, 5);
  EXPECT_EQ(LiveObjectCount(), baseline_);
}

TEST_F(DrawTest, NumbersAreWrittenInDecimal) {
  Use(Portrait240x320, 0, 0);
  FillColourRect(canvas_, White, 0, 0, 700, 500);
  DrawNumberBox(canvas_, -5, Black, Black, 0, 0, 100, 30, true, DT_LEFT);
  int ink = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 100; ++x) ink += GetPixel(canvas_, x, y) != RGB(255, 255, 255);
  // Only the amount of ink is tested, not its shape, so the threshold merely rules out an empty or
  // nearly empty box.
  EXPECT_GT(ink, 10) << "a minus sign and a five";
  EXPECT_EQ(LiveObjectCount(), baseline_);
}

// The pixels of the canvas's rectangle [x0, x1) x [y0, y1), row by row.
std::vector<COLORREF> PixelsOf(HDC dc, int x0, int y0, int x1, int y1) {
  std::vector<COLORREF> pixels;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) pixels.push_back(GetPixel(dc, x, y));
  return pixels;
}

// A fitted line keeps its font's own height where it fits and otherwise
// takes the largest smaller one that does, on the baseline of its own
// height, at either picture scale; nothing it makes outlives it and the
// context keeps its font.
TEST_F(DrawTest, FittedTextTakesTheLargestHeightThatFitsOnItsOwnBaseline) {
  LOGFONTW d;
  d.lfWeight = FW_BOLD;
  std::u16string face = u"Tahoma";
  std::copy(face.begin(), face.end(), d.lfFaceName);
  // Changes the height alone and hands the new font to the caller, who must delete it.
  auto fontOf = [&](LONG height) {
    d.lfHeight = height;
    return CreateFontIndirectW(&d);
  };
  const std::u16string text = u"2147483647";
  // The width of the line at a height, and its pixels drawn there as the
  // fitted line stands: right-aligned at x 10 + room, baseline of height 20.
  auto widthAt = [&](LONG height) {
    HFONT sized = fontOf(height);
    HGDIOBJ old = SelectObject(canvas_, sized);
    RECT r{0, 0, 0, 0};
    // DT_CALCRECT measures without drawing; as the rectangle starts at x 0, its right edge is the
    // width.
    DrawTextW(canvas_, text.c_str(), -1, &r, DT_SINGLELINE | DT_CALCRECT);
    SelectObject(canvas_, old);
    DeleteObject(sized);
    return r.right;
  };
  HFONT font = fontOf(20);
  auto ascentOf = [&](HFONT of) {
    HGDIOBJ old = SelectObject(canvas_, of);
    TEXTMETRICW m;
    GetTextMetricsW(canvas_, &m);
    SelectObject(canvas_, old);
    return m.tmAscent;
  };
  // A second font, equal to the first but with its own handle, so that the final check can tell
  // whether the context got back exactly the font it had.
  HFONT marker = fontOf(20);
  HGDIOBJ original = SelectObject(canvas_, marker);
  const std::size_t objects = LiveObjectCount();
  const LONG ownWidth = widthAt(20);
  for (const std::int32_t mode : {Portrait240x320, Portrait480x640}) {
    Use(mode, 0, 0);
    const int f = mode == Portrait480x640 ? 2 : 1;
    // A generous room, one at least as wide as the line, and one just too narrow at this scale,
    // which forces a smaller height.
    std::vector<std::int32_t> rooms{200, ownWidth, ownWidth / f - 1};
    for (std::int32_t room = 30; room < 100; room += 7) rooms.push_back(room);
    for (const std::int32_t room : rooms) {
      const std::string what = "room " + std::to_string(room) + ", scale " + std::to_string(f);
      const RECT place{10 * f, 10 * f, (10 + room) * f, 40 * f};
      FillColourRect(canvas_, White, 0, 0, 700, 500);
      const std::int32_t left =
          DrawFittedText(canvas_, font, text.c_str(), Black, 10, 10, 10 + room, 40, DT_RIGHT, room);
      const std::vector<COLORREF> fitted = PixelsOf(canvas_, 0, 0, 250 * f, 50 * f);
      // The chosen height is not returned, so it is found from the pixels: the line is redrawn
      // with plain GDI calls from 20 downwards until the picture matches. Reaching 0 means that no
      // height matched.
      LONG height = 20;
      for (; height > 0; --height) {
        FillColourRect(canvas_, White, 0, 0, 700, 500);
        HFONT sized = fontOf(height);
        RECT r = place;
        // Lowers the smaller font by the difference in ascent to keep the baseline. With ascents
        // of 16 and 12, for example, the top moves down 4 pixels.
        r.top += ascentOf(font) - ascentOf(sized);
        HGDIOBJ old = SelectObject(canvas_, sized);
        SetTextColor(canvas_, RGB(0, 0, 0));
        DrawTextW(canvas_, text.c_str(), -1, &r, DT_RIGHT | DT_SINGLELINE);
        SelectObject(canvas_, old);
        DeleteObject(sized);
        if (PixelsOf(canvas_, 0, 0, 250 * f, 50 * f) == fitted) break;
      }
      ASSERT_GT(height, 0) << what << ": not the whole line at any height on the baseline";
      EXPECT_LE(widthAt(height), room * f) << what;
      if (height < 20) {
        // One step taller must already be too wide, which proves that the height found is the
        // largest that fits.
        EXPECT_GT(widthAt(height + 1), room * f) << what << ": stepped further than needed";
      }
      EXPECT_EQ(height == 20, ownWidth <= room * f) << what;
      // The reported edge is in design units, rounded down. At scale 2 a line starting at pixel
      // 101 must report 50, since 100 <= 101 < 102.
      EXPECT_LE(left * f, place.right - widthAt(height)) << what << ": the left edge it reports";
      EXPECT_GT((left + 1) * f, place.right - widthAt(height)) << what;
    }
  }
  EXPECT_EQ(LiveObjectCount(), objects) << "every smaller font is deleted";
  // SelectObject returns the font it replaces, so this line both checks for the marker and frees
  // it for deletion.
  EXPECT_EQ(SelectObject(canvas_, original), marker) << "the context keeps its font";
  DeleteObject(marker);
  DeleteObject(font);
}

}  // namespace
