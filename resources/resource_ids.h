// Numeric identifiers of the program's resources. The art generator and
// the program's bitmap bank and sound table read these one definition.
//
// Bitmaps come in two sets: the normal set for the normal-size layouts and
// the double set for the double-size ones. A picture shared by both sets has
// the same identifier in both; a slot the double set does not fill has
// doubled 0.
#pragma once

#include <cstdint>

namespace resid {

struct BitmapIds {
  std::uint32_t normal;
  std::uint32_t doubled;  // 0: the double set has no picture for this slot
};

}  // namespace resid

#include "resources/ids/game_screen_ids.h"  // IWYU pragma: export
#include "resources/ids/menu_ids.h"         // IWYU pragma: export
#include "resources/ids/program_ids.h"      // IWYU pragma: export
