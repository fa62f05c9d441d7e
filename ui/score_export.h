// The score-export panel and the code a player types in on the maker's web
// site to register a first place there.
//
// The code is offered only when the first place of the shown mode's table
// is above that mode's built-in first place. It is rebuilt on every paint
// from the table and the games-played counter.
#pragma once

#include <array>
#include <cstdint>

#include "host/types.h"

// One character exchange of the code: the positions of two characters,
// each counted from the start (fromEnd 0: index 0 is the first character)
// or from the end (fromEnd 1: index 0 is the last character).
struct CodePosition {
  std::uint8_t fromEnd;
  std::int32_t index;
};
struct CodeExchange {
  CodePosition first;
  CodePosition second;
};

// The code's fixed values, which the maker's web site checks: a 3-character
// tag per GameMode 1..5 (element 0 unused), the game's 2-character tag,
// the exchanges applied to the first part and then to the whole code.
inline constexpr std::array<const char16_t*, 6> scoreExportModeTags{u"",    u"A3E", u"B7D",
                                                                    u"C1F", u"D9C", u"E5B"};
inline constexpr const char16_t* scoreExportProductTag = u"2F";
inline constexpr std::array<CodeExchange, 3> scoreExportFirstExchanges{{
    {{0, 1}, {1, 1}},
    {{0, 4}, {0, 9}},
    {{1, 3}, {0, 6}},
}};
inline constexpr std::array<CodeExchange, 2> scoreExportFinalExchanges{{
    {{0, 0}, {1, 0}},
    {{0, 2}, {1, 4}},
}};

// Scores a first place must beat for the code, by GameMode 1..5 (points;
// the built-in first places; element 0 unused).
inline constexpr std::array<std::int32_t, 6> scoreExportThresholds{0, 8569, 7852, 7695, 3984, 2435};

// Builds the code for `score` (points) and `gameVariables.gamesPlayed`:
// the played count in decimal, "!", then modeTag + productTag + "!" + the
// score in 8 upper-case hexadecimal digits + the reduced score in decimal
// (its first two digits for scores 1000..999999), reordered by the
// exchanges. Returns a program-wide buffer, rewritten by every call; an
// exchange whose position falls outside the text is skipped.
const char16_t* BuildScoreExportCode(std::int32_t score, const char16_t* modeTag,
                                     const char16_t* productTag);
