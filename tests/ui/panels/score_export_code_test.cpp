// The score-export code, built from a first-place score and the games
// played: its parts before the exchanges, and one code written out.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "records/game_variables.h"
#include "ui/score_export.h"

namespace {

// Checks the score-export code by taking it apart again: the final exchanges are undone over the
// whole text, the count is split off at the first "!", and the first exchanges are undone over the
// rest. What remains must be the tags, a "!", the score in hex and its reduced decimal form. The
// other tests pin lengths, one literal code and the extreme values. Each test sets
// gameVariables.gamesPlayed before building, because the builder takes the count from there and
// not as an argument.
std::size_t Resolve(const CodePosition& p, std::size_t length) {
  // Index 0 from the end is the last character: 15 in a text of 16. Such a position depends on the
  // length, so an exchange must be undone on a text as long as the one it was made on.
  return p.fromEnd != 0 ? length - 1 - static_cast<std::size_t>(p.index)
                        : static_cast<std::size_t>(p.index);
}

// Exchanges are swaps, so applying them in reverse order undoes them.
template <class Exchanges>
std::u16string Undo(std::u16string text, const Exchanges& exchanges) {
  for (auto it = exchanges.rbegin(); it != exchanges.rend(); ++it) {
    std::swap(text[Resolve(it->first, text.size())], text[Resolve(it->second, text.size())]);
  }
  return text;
}

struct CodeCase {
  std::int32_t score;
  std::int32_t played;
  std::int32_t mode;
  const char16_t* hex;
  const char16_t* reduced;
  const char* reason;
};

TEST(ScoreExportCode, IsTheCountAndTheTaggedScoreReordered) {
  const CodeCase cases[] = {
      {8570, 12, 1, u"0000217A", u"85", "just above EASY's built-in first place"},
      {100000, 3, 2, u"000186A0", u"10", "six digits: divided by 10000"},
      {99999, 0, 3, u"0001869F", u"99", "five digits: divided by 1000"},
      {9999, 45, 4, u"0000270F", u"99", "four digits: divided by 100"},
      {1000, 7, 5, u"000003E8", u"10", "the smallest four-digit score"},
      {999, 1, 1, u"000003E7", u"9", "below 1000 the reduced part has one digit"},
      {1000000, 2147483647, 5, u"000F4240", u"1000000", "a million: the reduced part is whole"},
  };
  for (const CodeCase& c : cases) {
    gameVariables.gamesPlayed = c.played;
    const std::u16string code(BuildScoreExportCode(
        c.score, scoreExportModeTags[static_cast<std::size_t>(c.mode)], scoreExportProductTag));
    const std::u16string whole = Undo(code, scoreExportFinalExchanges);
    // The count holds no "!", so the first one ends it, but only once the final exchanges are
    // undone: they can move that mark.
    const std::size_t bang = whole.find(u'!');
    ASSERT_NE(bang, std::u16string::npos) << c.reason;
    const std::u16string count = whole.substr(0, bang);
    const std::string played = std::to_string(c.played);
    EXPECT_EQ(count, std::u16string(played.begin(), played.end())) << c.reason;
    const std::u16string first = Undo(whole.substr(bang + 1), scoreExportFirstExchanges);
    const std::u16string expected = std::u16string(scoreExportModeTags[c.mode]) +
                                    scoreExportProductTag + u"!" + c.hex + c.reduced;
    EXPECT_EQ(first, expected) << c.reason;
    EXPECT_NE(code, count + u"!" + expected) << c.reason << ": the exchanges reorder the code";
  }
}

// 999999 is reduced to 99, giving 5 + 1 + 8 + 2 characters; 1000000 keeps its seven digits, giving
// 21. The extra 2 is "5!".
TEST(ScoreExportCode, FirstPartIsSixteenCharactersUpToAMillionThenTwentyOne) {
  gameVariables.gamesPlayed = 5;
  EXPECT_EQ(std::u16string(BuildScoreExportCode(8570, u"A3E", u"2F")).size(), 2u + 16u);
  EXPECT_EQ(std::u16string(BuildScoreExportCode(999999, u"A3E", u"2F")).size(), 2u + 16u);
  EXPECT_EQ(std::u16string(BuildScoreExportCode(1000000, u"A3E", u"2F")).size(), 2u + 21u);
}

TEST(ScoreExportCode, OneCodeWrittenOut) {
  // EASY, 8570 points, 12 games: "A3E2F!0000217A85" exchanged to
  // "A8E20!700F210A35", then "12!" before it and the final exchanges.
  gameVariables.gamesPlayed = 12;
  // The final exchanges turn "12!A8E20!700F210A35" into this by swapping its first and last
  // characters and positions 2 and 14.
  EXPECT_EQ(
      std::u16string(BuildScoreExportCode(8570, scoreExportModeTags[1], scoreExportProductTag)),
      u"521A8E20!700F2!0A31");
}

TEST(ScoreExportCode, StoredExtremesStayInsideTheBuffer) {
  gameVariables.gamesPlayed = -2147483647 - 1;
  const std::u16string code(BuildScoreExportCode(-2147483647 - 1, u"TOOLONG", u"LONGER"));
  // The count takes 11 characters with its sign; 9 is the length of -21474836, the score divided
  // by 100.
  EXPECT_EQ(code.size(), 11u + 1u + 3u + 2u + 1u + 8u + 9u) << "tags are cut to their widths";
}

}  // namespace
