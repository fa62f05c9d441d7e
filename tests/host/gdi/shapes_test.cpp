// Rectangle, RoundRect and Polyline, checked pixel by pixel.

#include <gtest/gtest.h>

#include <climits>

#include "tests/host/gdi/canvas.h"

namespace host::test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(10, 20, 30);
constexpr COLORREF kFill = RGB(200, 0, 0);
const std::map<COLORREF, char> kLegend{{kWhite, '.'}, {kInk, 'P'}, {kFill, 'B'}};

// Selects a pen and a brush for the lifetime of the scope, then puts the
// previous ones back and deletes its own.
class Tools {
 public:
  Tools(HDC dc, int penStyle, int penWidth, bool hollowBrush) : dc_(dc) {
    pen_ = CreatePen(penStyle, penWidth, kInk);
    // A null brush_ records that the scope owns no brush; the stock one is selected instead and
    // the destructor must not delete it.
    brush_ = hollowBrush ? nullptr : CreateSolidBrush(kFill);
    oldPen_ = SelectObject(dc, pen_);
    oldBrush_ = SelectObject(dc, brush_ != nullptr ? brush_ : GetStockObject(NULL_BRUSH));
  }
  ~Tools() {
    // The old objects go back first because DeleteObject refuses one that is still selected. This
    // uses the context, so the canvas has to outlive the Tools object.
    SelectObject(dc_, oldPen_);
    SelectObject(dc_, oldBrush_);
    DeleteObject(pen_);
    if (brush_ != nullptr) DeleteObject(brush_);
  }

 private:
  HDC dc_;
  HPEN pen_;
  HBRUSH brush_;
  HGDIOBJ oldPen_;
  HGDIOBJ oldBrush_;
};

struct ShapeCase {
  const char* reason;
  int penStyle;
  int penWidth;
  bool hollow;
  int left, top, right, bottom, cornerWidth, cornerHeight;
  const char* expected;
};

// For the corners 1, 1, 6, 5 the solid pen marks columns 1 to 5 and rows 1 to 4, since right and
// bottom are excluded; the null pen loses one more of each and fills columns 1 to 4, rows 1 to 3.
// With width 2 and corners 2, 2, 6, 5 the outline runs through columns 2 to 5 and ink reaches one
// pixel outwards on each side, giving columns 1 to 6 and rows 1 to 5.
const ShapeCase kShapes[] = {
    {"pen outlines just inside, right and bottom edges excluded", PS_SOLID, 1, false, 1, 1, 6, 5, 0,
     0,
     ".......\n"
     ".PPPPP.\n"
     ".PBBBP.\n"
     ".PBBBP.\n"
     ".PPPPP.\n"
     ".......\n"},
    {"a null pen fills one pixel less in width and height", PS_NULL, 1, false, 1, 1, 6, 5, 0, 0,
     ".......\n"
     ".BBBB..\n"
     ".BBBB..\n"
     ".BBBB..\n"
     ".......\n"
     ".......\n"},
    {"a null brush leaves the interior", PS_SOLID, 1, true, 1, 1, 6, 5, 0, 0,
     ".......\n"
     ".PPPPP.\n"
     ".P...P.\n"
     ".P...P.\n"
     ".PPPPP.\n"
     ".......\n"},
    {"pen width 0 draws as 1", PS_SOLID, 0, true, 0, 0, 3, 3, 0, 0,
     "PPP....\n"
     "P.P....\n"
     "PPP....\n"
     ".......\n"
     ".......\n"
     ".......\n"},
    {"a width-2 pen straddles the outline on every side alike", PS_SOLID, 2, false, 2, 2, 6, 5, 0,
     0,
     ".......\n"
     ".PPPPPP\n"
     ".PPPPPP\n"
     ".PPBBPP\n"
     ".PPPPPP\n"
     ".PPPPPP\n"},
    {"swapped corners draw the same rectangle", PS_SOLID, 1, false, 6, 5, 1, 1, 0, 0,
     ".......\n"
     ".PPPPP.\n"
     ".PBBBP.\n"
     ".PBBBP.\n"
     ".PPPPP.\n"
     ".......\n"},
    {"round corners cut the corner pixels", PS_SOLID, 1, false, 0, 0, 7, 6, 4, 4,
     ".PPPPP.\n"
     "PBBBBBP\n"
     "PBBBBBP\n"
     "PBBBBBP\n"
     "PBBBBBP\n"
     ".PPPPP.\n"},
    {"round corners with a null pen keep the smaller area", PS_NULL, 1, false, 0, 0, 7, 6, 4, 4,
     ".BBBB..\n"
     "BBBBBB.\n"
     "BBBBBB.\n"
     "BBBBBB.\n"
     ".BBBB..\n"
     ".......\n"},
};

