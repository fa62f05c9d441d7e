// Object bookkeeping (selection, deletion, live counts) and pictures
// loaded from the resource table.

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "host/resource.h"
#include "tests/host/gdi/canvas.h"

namespace host::test {
namespace {

// Follows drawing objects from creation through selection to deletion, using return values and
// live counts as evidence. SelectObject hands back the previous object of the same kind, and
// putting that back is what frees the new one for DeleteObject. Counts cover objects of all
// contexts, so a test expecting zero relies on everything made earlier having been deleted. The
// LoadBitmap tests install a resource table, load pictures from it by id and clear it again in
// TearDown.
TEST(Objects, MemoryContextStartsWithTheStockObjects) {
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  // The start picture is 1 x 1.
  EXPECT_NE(GetPixel(dc, 0, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(dc, 1, 0), CLR_INVALID);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
  // Each kind returns the previous object of its own kind.
  EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_BRUSH)), brush);
  EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_PEN)), pen);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_EQ(LiveObjectCount(), 0u);
}

TEST(Objects, DeleteRefusesSelectedObjectsAndIgnoresStockOnes) {
  // The final check compares with this count, so it holds whatever was alive at the start.
  const std::size_t before = LiveObjectCount();
  HDC first = CreateCompatibleDC(nullptr);
  HDC second = CreateCompatibleDC(nullptr);
  HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
  HBITMAP bitmap = CreateCompatibleBitmap(first, 4, 4);
  HGDIOBJ oldA = SelectObject(first, brush);
  // One brush may sit in two contexts at once. It still counts as one object, but each context has
  // to let go before it can be deleted.
  HGDIOBJ oldB = SelectObject(second, brush);
  HGDIOBJ oldBitmap = SelectObject(first, bitmap);
  EXPECT_EQ(LiveObjectCount(ObjectKind::Brush), 1u);
  EXPECT_EQ(LiveObjectCount(ObjectKind::Bitmap), 1u);
  EXPECT_EQ(LiveObjectCount(ObjectKind::DeviceContext), 2u);

  EXPECT_FALSE(DeleteObject(brush));
  SelectObject(first, oldA);
  EXPECT_FALSE(DeleteObject(brush)) << "still selected into the second context";
  SelectObject(second, oldB);
  EXPECT_TRUE(DeleteObject(brush));

  // Deleting a context lets go of what it held.
  EXPECT_FALSE(DeleteObject(bitmap));
  EXPECT_TRUE(DeleteDC(first));
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_TRUE(DeleteDC(second));
  (void)oldBitmap;

  for (int stock : {WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN, BLACK_PEN, NULL_PEN}) {
    // Deleting a stock object reports success and does nothing; the same index still yields an
    // object afterwards.
    EXPECT_TRUE(DeleteObject(GetStockObject(stock)));
    EXPECT_NE(GetStockObject(stock), nullptr);
  }
  // An index with no stock object behind it gives null.
  EXPECT_EQ(GetStockObject(3), nullptr);
  EXPECT_EQ(LiveObjectCount(), before);
  EXPECT_FALSE(DeleteObject(nullptr));
  EXPECT_FALSE(DeleteDC(nullptr));
}

TEST(Objects, FontSelectionHandsBackTheDefaultFont) {
  HDC dc = CreateCompatibleDC(nullptr);
  auto* font = new Font(LOGFONTW{.lfHeight = 15, .lfWeight = FW_BOLD});
  // The font is made with new and not by a create call, so it is counted by hand to balance the
  // DeleteObject below.
  CountObjectCreated(ObjectKind::Font);
  HGDIOBJ previous = SelectObject(dc, font);
  ASSERT_NE(previous, nullptr);
  EXPECT_EQ(previous->kind, ObjectKind::Font);
  EXPECT_FALSE(DeleteObject(font));
  EXPECT_EQ(SelectObject(dc, previous), font);
  EXPECT_TRUE(DeleteObject(font));
  EXPECT_TRUE(DeleteObject(previous)) << "the default font is never deleted";
  EXPECT_TRUE(DeleteDC(dc));

  // A context that has no font yet (a paint context) hands back the same.
  DeviceContext paint;
  paint.windowContext = true;
  auto* other = new Font(LOGFONTW{});
  CountObjectCreated(ObjectKind::Font);
  // This is the very object the deleted memory context handed out, so the default font is shared
  // and outlives any one context.
  EXPECT_EQ(SelectObject(&paint, other), previous);
  EXPECT_EQ(SelectObject(&paint, previous), other);
  EXPECT_TRUE(DeleteObject(other));
  // This context lives on the stack, and DeleteDC must turn it down without freeing it.
  EXPECT_FALSE(DeleteDC(&paint));
  EXPECT_EQ(LiveObjectCount(), 0u);
}

