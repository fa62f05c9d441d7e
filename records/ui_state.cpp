/*
 * Defines the menu, name-keyboard and help state shared across screens.
 */
#include "records/ui_state.h"

std::int32_t shownScoreMode = 1;
char16_t nameBuffer[12] = {};
std::int32_t nameLength = 0;
std::int32_t nameBoxX = 0;
std::int32_t nameBoxY = 0;
std::int32_t shiftOn = 0;
// 0 means none only on the main menu; on the board it is the top-left cell, so none there is
// NoBoardCursor.
std::int32_t keyCursor = 0;
std::int32_t okPressed = 0;
std::int32_t helpMode = 0;
std::int32_t helpPage = 0;
std::int32_t helpShown = 0;
std::int32_t helpOkPressed = 0;
std::int32_t overlayHeight = 0;
std::int32_t overlayStep = 0;
