// Stands in for the menus' pictures while their art sources are absent.
#include "resources/art/picture.h"

namespace art {

std::span<const Picture> MenuPictures() { return {}; }

}  // namespace art
