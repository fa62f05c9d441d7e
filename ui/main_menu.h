// The main menu: the hub picture of the current layout with its margins
// and the key-focus dot. Its painter is declared in ui/painters.h.
//
// The first paint after the menu was entered (`screenInitialised` 0) ends
// whatever game was in progress: it resets the play state with no mode,
// applies the speed and ball-style settings and reloads the texts of the
// stored language, so that settings changed elsewhere take effect here.
// Every paint stores the menu's page shift (design units) in
// `screenShiftX` / `screenShiftY`, which the hot areas and the focus dot's
// rectangles are measured from.
#pragma once

#include "ui/painters.h"
