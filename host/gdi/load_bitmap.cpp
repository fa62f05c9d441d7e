// Pictures from the resource table. A picture record is stored as the
// drawing library holds pixels, so loading one borrows its pixels from the
// table (see Bitmap) instead of decoding or copying them.

#include <cstdint>
#include <cstring>
#include <limits>

#include "host/gdi/internal.h"
#include "host/resource.h"

namespace host {

namespace {

// Larger pictures than the drawing library creates are refused.
constexpr std::uint32_t kMaxSide = 16384;
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;

Bitmap* FromRecord(const std::uint8_t* data, std::size_t size) {
  PictureHeader header;
  if (size < sizeof header) return nullptr;
  std::memcpy(&header, data, sizeof header);
  if (std::memcmp(header.magic, kPictureMagic, sizeof header.magic) != 0 || header.width == 0 ||
      header.height == 0 || header.width > kMaxSide || header.height > kMaxSide ||
      std::uint64_t{header.width} * header.height > kMaxPixels) {
    return nullptr;
  }
  const std::uint64_t count = std::uint64_t{header.width} * header.height;
  if (size - sizeof header != count * sizeof(std::uint32_t)) return nullptr;
  const int width = static_cast<int>(header.width);
  const int height = static_cast<int>(header.height);
  const std::uint8_t* bits = data + sizeof header;
  if (reinterpret_cast<std::uintptr_t>(bits) % alignof(std::uint32_t) == 0) {
    return new Bitmap(width, height, reinterpret_cast<const std::uint32_t*>(bits));
  }
  // A table not laid out as the generator lays it out is copied instead.
  auto* bitmap = new Bitmap(width, height);
  std::memcpy(bitmap->pixels.data(), bits, count * sizeof(std::uint32_t));
  return bitmap;
}

}  // namespace

HBITMAP LoadBitmapW(HINSTANCE, std::uintptr_t bitmapId) {
  if (bitmapId > std::numeric_limits<std::uint32_t>::max()) return nullptr;
  const ResourceEntry* entry =
      FindResource(ResourceType::Bitmap, static_cast<std::uint32_t>(bitmapId));
  if (entry == nullptr || entry->data == nullptr) return nullptr;
  Bitmap* bitmap = FromRecord(entry->data, entry->size);
  if (bitmap != nullptr) CountObjectCreated(ObjectKind::Bitmap);
  return bitmap;
}

}  // namespace host