TEST(Shapes, DrawWithThePlatformPixelRules) {
  for (const ShapeCase& c : kShapes) {
    Canvas canvas(7, 6);
    {
      Tools tools(canvas.dc(), c.penStyle, c.penWidth, c.hollow);
      if (c.cornerWidth == 0) {
        EXPECT_TRUE(Rectangle(canvas.dc(), c.left, c.top, c.right, c.bottom));
      } else {
        EXPECT_TRUE(RoundRect(canvas.dc(), c.left, c.top, c.right, c.bottom, c.cornerWidth,
                              c.cornerHeight));
      }
    }
    EXPECT_EQ(canvas.Map(kLegend), c.expected) << c.reason;
  }
}

TEST(Shapes, RoundRectIsSymmetricAndMatchesRectangleWithoutCorners) {
  for (int pen : {1, 2, 4}) {
    Canvas round(24, 20);
    Canvas square(24, 20);
    {
      Tools a(round.dc(), PS_SOLID, pen, false);
      Tools b(square.dc(), PS_SOLID, pen, false);
      RoundRect(round.dc(), 3, 3, 21, 17, 12, 8);
      Rectangle(square.dc(), 3, 3, 21, 17);
    }
    // Counting the pixels that differ guards the symmetry check: a RoundRect that ignored its
    // corner size would be symmetric too.
    int differing = 0;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 24; ++x) {
        // The outline runs through 3..20 by 3..16: mirror about its centre.
        EXPECT_EQ(round.At(x, y), round.At(23 - x, y)) << "pen " << pen << " at " << x << "," << y;
        EXPECT_EQ(round.At(x, y), round.At(x, 19 - y)) << "pen " << pen << " at " << x << "," << y;
        if (round.At(x, y) != square.At(x, y)) ++differing;
      }
    }
    // Corners are cut; the straight edges and the middle are the rectangle's.
    EXPECT_GT(differing, 0);
    EXPECT_EQ(round.At(3, 10), square.At(3, 10));
    EXPECT_EQ(round.At(12, 3), square.At(12, 3));
    // The probed pixel moves outwards with the pen: 3, 2 and 1 for widths 1, 2 and 4. It is the
    // outer corner that rounding must leave as background.
    EXPECT_EQ(round.At(3 - pen / 2, 3 - pen / 2), kWhite);
    Canvas zero(24, 20);
    {
      Tools t(zero.dc(), PS_SOLID, pen, false);
      RoundRect(zero.dc(), 3, 3, 21, 17, 0, 0);
    }
    EXPECT_EQ(zero.Map(kLegend), square.Map(kLegend));
  }
}

struct LineCase {
  const char* reason;
  int width;
  std::vector<POINT> points;
  const char* expected;
};

// Thin lines leave out the end point; width 2 includes it. The shallow case follows y = 2x / 5:
// for x = 0 to 4 that is 0, 0.4, 0.8, 1.2 and 1.6, rounded to rows 0, 0, 1, 1 and 2. At width 2
// each path point inks a 2 x 2 square reaching one pixel left and up, so a line from column 1 to 4
// starts at column 0.
const std::vector<LineCase> kLines = {
    {"width 1 leaves out the last point",
     1,
     {{1, 1}, {5, 1}},
     "......\n"
     ".PPPP.\n"
     "......\n"
     "......\n"
     "......\n"},
    {"a diagonal steps one pixel on both axes",
     1,
     {{0, 0}, {4, 4}},
     "P.....\n"
     ".P....\n"
     "..P...\n"
     "...P..\n"
     "......\n"},
    {"joined segments draw their corner once and stop short of the end",
     1,
     {{1, 0}, {1, 3}, {4, 3}},
     ".P....\n"
     ".P....\n"
     ".P....\n"
     ".PPP..\n"
     "......\n"},
    {"a shallow line rounds to the nearer row",
     1,
     {{0, 0}, {5, 2}},
     "PP....\n"
     "..PP..\n"
     "....P.\n"
     "......\n"
     "......\n"},
    {"width 2 covers the path and the row above, to the last point",
     2,
     {{1, 2}, {4, 2}},
     "......\n"
     "PPPPP.\n"
     "PPPPP.\n"
     "......\n"
     "......\n"},
    {"width 2 vertical covers the path, the column left of it and the row above",
     2,
     {{3, 1}, {3, 3}},
     "..PP..\n"
     "..PP..\n"
     "..PP..\n"
     "..PP..\n"
     "......\n"},
    {"a width-2 dot is a 2 x 2 square",
     2,
     {{2, 2}, {2, 2}},
     "......\n"
     ".PP...\n"
     ".PP...\n"
     "......\n"
     "......\n"},
};

