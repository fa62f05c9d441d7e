// The word letters, the word bonus and its light sequence.
#include <gtest/gtest.h>

#include <string>

#include "game/word.h"
#include "platform/sound_effects.h"
#include "records/game_variables.h"
#include "records/play_state.h"
#include "tests/game/stand_ins.h"

namespace {

// Drives the word rules directly through the shared records gameVariables and play, with no
// window. SetUp resets that state and sets level 2, Take puts a letter in cell 10 and has
// TakeLetterAtCell collect it, and Slots turns the nine lit flags into a string to compare. Sound
// requests are read back from game_test::calls, which some tests clear midway so that only later
// calls count. The last tests step the light sequence and shift letter marks without taking a
// letter.
class WordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_test::ResetWorld();
    gameVariables.level = 2;
  }
  static void Take(int letter) {
    // Written anew for each take, because TakeLetterAtCell leaves the mark in the cell.
    gameVariables.boardLetters[10] = letter;
    TakeLetterAtCell(10);
  }
  static std::string Slots() {
    std::string s;
    // The leftmost character is position 1; entry 0 is not read.
    for (int p = 1; p <= 9; ++p) s += gameVariables.wordSlots[p] ? '1' : '0';
    return s;
  }
};

TEST_F(WordTest, RepeatedLetterLightsItsPositionsInOrder) {
  Take(2);
  EXPECT_EQ(Slots(), "010000000");
  Take(2);
  EXPECT_EQ(Slots(), "010000100");
  game_test::calls.clear();
  Take(2);
  EXPECT_EQ(Slots(), "010000100");
  EXPECT_TRUE(game_test::calls.empty()) << "nothing lights, no sound";
  // 3 x 284 x 2 = 1704, so the third ball pays though it lit nothing.
  EXPECT_EQ(gameVariables.score, 3 * 284 * 2) << "every lettered ball pays";
  EXPECT_EQ(play.wordStripRefresh, RefreshRequested);
  EXPECT_EQ(gameVariables.boardLetters[10], 2) << "the caller clears or shifts the letter";
}

TEST_F(WordTest, BallWithoutLetterPaysNothing) {
  Take(0);
  // Cells run from 0 to 35, so -1 and 36 are the nearest indices outside.
  TakeLetterAtCell(-1);
  TakeLetterAtCell(36);
  EXPECT_EQ(gameVariables.score, 0);
  EXPECT_TRUE(game_test::calls.empty());
}

TEST_F(WordTest, CompleteWordPaysAndRefillsTowardSeventyTwo) {
  struct Case {
    const char* reason;
    int reserve, pending, expectedPending;
  };
  // Below 72 the refill becomes 72 minus the reserve: 72 - 30 = 42 replaces the pending 50. A
  // reserve of 76 leaves 0 and does not give -4.
  const Case cases[] = {{"refill replaces what was pending", 30, 50, 42},
                        {"at 72 the refill is unchanged", 72, 5, 5},
                        {"above 72 likewise", 76, 0, 0}};
  for (const Case& c : cases) {
    // The score and the call list are compared exactly, so neither may carry over from the case
    // before.
    SetUp();
    // Letter 7 owns positions 8 and 9; with 8 already lit, the take lights 9 and completes the
    // word.
    for (int p = 1; p <= 8; ++p) gameVariables.wordSlots[p] = 1;
    gameVariables.paintReserve = c.reserve;
    play.pendingRefill = c.pending;
    Take(7);
    EXPECT_EQ(play.pendingRefill, c.expectedPending) << c.reason;
    EXPECT_EQ(gameVariables.score, 20000 + 284 * 2) << c.reason;
    EXPECT_EQ(play.wordBonusFrame, 1) << c.reason;
    EXPECT_EQ(game_test::calls,
              (std::vector<game_test::Call>{{"PlayEffect", {EffectLetterLit}},
                                            {"PlayEffect", {EffectWordComplete}}}))
        << c.reason;
  }
}

