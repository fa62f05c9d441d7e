/*
 * Lays every picture of one set out in rows on a single PNG, each with a caption giving its slot
 * and pixel size. WriteSheet renders all pictures first, measures their captions, assigns
 * positions, and only then creates the sheet, because its height depends on where the last row
 * ends. Pixels are copied straight into surface memory and captions are drawn afterwards through
 * Cairo.
 */
#include "resources/generator/contact_sheet.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/art/picture.h"
#include "resources/generator/render.h"

namespace resgen {

namespace {

constexpr int kGap = 8;           // pixels between tiles
constexpr int kLabelHeight = 14;  // pixels under each picture for its caption

void SelectCaptionFont(cairo_t* cr) {
  cairo_select_font_face(cr, "DejaVu Sans Condensed", CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 8);
}

struct Tile {
  const art::Picture* picture;
  Image image;
  std::string caption;
  int x, y;
};

bool WriteSheet(const std::string& path, bool doubled, int sheetWidth) {
  std::vector<Tile> tiles;
  for (auto list : {art::GameScreenPictures(), art::MenuPictures()}) {
    for (const art::Picture& picture : list) {
      // A zero identifier means the set lacks this picture, as for the 320 x 320 menu page in the
      // double set.
      if ((doubled ? picture.doubleId : picture.normalId) == 0) continue;
      Image image = RenderPicture(picture, doubled);
      char caption[160];
      std::snprintf(caption, sizeof caption, "%s %dx%d", picture.slot, image.width, image.height);
      tiles.push_back({&picture, std::move(image), caption, 0, 0});
    }
  }
  // Captions are measured on a scratch surface to size the tiles.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t* measure = cairo_create(scratch);
  SelectCaptionFont(measure);
  std::vector<int> widths;
  for (const Tile& tile : tiles) {
    cairo_text_extents_t ext;
    cairo_text_extents(measure, tile.caption.c_str(), &ext);
    // A caption wider than its picture sets the tile's width, so neighbouring captions don't run
    // together.
    widths.push_back(std::max(tile.image.width, static_cast<int>(ext.x_advance) + 2));
  }
  cairo_destroy(measure);
  cairo_surface_destroy(scratch);
  int x = kGap;
  int y = kGap;
  int rowHeight = 0;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    Tile& tile = tiles[i];
    const int width = widths[i];
    // Wraps when the tile and its right gap don't fit: at x 1300, a width of 100 needs 1408 of
    // 1400 pixels. The second test stops an over-wide first tile from leaving an empty row.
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
  // Cairo requires a flush before its pixels are touched directly, and cairo_surface_mark_dirty
  // before it draws on them again.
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
        // An exact match is enough, since RenderPicture writes the key itself for transparent
        // pixels and keeps drawn ones at a distance from it.
        if (picture.keyed && p[0] == picture.key.r && p[1] == picture.key.g &&
            p[2] == picture.key.b) {
          // Squares of 4 x 4 pixels: px 3, py 0 is light, px 4, py 0 dark.
          colour = ((px / 4 + py / 4) % 2 == 0) ? 0x9A9A9Au : 0x6E6E6Eu;
        }
        row[tile.x + px] = colour;
      }
    }
  }
  cairo_surface_mark_dirty(surface);
  SelectCaptionFont(cr);
  cairo_set_source_rgb(cr, 0.92, 0.92, 0.85);
  for (const Tile& tile : tiles) {
    // The text baseline lies 10 pixels below the picture, inside the kLabelHeight strip.
    cairo_move_to(cr, tile.x, tile.y + tile.image.height + 10);
    cairo_show_text(cr, tile.caption.c_str());
  }
  cairo_destroy(cr);
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!written) std::fprintf(stderr, "swirly_resgen: cannot write %s\n", path.c_str());
  return written;
}

}  // namespace

bool WriteContactSheets(const std::string& dir) {
  // If the normal sheet fails, the double one is not attempted.
  return WriteSheet(dir + "/contact-normal.png", false, 1400) &&
         WriteSheet(dir + "/contact-double.png", true, 2200);
}

}  // namespace resgen
