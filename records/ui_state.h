// State of the menus, panels and the name keyboard that the game rules set
// when a game starts or ends.
#pragma once

#include <cstdint>

// The mode (GameMode 1..5) whose table the high-score screen shows and
// into which the name entry inserts.
extern std::int32_t shownScoreMode;

// The name keyboard: the name being typed (UTF-16, 12 units, ended by a 0
// unit) and its length in units, the panel's top-left corner (design
// units), the one-shot capital letter, and the key cursor.
extern char16_t nameBuffer[12];
extern std::int32_t nameLength;
extern std::int32_t nameBoxX;
extern std::int32_t nameBoxY;
extern std::int32_t shiftOn;
// On the main menu a MenuItem (0 none), on the board a CellIndex
// (NoBoardCursor none).
extern std::int32_t keyCursor;
inline constexpr std::int32_t NoBoardCursor = 500;

// The settings screen's OK button is held down; cleared on every screen
// change.
extern std::int32_t okPressed;

// The mode help: the mode whose slides are shown, the current slide, the
// help was dismissed during this main-menu visit, its ok button held down.
extern std::int32_t helpMode;
extern std::int32_t helpPage;
extern std::int32_t helpShown;
extern std::int32_t helpOkPressed;

// The open overlay panel's height (design units) and its one-shot stage.
extern std::int32_t overlayHeight;
extern std::int32_t overlayStep;