TEST(Objects, WindowContextKeepsDrawingIntoTheScreen) {
  Bitmap screen(4, 4);
  DeviceContext paint;
  paint.windowContext = true;
  paint.bitmap = &screen;
  HBITMAP picture = CreateCompatibleBitmap(nullptr, 2, 2);
  // Null tells the caller that nothing was replaced. The picture was never taken in, so it can be
  // deleted while the context still exists.
  EXPECT_EQ(SelectObject(&paint, picture), nullptr);
  EXPECT_EQ(paint.bitmap, &screen);
  EXPECT_TRUE(DeleteObject(picture));
}

TEST(Objects, BadSizesAndStylesAreRefused) {
  EXPECT_EQ(CreateCompatibleBitmap(nullptr, 0, 5), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(nullptr, 5, -1), nullptr);
  // Each side alone fits an int, but the product is 2^40 pixels.
  EXPECT_EQ(CreateCompatibleBitmap(nullptr, 1 << 20, 1 << 20), nullptr);
  EXPECT_EQ(CreatePen(3, 1, 0), nullptr);
  EXPECT_EQ(SelectObject(nullptr, GetStockObject(WHITE_BRUSH)), nullptr);
  EXPECT_EQ(GetPixel(nullptr, 0, 0), CLR_INVALID);
  // Refused creations must not be counted.
  EXPECT_EQ(LiveObjectCount(), 0u);
}

TEST(Objects, TextColoursAndModesReturnThePreviousValue) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SetTextColor(dc, RGB(1, 2, 3)), RGB(0, 0, 0));
  EXPECT_EQ(SetTextColor(dc, RGB(4, 5, 6)), RGB(1, 2, 3));
  EXPECT_EQ(SetBkColor(dc, RGB(7, 8, 9)), RGB(255, 255, 255));
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  // An unknown mode returns 0 and changes nothing, which the next call proves by returning
  // TRANSPARENT.
  EXPECT_EQ(SetBkMode(dc, 7), 0);
  EXPECT_EQ(SetBkMode(dc, OPAQUE), TRANSPARENT);
  DeleteDC(dc);
}

TEST(Objects, AThousandFillsLeakNothing) {
  Canvas canvas(16, 16);
  // Taken after the canvas is made, so its own context and bitmap are part of the baseline.
  const std::size_t before = LiveObjectCount();
  for (int i = 0; i < 1000; ++i) {
    HBRUSH brush = CreateSolidBrush(RGB(i & 0xFF, 0, 0));
    // A null pen draws no outline, so the colour checked at the end comes from the brush.
    HPEN pen = CreatePen(PS_NULL, 1, RGB(i & 0xFF, 0, 0));
    HGDIOBJ oldBrush = SelectObject(canvas.dc(), brush);
    HGDIOBJ oldPen = SelectObject(canvas.dc(), pen);
    Rectangle(canvas.dc(), i % 8, 0, 16, 16);
    SelectObject(canvas.dc(), oldBrush);
    SelectObject(canvas.dc(), oldPen);
    ASSERT_TRUE(DeleteObject(brush));
    ASSERT_TRUE(DeleteObject(pen));
  }
  EXPECT_EQ(LiveObjectCount(), before);
  // The last pass has i = 999: the left edge is 999 % 8 = 7 and red is 999 & 0xFF = 231. GDI fills
  // one pixel less at the bottom under a null pen, so row 14 is the last one to rely on.
  EXPECT_EQ(canvas.At(7, 14), RGB(999 & 0xFF, 0, 0));
}

