// Sets the game screen's layout values for the layout mode.
#pragma once

#include "records/game_screen_layout.h"

// Writes the six values for the current `layoutMode`; any other mode
// leaves them as they are.
void SetGameScreenLayout();
