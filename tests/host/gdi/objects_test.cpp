// Object bookkeeping (selection, deletion, live counts) and pictures
// loaded from the resource table.

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <vector>

#include "host/resource.h"
#include "tests/host/gdi/canvas.h"

namespace host::test {
namespace {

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
  const std::size_t before = LiveObjectCount();
  HDC first = CreateCompatibleDC(nullptr);
  HDC second = CreateCompatibleDC(nullptr);
  HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
  HBITMAP bitmap = CreateCompatibleBitmap(first, 4, 4);
  HGDIOBJ oldA = SelectObject(first, brush);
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
    EXPECT_TRUE(DeleteObject(GetStockObject(stock)));
    EXPECT_NE(GetStockObject(stock), nullptr);
  }
  EXPECT_EQ(GetStockObject(3), nullptr);
  EXPECT_EQ(LiveObjectCount(), before);
  EXPECT_FALSE(DeleteObject(nullptr));
  EXPECT_FALSE(DeleteDC(nullptr));
}

TEST(Objects, FontSelectionHandsBackTheDefaultFont) {
  HDC dc = CreateCompatibleDC(nullptr);
  auto* font = new Font(LOGFONTW{.lfHeight = 15, .lfWeight = FW_BOLD});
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
  EXPECT_EQ(SelectObject(&paint, other), previous);
  EXPECT_EQ(SelectObject(&paint, previous), other);
  EXPECT_TRUE(DeleteObject(other));
  EXPECT_FALSE(DeleteDC(&paint));
  EXPECT_EQ(LiveObjectCount(), 0u);
}

TEST(Objects, WindowContextKeepsDrawingIntoTheScreen) {
  Bitmap screen(4, 4);
  DeviceContext paint;
  paint.windowContext = true;
  paint.bitmap = &screen;
  HBITMAP picture = CreateCompatibleBitmap(nullptr, 2, 2);
  EXPECT_EQ(SelectObject(&paint, picture), nullptr);
  EXPECT_EQ(paint.bitmap, &screen);
  EXPECT_TRUE(DeleteObject(picture));
}

TEST(Objects, BadSizesAndStylesAreRefused) {
  EXPECT_EQ(CreateCompatibleBitmap(nullptr, 0, 5), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(nullptr, 5, -1), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(nullptr, 1 << 20, 1 << 20), nullptr);
  EXPECT_EQ(CreatePen(3, 1, 0), nullptr);
  EXPECT_EQ(SelectObject(nullptr, GetStockObject(WHITE_BRUSH)), nullptr);
  EXPECT_EQ(GetPixel(nullptr, 0, 0), CLR_INVALID);
  EXPECT_EQ(LiveObjectCount(), 0u);
}

TEST(Objects, TextColoursAndModesReturnThePreviousValue) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SetTextColor(dc, RGB(1, 2, 3)), RGB(0, 0, 0));
  EXPECT_EQ(SetTextColor(dc, RGB(4, 5, 6)), RGB(1, 2, 3));
  EXPECT_EQ(SetBkColor(dc, RGB(7, 8, 9)), RGB(255, 255, 255));
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  EXPECT_EQ(SetBkMode(dc, 7), 0);
  EXPECT_EQ(SetBkMode(dc, OPAQUE), TRANSPARENT);
  DeleteDC(dc);
}

TEST(Objects, AThousandFillsLeakNothing) {
  Canvas canvas(16, 16);
  const std::size_t before = LiveObjectCount();
  for (int i = 0; i < 1000; ++i) {
    HBRUSH brush = CreateSolidBrush(RGB(i & 0xFF, 0, 0));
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
  EXPECT_EQ(canvas.At(7, 14), RGB(999 & 0xFF, 0, 0));
}

// PNG bytes of a picture written by libpng itself.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba,
                                    bool alpha) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  std::vector<std::uint8_t> pixels;
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    pixels.insert(pixels.end(), rgba.begin() + static_cast<std::ptrdiff_t>(i),
                  rgba.begin() + static_cast<std::ptrdiff_t>(i + (alpha ? 4 : 3)));
  }
  png_alloc_size_t size = 0;
  EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
  std::vector<std::uint8_t> out(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr));
  out.resize(size);
  return out;
}

class LoadBitmap : public ::testing::Test {
 protected:
  // Red, pink key, one-off pink, black; the last fully transparent.
  const std::vector<std::uint8_t> rgba_{255, 0,   0,   255, 255, 204, 255, 255,
                                        255, 204, 254, 255, 0,   0,   0,   0};

  HBITMAP Load(std::uint32_t id) { return LoadBitmapW(nullptr, id); }
  void Install(std::vector<ResourceEntry> table) {
    table_ = std::move(table);
    SetResourceTable(table_);
  }
  ResourceEntry Entry(std::uint32_t id, const std::vector<std::uint8_t>& bytes) {
    return ResourceEntry{ResourceType::Bitmap, id, nullptr, nullptr, bytes.data(), bytes.size()};
  }
  void TearDown() override { SetResourceTable({}); }

  std::vector<ResourceEntry> table_;
};

TEST_F(LoadBitmap, DecodesExactColoursAndIgnoresAlpha) {
  const auto rgb = EncodePng(2, 2, rgba_, false);
  const auto withAlpha = EncodePng(2, 2, rgba_, true);
  Install({Entry(10, rgb), Entry(11, withAlpha)});
  for (std::uint32_t id : {10u, 11u}) {
    HBITMAP picture = Load(id);
    ASSERT_NE(picture, nullptr) << id;
    EXPECT_EQ(picture->width, 2);
    EXPECT_EQ(picture->height, 2);
    EXPECT_EQ(LiveObjectCount(ObjectKind::Bitmap), 1u);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, picture);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0)) << id;
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 204, 255)) << id;
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(255, 204, 254)) << id;
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 0, 0)) << id;
    SelectObject(dc, old);
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(picture));
  }
  EXPECT_EQ(LiveObjectCount(), 0u);
}

TEST_F(LoadBitmap, AbsentOrDamagedPicturesGiveNull) {
  const auto good = EncodePng(2, 2, rgba_, false);
  std::vector<std::uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
  std::vector<std::uint8_t> flipped = good;
  flipped[flipped.size() - 20] ^= 0x5A;  // inside the image data: its checksum fails
  std::vector<std::uint8_t> garbage(64, 0xAB);
  std::vector<std::uint8_t> huge = good;
  huge[16] = 0x7F;  // width far beyond any picture of the game
  std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 8);
  Install({Entry(1, truncated), Entry(2, flipped), Entry(3, garbage), Entry(4, huge),
           Entry(5, headerOnly),
           ResourceEntry{ResourceType::Bitmap, 6, nullptr, nullptr, nullptr, 0},
           ResourceEntry{ResourceType::Wave, 7, nullptr, nullptr, good.data(), good.size()}});
  for (std::uint32_t id : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) EXPECT_EQ(Load(id), nullptr) << id;
  EXPECT_EQ(LoadBitmapW(nullptr, std::uintptr_t{1} << 40), nullptr);
  EXPECT_EQ(LiveObjectCount(), 0u);

  // Every single-byte corruption is survived.
  for (std::size_t i = 0; i < good.size(); ++i) {
    std::vector<std::uint8_t> bytes = good;
    bytes[i] ^= 0xFF;
    Install({Entry(9, bytes)});
    HBITMAP picture = Load(9);
    if (picture != nullptr) {
      EXPECT_TRUE(DeleteObject(picture));
    }
  }
  EXPECT_EQ(LiveObjectCount(), 0u);
}

}  // namespace
}  // namespace host::test
