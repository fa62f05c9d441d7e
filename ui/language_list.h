// The settings screen's language field and its drop-down list.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "records/language_list.h"

// The seven names in English, indexed by `Language`.
extern const char16_t* const languageNames[7];

// Opens the list when the point (design units) lies on its closed field.
void OpenLanguageList(host::HWND window, std::int32_t x, std::int32_t y);

// Closes an open list (activation, size and setting changes).
void CloseLanguageList();
