// The five high-score tables, one per game mode, best score first.
//
// `HiScoreEntry` and `HiScoreTable` are the exact bytes of the registry
// values "Prefs", "PrefsHard", "PrefsPanic", "PrefsHeat" and "PrefsChroma"
// (little-endian, no header). A name is at most 10 UTF-16 units ended by a
// 0 unit; units after the 0 may hold leftovers and are never read.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::int32_t HiScoreNameUnits = 12;
inline constexpr std::int32_t HiScoreNameMax = 10;  // characters (UTF-16 units)
inline constexpr std::int32_t HiScoreEntries = 5;

struct HiScoreEntry {
  char16_t name[HiScoreNameUnits];
  std::int32_t score;  // points
};

struct HiScoreTable {
  HiScoreEntry entries[HiScoreEntries];  // best first; equal scores: older above
  std::int32_t lastIndex;                // entry inserted last, 0..4
};

static_assert(sizeof(HiScoreEntry) == 28);
static_assert(offsetof(HiScoreEntry, name) == 0);
static_assert(offsetof(HiScoreEntry, score) == 24);
static_assert(sizeof(HiScoreTable) == 144);
static_assert(offsetof(HiScoreTable, entries) == 0);
static_assert(offsetof(HiScoreTable, lastIndex) == 140);

extern HiScoreTable hiScoresEasy;
extern HiScoreTable hiScoresHard;
extern HiScoreTable hiScoresPanic;
extern HiScoreTable hiScoresHeat;
extern HiScoreTable hiScoresChroma;

// The table's `lastIndex`, or the fifth entry's when it names no entry.
std::int32_t LastEntryIndex(const HiScoreTable& table);

// The table of a GameMode 1..5; nullptr for any other value.
HiScoreTable* HiScoreTableForMode(std::int32_t mode);

// Inserts (name cut to its first 10 units, score) into the mode's table
// below every entry of an equal or higher score, dropping the fifth entry,
// and sets `lastIndex`. Nothing changes when the score does not beat the
// fifth entry, when the mode is outside 1..5, or, with checkDuplicate, when
// the entry just above holds the same name and score. name may be nullptr
// (an empty name) and is read only up to its 0 unit or its 10th unit.
void InsertHiScore(const char16_t* name, std::int32_t score, bool checkDuplicate,
                   std::int32_t mode);

// Replaces the table of a GameMode 1..5 by its built-in entries; its
// `lastIndex` ends at 4. Any other mode: nothing changes.
void ResetHiScoreTable(std::int32_t mode);

// Replaces all five tables by the built-in entries; each `lastIndex` ends
// at 4.
void ResetHiScoreTables();
