/*
 * Keeps five ranked tables in memory and fills them with built-in entries on a reset. Resets and
 * new results go through the same insertion, which finds the rank from the bottom up, shifts the
 * lower entries down and records the new position. Modes outside 1..5 find no table, and the calls
 * then do nothing.
 */
#include "game/hi_scores.h"

#include <algorithm>

HiScoreTable hiScoresEasy{};
HiScoreTable hiScoresHard{};
HiScoreTable hiScoresPanic{};
HiScoreTable hiScoresHeat{};
HiScoreTable hiScoresChroma{};

namespace {

struct BuiltInEntry {
  const char16_t* name;
  std::int32_t score;
};

// By mode 1..5, best first.
constexpr BuiltInEntry kBuiltIn[5][HiScoreEntries] = {
    {{u"Marla", 8569}, {u"Toby", 6853}, {u"Quentin", 5896}, {u"Ines", 3596}, {u"Baxter", 2685}},
    {{u"Rowena", 7852}, {u"Dov", 5695}, {u"Elsbeth", 4156}, {u"Kip", 2856}, {u"Lucia", 1365}},
    {{u"Fenwick", 7695}, {u"Ada", 6896}, {u"Ramon", 5487}, {u"Yusuf", 4586}, {u"Greta", 3654}},
    {{u"Odile", 3984}, {u"Hamish", 3526}, {u"Priya", 2963}, {u"Sven", 2045}, {u"Nell", 1023}},
    {{u"Cosimo", 2435}, {u"Wren", 2036}, {u"Tamsin", 1985}, {u"Jago", 1654}, {u"Mireille", 1023}},
};

// Indexed by mode - 1 like the rows of kBuiltIn, so both must keep the same mode order.
HiScoreTable* const kTables[5] = {&hiScoresEasy, &hiScoresHard, &hiScoresPanic, &hiScoresHeat,
                                  &hiScoresChroma};

// Stops at the first 0 unit, so leftovers behind it cannot make equal names differ.
bool SameName(const char16_t* a, const char16_t* b) {
  for (std::int32_t i = 0; i < HiScoreNameUnits; ++i) {
    if (a[i] != b[i]) return false;
    if (a[i] == u'\0') return true;
  }
  return true;
}

}  // namespace

std::int32_t LastEntryIndex(const HiScoreTable& table) {
  return table.lastIndex >= 0 && table.lastIndex < HiScoreEntries ? table.lastIndex
                                                                  : HiScoreEntries - 1;
}

HiScoreTable* HiScoreTableForMode(std::int32_t mode) {
  if (mode < 1 || mode > 5) return nullptr;
  return kTables[mode - 1];
}

void InsertHiScore(const char16_t* name, std::int32_t score, bool checkDuplicate,
                   std::int32_t mode) {
  HiScoreTable* table = HiScoreTableForMode(mode);
  if (table == nullptr) return;

  // Twelve zeroed units with at most ten filled leave the name ended by a 0.
  char16_t cut[HiScoreNameUnits] = {};
  for (std::int32_t i = 0; name != nullptr && i < HiScoreNameMax && name[i] != u'\0'; ++i) {
    cut[i] = name[i];
  }

  // The strict comparison puts a tie below the older entry. In the built-in EASY table a score of
  // 5896 passes 2685 and 3596 and stops at index 3.
  std::int32_t e = HiScoreEntries;
  while (e > 0 && score > table->entries[e - 1].score) --e;
  if (e == HiScoreEntries) return;
  if (checkDuplicate && e > 0 && table->entries[e - 1].score == score &&
      SameName(cut, table->entries[e - 1].name)) {
    return;
  }

  // Copies from the end because the ranges overlap. For index 3 the fourth entry overwrites the
  // fifth; for index 4 nothing moves and the fifth is simply replaced.
  std::copy_backward(table->entries + e, table->entries + HiScoreEntries - 1,
                     table->entries + HiScoreEntries);
  HiScoreEntry& entry = table->entries[e];
  entry.score = score;
  std::copy(cut, cut + HiScoreNameUnits, entry.name);
  table->lastIndex = e;
}

void ResetHiScoreTable(std::int32_t mode) {
  HiScoreTable* table = HiScoreTableForMode(mode);
  if (table == nullptr) return;
  // Zeroing comes first, or old scores could outrank the built-in ones and stay. Each built-in
  // score then beats the zeros left and, being listed best first, lands at the next index from 0
  // to 4.
  for (HiScoreEntry& entry : table->entries) {
    entry.name[0] = u'\0';
    entry.score = 0;
  }
  for (const BuiltInEntry& builtIn : kBuiltIn[mode - 1]) {
    InsertHiScore(builtIn.name, builtIn.score, true, mode);
  }
}

void ResetHiScoreTables() {
  for (std::int32_t mode = 1; mode <= 5; ++mode) ResetHiScoreTable(mode);
}