TEST(Shapes, PolylineWidthsOneAndTwo) {
  for (const LineCase& c : kLines) {
    Canvas canvas(6, 5);
    {
      Tools tools(canvas.dc(), PS_SOLID, c.width, true);
      EXPECT_TRUE(Polyline(canvas.dc(), c.points.data(), static_cast<int>(c.points.size())));
    }
    EXPECT_EQ(canvas.Map(kLegend), c.expected) << c.reason;
  }
}

TEST(Shapes, PolylineRefusesFewerThanTwoPointsAndNullPenDrawsNothing) {
  Canvas canvas(6, 5);
  const POINT line[] = {{0, 0}, {5, 0}};
  // The array has two points, but the count decides; the next call gives a valid count without an
  // array.
  EXPECT_FALSE(Polyline(canvas.dc(), line, 1));
  EXPECT_FALSE(Polyline(canvas.dc(), nullptr, 2));
  HGDIOBJ old = SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
  EXPECT_TRUE(Polyline(canvas.dc(), line, 2));
  SelectObject(canvas.dc(), old);
  EXPECT_EQ(canvas.At(0, 0), kWhite);
}

TEST(Shapes, ClipToEveryRectangleOfTheRegion) {
  Canvas canvas(8, 6);
  // The clip is set on the context directly, as a flag plus two separate rectangles; clipping to
  // their bounding box alone would let ink through between them.
  canvas.dc()->clipped = true;
  canvas.dc()->clip.Add(RECT{0, 0, 3, 2});
  canvas.dc()->clip.Add(RECT{5, 3, 8, 6});
  {
    Tools tools(canvas.dc(), PS_NULL, 1, false);
    // The null pen fills one pixel less each way, so 9 x 7 covers the 8 x 6 canvas exactly and
    // only the clip shapes the result.
    Rectangle(canvas.dc(), 0, 0, 9, 7);
  }
  {
    Tools tools(canvas.dc(), PS_SOLID, 1, true);
    // The line would ink columns 0 to 7 of row 4; just columns 5 to 7 lie inside the second
    // rectangle.
    const POINT line[] = {{0, 4}, {8, 4}};
    Polyline(canvas.dc(), line, 2);
  }
  // Map reads through this same context, so clipping is switched off before the picture is
  // compared.
  canvas.dc()->clipped = false;
  EXPECT_EQ(canvas.Map(kLegend),
            "BBB.....\n"
            "BBB.....\n"
            "........\n"
            ".....BBB\n"
            ".....PPP\n"
            ".....BBB\n");
}

TEST(Shapes, FarAwayCoordinatesAreClippedWithoutOverflow) {
  Canvas canvas(5, 4);
  {
    Tools tools(canvas.dc(), PS_SOLID, 3, false);
    // The extent INT_MAX - INT_MIN is 2^32 - 1 and the negation of INT_MIN has no int value, so
    // the size arithmetic needs a wider type. These calls are checked for success alone, not for
    // pixels.
    EXPECT_TRUE(RoundRect(canvas.dc(), INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MIN));
    EXPECT_TRUE(Rectangle(canvas.dc(), INT_MAX, INT_MAX, INT_MIN, INT_MIN));
    const POINT far[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
    EXPECT_TRUE(Polyline(canvas.dc(), far, 3));
  }
  Canvas fill(5, 4);
  {
    Tools tools(fill.dc(), PS_NULL, 1, false);
    Rectangle(fill.dc(), INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  }
  EXPECT_EQ(fill.Map(kLegend), "BBBBB\nBBBBB\nBBBBB\nBBBBB\n");
}

}  // namespace
}  // namespace host::test
