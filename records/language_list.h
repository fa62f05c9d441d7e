// The state of the settings screen's language field and its drop-down
// list; the picture bank resets it whenever the pictures load.
#pragma once

#include <cstdint>

struct LanguageList {
  std::uint8_t created;    // the settings screen has drawn the field since the pictures loaded
  std::uint8_t open;       // the list is shown; then `modal` is LanguageList
  std::int32_t itemCount;  // rows: 7
  std::int32_t anchorX;    // top-left of the field's arrow, design units
  std::int32_t anchorY;
  std::int32_t listX;  // top-left of the open list, design units
  std::int32_t listY;
  std::int32_t listHeight;  // itemCount x 20
  std::int32_t textWidth;   // width of the field's text and of the list: 84 once created
  std::int32_t selected;    // `Language` shown in the field
};

extern LanguageList languageList;
