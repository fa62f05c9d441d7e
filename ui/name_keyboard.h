// The name keyboard's place on the screen.
#pragma once

// Sets `nameBoxX` / `nameBoxY` (design units) for the current layout mode
// and centring offsets: at the end of a game and whenever the screen size
// or a setting changes while the name entry is shown.
void PlaceNameKeyboard();
