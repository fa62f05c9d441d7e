// What the rules ask of the menus above them. The rules only declare it
// here; ui/ implements it, so the rules never include a menu's header.
#pragma once

// The tick's switch to the name entry: sets `nameBoxX` / `nameBoxY` (design
// units) for the current layout mode and centring offsets. The shell calls
// it too whenever the screen size or a setting changes while the name entry
// is shown. (ui/name_keyboard.cpp)
void PlaceNameKeyboard();
