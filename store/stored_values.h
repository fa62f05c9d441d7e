// The persistent store: settings, the five high-score tables and a game
// left with "Save and Exit?", kept as six raw REG_BINARY values under one
// registry key, always read and written in the same order.
#pragma once

#include <cstdint>

// The load at start-up: reads the six values, applies the first-run
// defaults or resumes a saved game, and chooses the first screen. Only a
// value that reads whole is used: the settings record at its exact size, a
// high-score table at its size or longer (its first bytes). A table that
// does not read takes its built-in entries; one that reads whole is kept,
// also on a first run (no settings record, a damaged one, or one never set
// up), which gives the first-run settings. Values that are out of their
// ranges are not trusted: a saved game with any such value (a negative
// score among them) is not resumed, and such a setting takes its default.
// A key that cannot be opened shows "Cannot read values" and sets
// `lastLoadFailed`.
void LoadStoredValues();

// Writes the six values. When the load could not read them, the key cannot
// be opened or any write fails, shows the store-failure box in the current
// language and sets `lastStoreFailed`.
void SaveRegistryValues();

// 1 when the last SaveRegistryValues did not store the values; the
// program then ends with result 1.
extern std::uint8_t lastStoreFailed;
// 1 when the last LoadStoredValues could not open the key.
extern std::uint8_t lastLoadFailed;
