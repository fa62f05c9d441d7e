// The game screen's section of the picture list, as the generator draws it.
#include "resources/art/game_art.h"
#include "resources/art/picture_list.h"

namespace art {

namespace {

constexpr ListRow kRows[] = {SWIRLY_GAME_SCREEN_PICTURES(SWIRLY_ART_PICTURE, SWIRLY_ART_PICTURES)};

}  // namespace

std::span<const Picture> GameScreenPictures() {
  static const PictureTable table(kRows);
  return table.pictures();
}

}  // namespace art
