/*
 * Defines the single shared game record, value-initialised at program start.
 */
#include "game/game_variables.h"

GameVariables gameVariables{};