// Keeps the installed entries alive in table_ for the whole test. The entries only point at their
// pixels, so the vector passed to Entry must outlive every picture loaded from it.
class LoadBitmap : public ::testing::Test {
 protected:
  // Red, pink key, one-off pink, black.
  const std::vector<std::uint32_t> pixels_{0xFF0000, 0xFFCCFF, 0xFFCCFE, 0x000000};

  HBITMAP Load(std::uint32_t id) { return LoadBitmapW(nullptr, id); }
  void Install(std::vector<ResourceEntry> table) {
    // The entries move into the member before they are installed, so the table does not refer to a
    // parameter that is about to vanish.
    table_ = std::move(table);
    SetResourceTable(table_);
  }
  static ResourceEntry Entry(std::uint32_t id, std::uint32_t width, std::uint32_t height,
                             std::span<const std::uint32_t> pixels) {
    return ResourceEntry{ResourceType::Bitmap,
                         id,
                         nullptr,
                         nullptr,
                         nullptr,
                         0,
                         ResourcePicture{width, height, pixels}};
  }
  // Runs before table_ is destroyed, so no later load can reach dead entries.
  void TearDown() override { SetResourceTable({}); }

  std::vector<ResourceEntry> table_;
};

// A picture reads the table's pixels in place with their exact colours, and
// drawing into it never writes into the table.
TEST_F(LoadBitmap, ReadsExactColoursInPlaceAndWritesOnlyItsOwnCopy) {
  // Drawing is checked against this copy; pixels_ stays aside as the untouched original.
  const std::vector<std::uint32_t> table = pixels_;
  Install({Entry(10, 2, 2, table)});
  HBITMAP picture = Load(10);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 2);
  EXPECT_EQ(picture->height, 2);
  // Equal addresses show that loading made no copy.
  EXPECT_EQ(picture->Bits(), table.data());
  EXPECT_EQ(LiveObjectCount(ObjectKind::Bitmap), 1u);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, picture);
  // Pixels run row by row as red, green, blue from the high byte down: entry 1 is (1, 0) and entry
  // 2 is (0, 1).
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 204, 255));
  EXPECT_EQ(GetPixel(dc, 0, 1), RGB(255, 204, 254));
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 0, 0));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  SelectObject(dc, pen);
  // A one-pixel outline of a 2 x 2 rectangle touches all four pixels, so this is a write to the
  // whole picture.
  Rectangle(dc, 0, 0, 2, 2);
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(1, 2, 3));
  SelectObject(dc, old);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteDC(dc);
  EXPECT_TRUE(DeleteObject(picture));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_EQ(table, pixels_);
  // A second load sees the table's colours, not the drawing.
  HBITMAP again = Load(10);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Row(1)[1], 0x000000u);
  EXPECT_TRUE(DeleteObject(again));
  EXPECT_EQ(LiveObjectCount(), 0u);
}

TEST_F(LoadBitmap, AbsentOrDamagedPicturesGiveNull) {
  const std::span<const std::uint32_t> four(pixels_);
  const std::uint8_t bytes[4] = {};
  // The pixel count must equal width times height exactly: three are too few for 2 x 2, and four
  // too many for 1 x 3. Entry 5 multiplies to 2^32, which would wrap to 0 in 32 bits. Entry 7 has
  // bytes but no picture, entry 8 a good picture under the wrong type, and id 9 is absent.
  Install({Entry(1, 2, 2, four.first(3)), Entry(2, 1, 3, four), Entry(3, 0, 2, {}),
           Entry(4, 0x7FFFFFFF, 2, four), Entry(5, 0x10000, 0x10000, four), Entry(6, 2, 2, {}),
           ResourceEntry{ResourceType::Bitmap, 7, nullptr, nullptr, bytes, sizeof bytes},
           ResourceEntry{ResourceType::Wave, 8, nullptr, nullptr, nullptr, 0, {2, 2, four}}});
  for (std::uint32_t id : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u}) {
    EXPECT_EQ(Load(id), nullptr) << id;
  }
  // An id wider than 32 bits must be refused, not cut down to its low half.
  EXPECT_EQ(LoadBitmapW(nullptr, std::uintptr_t{1} << 40), nullptr);
  EXPECT_EQ(LiveObjectCount(), 0u);
}

}  // namespace
}  // namespace host::test