TEST_F(WordTest, LettersTakenDuringTheSequenceWaitAndLightInCodeOrder) {
  play.wordBonusFrame = 5;
  Take(6);
  Take(1);
  Take(6);
  EXPECT_EQ(Slots(), "000000000");
  EXPECT_EQ(gameVariables.score, 3 * 284 * 2) << "they still pay";
  play.wordBonusFrame = 0;
  game_test::calls.clear();
  // A take at frame 0 also lights what waited: 3 with the pending 1 and 6. The second 6 has no
  // further position to light, so four letters give three sounds.
  Take(3);
  EXPECT_EQ(Slots(), "101001000");
  EXPECT_EQ(game_test::CallsNamed("PlayEffect").size(), 3u) << "one LetterLit per letter";
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(play.letterPending[k], 0);
}

TEST_F(WordTest, SequenceOfTwentyThreeSteps) {
  for (int p = 1; p <= 9; ++p) gameVariables.wordSlots[p] = 1;
  play.wordBonusFrame = 1;
  // Steps 1 to 9 darken from the left, 10 to 18 light from the right, and 19 to 23 darken from
  // both ends to the middle.
  const char* expected[23] = {"011111111", "001111111", "000111111", "000011111", "000001111",
                              "000000111", "000000011", "000000001", "000000000", "000000001",
                              "000000011", "000000111", "000001111", "000011111", "000111111",
                              "001111111", "011111111", "111111111", "011111110", "001111100",
                              "000111000", "000010000", "000000000"};
  for (int step = 0; step < 23; ++step) {
    // Cleared before each step, so that an earlier request cannot satisfy the check.
    play.wordStripRefresh = RefreshIdle;
    StepWordBonusSequence();
    EXPECT_EQ(Slots(), expected[step]) << "step " << step + 1;
    EXPECT_EQ(play.wordStripRefresh, RefreshRequested);
  }
  EXPECT_EQ(play.wordBonusFrame, 24);
  play.wordStripRefresh = RefreshIdle;
  StepWordBonusSequence();
  EXPECT_EQ(play.wordBonusFrame, 25);
  EXPECT_EQ(play.wordStripRefresh, RefreshIdle) << "after the sequence nothing is requested";
  play.wordBonusFrame = 0;
  StepWordBonusSequence();
  EXPECT_EQ(play.wordBonusFrame, 0);
}

TEST_F(WordTest, ShiftMovesLettersTowardThePipe) {
  int* letters = gameVariables.boardLetters;
  letters[0] = 5;
  letters[1] = 6;
  letters[2] = 7;
  letters[3] = 1;
  // The 5 next to the pipe drops out, 6 and 7 move one cell, and the far end of the run becomes 0.
  ShiftLetterMarks(1, 3, PipeLeft);
  EXPECT_EQ(letters[0], 6);
  EXPECT_EQ(letters[1], 7);
  EXPECT_EQ(letters[2], 0);
  EXPECT_EQ(letters[3], 1) << "beyond the run";

  letters[6 * 4 + 2] = 4;
  letters[6 * 5 + 2] = 3;
  // For the top and bottom pipes the first argument is a column: column 3 holds cells 26 and 32
  // here.
  ShiftLetterMarks(3, 2, PipeBottom);
  EXPECT_EQ(letters[6 * 5 + 2], 4);
  EXPECT_EQ(letters[6 * 4 + 2], 0);

  letters[5] = 1;
  letters[4] = 2;
  ShiftLetterMarks(1, 2, PipeRight);
  EXPECT_EQ(letters[5], 2);
  EXPECT_EQ(letters[4], 0);

  letters[6 * 0 + 5] = 0;
  letters[6 * 1 + 5] = 3;
  ShiftLetterMarks(6, 2, PipeTop);
  EXPECT_EQ(letters[5], 3);
  EXPECT_EQ(letters[11], 0);

  const GameVariables before = gameVariables;
  for (int count : {1, 7}) ShiftLetterMarks(1, count, PipeLeft);
  ShiftLetterMarks(0, 3, PipeLeft);
  ShiftLetterMarks(7, 3, PipeLeft);
  ShiftLetterMarks(1, 3, 0);
  for (int i = 0; i < 36; ++i) EXPECT_EQ(gameVariables.boardLetters[i], before.boardLetters[i]);
}

}  // namespace
