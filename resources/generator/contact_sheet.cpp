#include "resources/generator/contact_sheet.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "resources/art/picture.h"
#include "resources/generator/render.h"

namespace resgen {

namespace {

constexpr int kGap = 8;           // pixels between tiles
constexpr int kLabelHeight = 14;  // pixels under each picture for its caption

struct Tile {
  const art::Picture* picture;
  Image image;
  int x, y;
};

bool WriteSheet(const std::string& path, bool doubled, int sheetWidth) {
  std::vector<Tile> tiles;
  for (auto list : {art::GameScreenPictures(), art::MenuPictures()}) {
    for (const art::Picture& picture : list) {
      if ((doubled ? picture.doubleId : picture.normalId) == 0) continue;
      tiles.push_back({&picture, RenderPicture(picture, doubled), 0, 0});
    }
  }
  int x = kGap;
  int y = kGap;
  int rowHeight = 0;
  for (Tile& tile : tiles) {
    const int width = std::max(tile.image.width, 90);
    if (x + width + kGap > sheetWidth && x > kGap) {
      x = kGap;
      y += rowHeight + kLabelHeight + kGap;
      rowHeight = 0;
    }
    tile.x = x;
    tile.y = y;
    x += width + kGap;
    rowHeight = std::max(rowHeight, tile.image.height);
  }
  const int height = y + rowHeight + kLabelHeight + kGap;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheetWidth, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
  cairo_paint(cr);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (const Tile& tile : tiles) {
    const art::Picture& picture = *tile.picture;
    for (int py = 0; py < tile.image.height; ++py) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + (tile.y + py) * stride);
      for (int px = 0; px < tile.image.width; ++px) {
        const std::uint8_t* p =
            &tile.image.rgb[(static_cast<std::size_t>(py) * tile.image.width + px) * 3];
        std::uint32_t colour = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        if (picture.keyed && p[0] == picture.key.r && p[1] == picture.key.g &&
            p[2] == picture.key.b) {
          colour = ((px / 4 + py / 4) % 2 == 0) ? 0x9A9A9Au : 0x6E6E6Eu;
        }
        row[tile.x + px] = colour;
      }
    }
  }
  cairo_surface_mark_dirty(surface);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 9);
  cairo_set_source_rgb(cr, 0.92, 0.92, 0.85);
  for (const Tile& tile : tiles) {
    char caption[160];
    std::snprintf(caption, sizeof caption, "%s %dx%d", tile.picture->slot, tile.image.width,
                  tile.image.height);
    cairo_move_to(cr, tile.x, tile.y + tile.image.height + 10);
    cairo_show_text(cr, caption);
  }
  cairo_destroy(cr);
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!written) std::fprintf(stderr, "swirly_resgen: cannot write %s\n", path.c_str());
  return written;
}

}  // namespace

bool WriteContactSheets(const std::string& dir) {
  return WriteSheet(dir + "/contact-normal.png", false, 1400) &&
         WriteSheet(dir + "/contact-double.png", true, 2200);
}

}  // namespace resgen
