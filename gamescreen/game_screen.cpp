#include "gamescreen/game_screen.h"

std::int32_t chromeRepaintRequest = 0;

// TODO(#6): the board, pipes, widgets and frame order of the game screen.
void PaintGameScreen(host::HWND, host::HDC) {}
