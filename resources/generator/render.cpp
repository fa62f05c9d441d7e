/*
 * Rasterises a picture's draw routine with cairo on a transparent surface, then flattens the
 * result to opaque RGB. RenderPicture applies the key and matte rule pixel by pixel, calling on
 * Distance and ClearKey for keyed pictures, and EncodePicture packs its Image into 32-bit words.
 * EncodePngWithAlpha is a separate path that skips the flattening, so alpha survives into the PNG.
 */
#include "resources/generator/render.h"

#include <algorithm>
#include <cstdlib>

namespace resgen {

namespace {

// Below this opacity (0..255) a pixel counts as not drawn.
constexpr int kDrawnAlpha = 8;

// Largest difference over the three channels, so one channel that differs enough makes a colour
// distinct from the key.
int Distance(const std::uint8_t* p, art::Rgb key) {
  return std::max({std::abs(p[0] - key.r), std::abs(p[1] - key.g), std::abs(p[2] - key.b)});
}

// Moves a pixel that is too near the key towards a colour far from it.
void ClearKey(std::uint8_t* p, art::Rgb key, art::Rgb matte) {
  art::Rgb away = matte;
  const std::uint8_t matteBytes[3] = {matte.r, matte.g, matte.b};
  // A matte this near the key is no use as a target, so the opposite extreme of each channel
  // replaces it, at least 128 away from the key.
  if (Distance(matteBytes, key) < 2 * kKeyClearance) {
    away = {static_cast<std::uint8_t>(key.r < 128 ? 255 : 0),
            static_cast<std::uint8_t>(key.g < 128 ? 255 : 0),
            static_cast<std::uint8_t>(key.b < 128 ? 255 : 0)};
  }
  const std::uint8_t start[3] = {p[0], p[1], p[2]};
  const std::uint8_t target[3] = {away.r, away.g, away.b};
  // Each step blends afresh from the start colour, so rounding doesn't build up, and step 64 lands
  // exactly on the target. For a black key, black pixel and white target, step 6 gives 23 and step
  // 7 gives 27, which ends the loop.
  for (int step = 1; step <= 64 && Distance(p, key) < kKeyClearance; ++step) {
    for (int c = 0; c < 3; ++c) {
      p[c] = static_cast<std::uint8_t>(start[c] + (target[c] - start[c]) * step / 64);
    }
  }
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool IsShared(const art::Picture& picture) { return picture.normalId == picture.doubleId; }

Image RenderPicture(const art::Picture& picture, bool doubled) {
  const double scale = doubled && !IsShared(picture) ? 2.0 : 1.0;
  Image image;
  image.width = static_cast<int>(picture.width * scale);
  image.height = static_cast<int>(picture.height * scale);
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_t* cr = cairo_create(surface);
  picture.draw(cr, scale, picture.variant);
  cairo_destroy(cr);
  // Pending drawing must reach memory before the pixels are read directly.
  cairo_surface_flush(surface);

  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
  for (int y = 0; y < image.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t argb = row[x];
      const int a = static_cast<int>(argb >> 24);
      std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
      // Tested before blending, so these pixels get the exact key value.
      if (picture.keyed && a < kDrawnAlpha) {
        p[0] = picture.key.r;
        p[1] = picture.key.g;
        p[2] = picture.key.b;
        continue;
      }
      // Premultiplied source over the opaque matte.
      const int inverse = 255 - a;
      // Adding 127 rounds the division to nearest. With alpha 128, premultiplied red 128 and matte
      // red 255, the sum is 128 + 127 = 255.
      p[0] = static_cast<std::uint8_t>(((argb >> 16) & 0xFF) +
                                       (picture.matte.r * inverse + 127) / 255);
      p[1] =
          static_cast<std::uint8_t>(((argb >> 8) & 0xFF) + (picture.matte.g * inverse + 127) / 255);
      p[2] = static_cast<std::uint8_t>((argb & 0xFF) + (picture.matte.b * inverse + 127) / 255);
      if (picture.keyed && Distance(p, picture.key) < kKeyClearance) {
        ClearKey(p, picture.key, picture.matte);
      }
    }
  }
  cairo_surface_destroy(surface);
  return image;
}

// Packs each pixel as 0x00RRGGBB: 255, 128, 0 becomes 0x00FF8000.
std::vector<std::uint32_t> EncodePicture(const Image& image) {
  const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
  std::vector<std::uint32_t> pixels(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = &image.rgb[i * 3];
    pixels[i] = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | std::uint32_t{p[2]};
  }
  return pixels;
}

std::vector<std::uint8_t> EncodePngWithAlpha(int size, void (*draw)(cairo_t*, double)) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  // The routine receives the edge length in pixels here, not a scale factor of 1 or 2.
  draw(cr, size);
  cairo_destroy(cr);
  std::vector<std::uint8_t> png;
  cairo_surface_write_to_png_stream(surface, AppendBytes, &png);
  cairo_surface_destroy(surface);
  return png;
}

}  // namespace resgen
