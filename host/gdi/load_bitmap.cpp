// Pictures from the resource table. A table picture holds its pixels as the
// drawing library holds them, so loading one borrows its pixels from the
// table (see Bitmap) instead of decoding or copying them.

#include <cstdint>
#include <limits>

#include "host/gdi/internal.h"
#include "host/resource.h"

namespace host {

namespace {

// Larger pictures than the drawing library creates are refused.
constexpr std::uint32_t kMaxSide = 16384;
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;

Bitmap* FromPicture(const ResourcePicture& picture) {
  if (picture.width == 0 || picture.height == 0 || picture.width > kMaxSide ||
      picture.height > kMaxSide || std::uint64_t{picture.width} * picture.height > kMaxPixels ||
      picture.pixels.size() != std::uint64_t{picture.width} * picture.height) {
    return nullptr;
  }
  return new Bitmap(static_cast<int>(picture.width), static_cast<int>(picture.height),
                    picture.pixels.data());
}

}  // namespace

HBITMAP LoadBitmapW(HINSTANCE, std::uintptr_t bitmapId) {
  if (bitmapId > std::numeric_limits<std::uint32_t>::max()) return nullptr;
  const ResourceEntry* entry =
      FindResource(ResourceType::Bitmap, static_cast<std::uint32_t>(bitmapId));
  if (entry == nullptr) return nullptr;
  Bitmap* bitmap = FromPicture(entry->picture);
  if (bitmap != nullptr) CountObjectCreated(ObjectKind::Bitmap);
  return bitmap;
}

}  // namespace host
