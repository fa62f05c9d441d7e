// The high-score tables: insertion order, the duplicate test, the built-in
// entries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/hi_scores.h"
#include "records/play_state.h"
#include "tests/game/stand_ins.h"

namespace {

// Checks the five global high-score tables through ResetHiScoreTables, InsertHiScore and
// HiScoreTableForMode. A score goes in below the entries that are equal or higher, the lower ones
// move down a place, the fifth drops out and lastIndex records the place taken. The third argument
// of InsertHiScore switches on the duplicate test against the entry just above that place. Names
// are compared as strings made by this helper, which reads up to the terminating zero, while tests
// for an unchanged table compare its raw bytes.
std::u16string Name(const HiScoreEntry& entry) { return std::u16string(entry.name); }

// The tables outlive a test, so each one starts from the built-in entries. Tests that insert
// several times under different conditions call SetUp in between.
class HiScoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_test::ResetWorld();
    ResetHiScoreTables();
  }
};

TEST_F(HiScoreTest, BuiltInTablesHoldTheBuiltInScoresInOrder) {
  // One row for each mode, so mode 1 is row 0; scores fall from left to right.
  const int expected[5][5] = {{8569, 6853, 5896, 3596, 2685},
                              {7852, 5695, 4156, 2856, 1365},
                              {7695, 6896, 5487, 4586, 3654},
                              {3984, 3526, 2963, 2045, 1023},
                              {2435, 2036, 1985, 1654, 1023}};
  for (int mode = 1; mode <= 5; ++mode) {
    const HiScoreTable& table = *HiScoreTableForMode(mode);
    EXPECT_EQ(table.lastIndex, 4) << "mode " << mode;
    for (int e = 0; e < 5; ++e) {
      EXPECT_EQ(table.entries[e].score, expected[mode - 1][e]) << "mode " << mode;
      const std::u16string name = Name(table.entries[e]);
      EXPECT_FALSE(name.empty());
      EXPECT_LE(name.size(), 10u);
    }
  }
}

TEST_F(HiScoreTest, EqualScoreGoesBelowTheOlderEntry) {
  // Copies are needed because the insertion overwrites these places. Entry 1 also has 6853 and
  // keeps its place, the newcomer takes index 2, and the old entries 2 and 3 move to 3 and 4.
  const HiScoreEntry old2 = hiScoresEasy.entries[2];
  const HiScoreEntry old3 = hiScoresEasy.entries[3];
  const std::u16string holder = Name(hiScoresEasy.entries[1]);
  InsertHiScore(u"Newcomer", 6853, true, GameEasy);
  EXPECT_EQ(Name(hiScoresEasy.entries[1]), holder);
  EXPECT_EQ(Name(hiScoresEasy.entries[2]), u"Newcomer");
  EXPECT_EQ(hiScoresEasy.entries[2].score, 6853);
  EXPECT_EQ(Name(hiScoresEasy.entries[3]), Name(old2));
  EXPECT_EQ(Name(hiScoresEasy.entries[4]), Name(old3)) << "2685 dropped out";
  EXPECT_EQ(hiScoresEasy.entries[4].score, 3596);
  EXPECT_EQ(hiScoresEasy.lastIndex, 2);
}

TEST_F(HiScoreTest, InsertionsThatChangeNothing) {
  struct Case {
    const char* reason;
    const char16_t* name;
    int score;
  };
  const Case cases[] = {
      {"equal to the fifth entry does not reach the table", u"Someone", 2685},
      {"below the table", u"Someone", 5},
      {"same name and score as the entry just above", nullptr, 6853},
  };
  for (const Case& c : cases) {
    SetUp();
    // A reset leaves 4 here, so 3 is a value that neither a reset nor an insertion at another
    // place would leave, and the byte comparison then covers lastIndex as well.
    hiScoresEasy.lastIndex = 3;
    const HiScoreTable before = hiScoresEasy;
    const std::u16string holder = Name(hiScoresEasy.entries[1]);
    // A null name in the case stands for the holder of entry 1, whose score is also 6853, so only
    // this case meets the duplicate test.
    InsertHiScore(c.name != nullptr ? c.name : holder.c_str(), c.score, true, GameEasy);
    EXPECT_EQ(std::memcmp(&before, &hiScoresEasy, sizeof before), 0) << c.reason;
  }
}

