// Boards for the rule tests, written as six rows of six characters:
// '.' empty, 'R' red, 'Y' yellow, 'B' blue, 'G' green, 'P' purple,
// 'O' orange, 'K' black.
#pragma once

#include <cstdint>
#include <string_view>

#include "records/game_variables.h"

namespace game_test {

inline std::int32_t ColourOf(char c) {
  switch (c) {
    case 'R':
      return 1;
    case 'Y':
      return 2;
    case 'B':
      return 3;
    case 'G':
      return 4;
    case 'P':
      return 5;
    case 'O':
      return 6;
    case 'K':
      return 7;
    default:
      return 0;
  }
}

// rows: 36 characters, row 0 first.
inline void SetBoard(std::string_view rows) {
  for (std::int32_t i = 0; i < 36; ++i) {
    gameVariables.boardColours[i] =
        i < static_cast<std::int32_t>(rows.size()) ? ColourOf(rows[i]) : 0;
  }
}

}  // namespace game_test
