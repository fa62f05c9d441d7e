// The persistent store: settings, the five high-score tables and a game
// left with "Save and Exit?", kept as six raw REG_BINARY values under one
// registry key, always read and written in the same order.
#pragma once

// The load at start-up: reads the six values, applies the first-run
// defaults or resumes a saved game, and chooses the first screen. Values
// that are out of their ranges are not trusted: a saved game with any such
// value is not resumed, and such a setting takes its default.
void LoadStoredValues();

// Writes the six values. A key that cannot be opened shows "Cannot read
// values" and writes nothing.
void SaveRegistryValues();
