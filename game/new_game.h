// The reset of the play state for a new game.
#pragma once

// Puts the play state into a new game of `gameVariables.gameMode` and
// seeds the random generator from the tick count. Leaves untouched the
// mode, the paint and splat colours, the cooling stock, the hot-pipe picks,
// the lanes, the tick countdowns, `boardAnimating`, the paint-pot,
// level-badge and full-redraw requests, `restoredGame`, the settings and
// the high-score tables; in HEAT the hot-pipe flags too, and outside PANIC
// the clock.
void ResetGameState();
