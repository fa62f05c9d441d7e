// Choosing a game mode from the main menu or the mode help's ok.
#pragma once

#include <cstdint>

#include "host/types.h"

// For a mode 1..5 (any other value does nothing). While help is enabled
// and not yet dismissed in this main-menu visit, opens the mode help for
// `mode` and repaints its 210-unit band. Otherwise selects the game screen,
// stores the mode, counts the game as played, requests the full redraw and
// repaints the whole window at once; that paint builds the game screen and
// runs the first tick.
void ChooseGameMode(host::HWND window, std::int32_t mode);
