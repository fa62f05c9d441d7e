/*
 * Defines the single game state; `{}` keeps the member initialisers, so countdowns start full.
 */
#include "records/play_state.h"

PlayState play{};
