// The art table read from the picture list (resources/pictures.h): each
// section's rows become its art::Picture entries, in the rows' order.
//
//   constexpr ListRow kRows[] = {
//       SWIRLY_GAME_SCREEN_PICTURES(SWIRLY_ART_PICTURE, SWIRLY_ART_PICTURES)};
//
// expanded inside namespace art, where the rows' routines and colours are.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "resources/art/picture.h"
#include "resources/pictures.h"

namespace art {

// Where a picture sits in its slot array: rank 0 for a single slot.
struct SlotIndex {
  std::array<int, 3> at;
  int rank;
};
template <class... Index>
constexpr SlotIndex At(Index... index) {
  return {{static_cast<int>(index)...}, static_cast<int>(sizeof...(index))};
}

// Picture i of a row.
struct ListedPicture {
  SlotIndex index;
  resid::BitmapIds ids;
  int width;  // design units
  int height;
  Look look;
  void (*draw)(cairo_t* cr, double scale, int variant);
  int variant;
};

struct ListRow {
  const char* slot;
  std::size_t count;
  ListedPicture (*picture)(int i);
};

#define SWIRLY_ART_PICTURE(slot, normal, doubled, width, height, look, draw, variant)            \
  art::ListRow{#slot, 1, [](int) {                                                               \
                 return art::ListedPicture{{}, resid::slot, width, height, look, draw, variant}; \
               }},
#define SWIRLY_ART_PICTURES(slot, dims, at, ids, width, height, look, draw, variant)        \
  art::ListRow{                                                                             \
      #slot, resid::slot.size(), [](int i) {                                                \
        return art::ListedPicture{                                                          \
            art::At(SWIRLY_UNWRAP at), resid::slot[i], width, height, look, draw, variant}; \
      }},

// The pictures of the rows. A row keyed by set gives each slot a picture per
// set: the normal ones in the row's place, the double ones after them.
class PictureTable {
 public:
  explicit PictureTable(std::span<const ListRow> rows) {
    for (const ListRow& row : rows) {
      for (const bool doublePass : {false, true}) {
        for (std::size_t i = 0; i < row.count; ++i) {
          const ListedPicture p = row.picture(static_cast<int>(i));
          const bool bySet = !(p.look.key == p.look.doubleKey);
          if (doublePass && !bySet) continue;
          std::string name = row.slot;
          for (int k = 0; k < p.index.rank; ++k) {
            name += "[" + std::to_string(p.index.at[static_cast<std::size_t>(k)]) + "]";
          }
          names_.push_back(std::move(name));
          Picture picture{names_.back().c_str(),
                          p.ids.normal,
                          p.ids.doubled,
                          p.width,
                          p.height,
                          p.look.keyed,
                          doublePass ? p.look.doubleKey : p.look.key,
                          p.look.matte,
                          p.draw,
                          p.variant};
          if (bySet) (doublePass ? picture.normalId : picture.doubleId) = 0;
          pictures_.push_back(picture);
        }
      }
    }
  }
  std::span<const Picture> pictures() const { return pictures_; }

 private:
  std::deque<std::string> names_;  // stable storage for the slot names
  std::vector<Picture> pictures_;
};

}  // namespace art
