/*
 * Defines the single shared record; every field starts at zero.
 */
#include "records/game_variables.h"

GameVariables gameVariables{};