TEST_F(HiScoreTest, DuplicateTestNeedsNameAndScoreOfTheEntryJustAbove) {
  const std::u16string holder = Name(hiScoresEasy.entries[1]);
  InsertHiScore(holder.c_str(), 6853, false, GameEasy);
  EXPECT_EQ(Name(hiScoresEasy.entries[2]), holder) << "without the test a copy goes in";

  SetUp();
  // 6000 lies between 6853 and 5896 and so goes to index 2, right below the same name with another
  // score.
  InsertHiScore(holder.c_str(), 6000, true, GameEasy);
  EXPECT_EQ(hiScoresEasy.entries[2].score, 6000) << "same name, other score";

  SetUp();
  std::u16string lower = holder;
  // Adding 32 turns an ASCII capital into its small letter.
  lower[0] = static_cast<char16_t>(lower[0] + 32);
  InsertHiScore(lower.c_str(), 6853, true, GameEasy);
  EXPECT_EQ(Name(hiScoresEasy.entries[2]), lower) << "the comparison is case-sensitive";
}

TEST_F(HiScoreTest, DuplicateTestLooksOnlyJustAbove) {
  InsertHiScore(u"Ann", 9000, true, GameHard);
  InsertHiScore(u"Bob", 9000, true, GameHard);
  // The place for the third 9000 is index 2, and the entry above it is Bob. The equal Ann at index
  // 0 is not looked at, so the same name and score stand in the table twice.
  InsertHiScore(u"Ann", 9000, true, GameHard);
  EXPECT_EQ(Name(hiScoresHard.entries[0]), u"Ann");
  EXPECT_EQ(Name(hiScoresHard.entries[1]), u"Bob");
  EXPECT_EQ(Name(hiScoresHard.entries[2]), u"Ann");
  EXPECT_EQ(hiScoresHard.lastIndex, 2);
}

TEST_F(HiScoreTest, NamesAreCutToTenUnits) {
  // The name has 14 units, of which the first ten stay. 9999 beats every built-in score, so the
  // entry lands at index 0.
  InsertHiScore(u"Abcdefghijklmn", 9999, true, GamePanic);
  EXPECT_EQ(Name(hiScoresPanic.entries[0]), u"Abcdefghij");
  InsertHiScore(u"", 9998, true, GamePanic);
  EXPECT_EQ(Name(hiScoresPanic.entries[1]), u"");
  EXPECT_EQ(hiScoresPanic.entries[1].score, 9998);
}

TEST_F(HiScoreTest, ModeOutsideTheFiveChangesNoTable) {
  const HiScoreTable easy = hiScoresEasy;
  const HiScoreTable chroma = hiScoresChroma;
  // A score of 100000 would lead any table, so an unknown mode that fell through to one of the two
  // compared tables would show.
  InsertHiScore(u"X", 100000, true, 0);
  InsertHiScore(u"X", 100000, true, 6);
  EXPECT_EQ(std::memcmp(&easy, &hiScoresEasy, sizeof easy), 0);
  EXPECT_EQ(std::memcmp(&chroma, &hiScoresChroma, sizeof chroma), 0);
  EXPECT_EQ(HiScoreTableForMode(-1), nullptr);
}

TEST_F(HiScoreTest, ResetReplacesHigherScores) {
  // Five falling scores from 90000 to 89996 push out all the built-in entries, so the reset must
  // write every place without comparing scores.
  for (int i = 0; i < 5; ++i) InsertHiScore(u"Champion", 90000 - i, false, GameHeat);
  ResetHiScoreTables();
  EXPECT_EQ(hiScoresHeat.entries[0].score, 3984);
  EXPECT_EQ(hiScoresHeat.entries[4].score, 1023);
  EXPECT_EQ(hiScoresHeat.lastIndex, 4);
}

// An entry takes 28 bytes with its score at offset 24. Five entries make 140 bytes, and lastIndex
// fills the last four. A change to the field order, the name's length or the padding would break
// this image.
TEST(HiScoreLayout, TableImageIs144Bytes) {
  HiScoreTable table{};
  table.entries[1].name[0] = u'Z';
  table.entries[1].score = 0x0A0B0C0D;
  table.lastIndex = 3;
  unsigned char bytes[144];
  std::memcpy(bytes, &table, sizeof bytes);
  EXPECT_EQ(bytes[28], 'Z') << "entry 1 starts at byte 28, UTF-16LE";
  EXPECT_EQ(bytes[29], 0);
  // The lowest byte of the score comes first, so 0x0A0B0C0D starts with 0x0D at byte 28 + 24 = 52.
  EXPECT_EQ(bytes[28 + 24], 0x0D);
  EXPECT_EQ(bytes[140], 3);
}

}  // namespace
