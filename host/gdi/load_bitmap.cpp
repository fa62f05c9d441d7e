// Pictures from the resource table: PNG bytes decoded with libpng's
// simplified reader, which reports damaged input as an error instead of
// aborting. Alpha is dropped; colours stay exactly as stored.

#include <png.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "host/gdi/internal.h"
#include "host/resource.h"

namespace host {

namespace {

// Larger pictures than the drawing library creates are refused.
constexpr png_uint_32 kMaxSide = 16384;
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;

Bitmap* Decode(const std::uint8_t* data, std::size_t size) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, data, size) == 0) {
    png_image_free(&image);
    return nullptr;
  }
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide ||
      std::uint64_t{image.width} * image.height > kMaxPixels) {
    png_image_free(&image);
    return nullptr;
  }
  // Bytes in the order that reads as 0xAARRGGBB in one native word.
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  auto* bitmap = new Bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (png_image_finish_read(&image, nullptr, bitmap->pixels.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    delete bitmap;
    return nullptr;
  }
  for (std::uint32_t& p : bitmap->pixels) p &= 0x00FFFFFF;
  return bitmap;
}

}  // namespace

HBITMAP LoadBitmapW(HINSTANCE, std::uintptr_t bitmapId) {
  if (bitmapId > std::numeric_limits<std::uint32_t>::max()) return nullptr;
  const ResourceEntry* entry =
      FindResource(ResourceType::Bitmap, static_cast<std::uint32_t>(bitmapId));
  if (entry == nullptr || entry->data == nullptr || entry->size == 0) return nullptr;
  Bitmap* bitmap = Decode(entry->data, entry->size);
  if (bitmap != nullptr) CountObjectCreated(ObjectKind::Bitmap);
  return bitmap;
}

}  // namespace host
