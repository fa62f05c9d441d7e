// Run detection, competition, payment and the marker award.
#include <gtest/gtest.h>

#include "game/runs.h"
#include "platform/sound_effects.h"
#include "records/game_variables.h"
#include "records/play_state.h"
#include "tests/game/board_fixture.h"
#include "tests/game/stand_ins.h"

namespace {

using game_test::SetBoard;

// Checks how balls of one colour in front of a pipe become a run, which run wins when several
// meet, and what the winner pays. RunPass keeps one order: detection fills the counters and claims
// in `play`, left and top runs are then settled, and right and bottom runs last. Tests read the
// counters, the claims, the score and the pending refill afterwards; some plant a counter or a
// claim first, or call the marker functions directly. The state is global, so SetUp resets it
// before a test, and loops over case tables call SetUp again themselves.
void RunPass() {
  DetectSideRuns();
  ResolveLeftAndTopRuns();
  ResolveRightAndBottomRuns();
}

class RunsTest : public ::testing::Test {
 protected:
  // The level is fixed at 1 because it multiplies the pay for a run: 6 balls at level 1 give 6 * 1
  // * 32 = 192 points. Tests that need another level set it after this.
  void SetUp() override {
    game_test::ResetWorld();
    gameVariables.gameMode = GameEasy;
    gameVariables.level = 1;
  }
};

// `line` is a row for the left and right sides and a column for the top and bottom, 0 to 5.
// RunBottom has no case of its own and is served by the default branch.
int Counter(int side, int line) {
  switch (side) {
    case RunLeft:
      return play.leftRuns[line];
    case RunTop:
      return play.topRuns[line];
    case RunRight:
      return play.rightRuns[line];
    default:
      return play.bottomRuns[line];
  }
}

TEST_F(RunsTest, DetectionCases) {
  struct Case {
    const char* reason;
    const char* board;
    int side, line, expected;
  };
  // Boards are read row by row, six characters to a row, with a dot for an empty cell. Thirty dots
  // fill rows 0 to 4, so the text after them is row 5; after 24 dots comes row 4, with row 5 below
  // it.
  const Case cases[] = {
      {"three reds at the left of the bottom row rest",
       ".............................."
       "RRR...",
       RunLeft, 5, 3},
      {"third ball over an empty cell does not rest",
       "........................"
       "RRR..."
       "GG....",
       RunLeft, 4, 0},
      {"five resting then a sixth not resting counts 5",
       "RRRRRR"
       "GGGGG.",
       RunLeft, 0, 5},
      {"black at position 1 starts no run",
       ".............................."
       "KKK...",
       RunLeft, 5, 0},
      {"a black ball below supports",
       "........................"
       "RRR..."
       "KKKGBG",
       RunLeft, 4, 3},
      {"two of one colour then another: no run",
       ".............................."
       "RRYYYY",
       RunLeft, 5, 0},
      {"the other end of that row",
       ".............................."
       "RRYYYY",
       RunRight, 5, 4},
      {"a column read from the top", "B.....B.....B.....G.....Y.....G.....", RunTop, 0, 3},
      {"a column read from the bottom", "G.....Y.....G.....B.....B.....B.....", RunBottom, 0, 3},
  };
  for (const Case& c : cases) {
    // The framework runs SetUp once per test, not once per table entry. Without this call the
    // claims of the last board would still stand and block detection on the next one.
    SetUp();
    SetBoard(c.board);
    RunPass();
    EXPECT_EQ(Counter(c.side, c.line), c.expected) << c.reason;
    EXPECT_EQ(play.runClaims[c.side][c.line], c.expected != 0 ? 1 : 0) << c.reason;
  }
}

TEST_F(RunsTest, BottomRowOfOneColourGoesToTheLeftPipe) {
  SetBoard(
      "......"
      "......"
      "......"
      "......"
      "......"
      "YYYYYY");
  // Both ends of the row see the same six balls, so left and right are each detected with 6 before
  // the settling steps choose between them.
  RunPass();
  EXPECT_EQ(play.leftRuns[5], 6);
  EXPECT_EQ(play.rightRuns[5], 0) << "the left run wins the tie";
  EXPECT_EQ(play.runClaims[RunRight][5], 1) << "a refused pipe stays claimed";
  EXPECT_EQ(gameVariables.score, 6 * 1 * 32);
  // The refill is two for each ball of the accepted run: 6 balls give 12.
  EXPECT_EQ(play.pendingRefill, 12);
}

TEST_F(RunsTest, ColumnOfOneColourGoesToTheBottomPipe) {
  SetBoard(
      "B....."
      "B....."
      "B....."
      "B....."
      "B....."
      "B.....");
  // Top and bottom both count 6 here. The tie goes the other way from a row: top is settled first
  // and gives way to an equal bottom counter, while left keeps an equal right one.
  RunPass();
  EXPECT_EQ(play.topRuns[0], 0) << "the bottom counter is equal: top refused";
  EXPECT_EQ(play.bottomRuns[0], 6);
}

// Red left run of 3 in row 0 and a blue top run of `topLength` in column 5
// over a filler that forms no other run.
void CompetitionBoard(int topLength) {
  for (int r = 0; r < 6; ++r) {
    // Colours 4 and 5 alternate like a chessboard, so no two neighbours in columns 0 to 4 match:
    // row 0 has 4 in column 3 and 5 in column 4.
    for (int c = 0; c < 5; ++c) gameVariables.boardColours[6 * r + c] = (r + c) % 2 ? 4 : 5;
    // Below the blue run the column alternates 6 and 2, so it cannot lengthen the run. With a
    // length of 4, row 4 gets 2 and row 5 gets 6.
    gameVariables.boardColours[6 * r + 5] = r < topLength ? 3 : (r % 2 ? 6 : 2);
  }
  // This has to follow the filler loop, which also writes cells 0 to 2 and would wipe out the red
  // run.
  for (int c = 0; c < 3; ++c) gameVariables.boardColours[c] = 1;
}

// The red run covers cells 0 to 2 and the blue one starts at cell 5, so they never cross. They are
// still rivals, because row runs are weighed against column runs by length, not by overlap.
TEST_F(RunsTest, RowAndColumnRunsCompeteWithoutSharingACell) {
  struct Case {
    const char* reason;
    int topLength;
    bool leftWins;
  };
  const Case cases[] = {{"equal lengths: the row run wins", 3, true},
                        {"a longer column run wins", 4, false}};
  for (const Case& c : cases) {
    SetUp();
    CompetitionBoard(c.topLength);
    RunPass();
    EXPECT_EQ(play.leftRuns[0], c.leftWins ? 3 : 0) << c.reason;
    EXPECT_EQ(play.topRuns[5], c.leftWins ? 0 : c.topLength) << c.reason;
    EXPECT_EQ(play.runClaims[RunLeft][0], 1) << c.reason;
    EXPECT_EQ(play.runClaims[RunTop][5], 1) << c.reason;
  }
}

TEST_F(RunsTest, AcceptedRunsInOnePassAreAllRowsOrAllColumns) {
  // Column 3 starts Y, Y, Y, so a top run of 3 stands beside left and right runs of 3 in row 0.
  // Row 5 adds another pair, which lets two left runs be accepted in the same pass.
  SetBoard(
      "RRRYYY"
      "GBGYGB"
      "BGBYBG"
      "GBGBGB"
      "BGBGBG"
      "OOOPPP");
  RunPass();
  EXPECT_EQ(play.leftRuns[0], 3);
  EXPECT_EQ(play.leftRuns[5], 3);
  EXPECT_EQ(play.rightRuns[0], 0) << "the left run of the same row wins the tie";
  EXPECT_EQ(play.rightRuns[5], 0);
  EXPECT_EQ(play.topRuns[3], 0) << "a column run loses to any row run of its length";
}

TEST_F(RunsTest, ClaimedOrBusyPipeIsNotDetectedAgain) {
  SetBoard(
      "......"
      "......"
      "......"
      "......"
      "......"
      "RRR...");
  // A claim alone, with its counter still 0, is enough to keep the pipe from being detected. Once
  // the claims are cleared, the same unchanged board gives its run of 3.
  play.runClaims[RunLeft][5] = 1;
  RunPass();
  EXPECT_EQ(play.leftRuns[5], 0);
  ClearRunClaims();
  for (auto& side : play.runClaims) {
    for (auto claim : side) EXPECT_EQ(claim, 0);
  }
  RunPass();
  EXPECT_EQ(play.leftRuns[5], 3);
}

TEST_F(RunsTest, HeatDetectsOnlyInFrontOfHotPipes) {
  gameVariables.gameMode = GameHeat;
  SetBoard(
      "......"
      "......"
      "......"
      "......"
      "......"
      "RRR...");
  // The flag for the left pipe of row 5 is element 19 + 5 = 24, the last of the 25.
  gameVariables.hotPipeFlags[19 + 5] = 2;  // not exactly 1
  RunPass();
  EXPECT_EQ(play.leftRuns[5], 0);
  EXPECT_EQ(play.runClaims[RunLeft][5], 0) << "an undetected pipe is not claimed";
  gameVariables.hotPipeFlags[19 + 5] = 1;
  // No ClearRunClaims is needed before this second pass, since the first one left the pipe
  // unclaimed.
  RunPass();
  EXPECT_EQ(play.leftRuns[5], 3);
}

TEST_F(RunsTest, MarkerIsAwardedOncePerCallForEveryRunThroughIt) {
  // Marker at row 5, column 0; left runs of 3 in rows 0 and 5, level 2.
  gameVariables.level = 2;
  SetBoard(
      "YYYGBG"
      "GBGBGB"
      "BGBGBG"
      "GBGBGB"
      "BGBGBG"
      "YYYGBG");
  // Marker cells count from 1 along the rows: row 5, column 0 is 6 * 5 + 0 + 1 = 31.
  play.markerCell = 31;
  play.markerLife = 7;
  play.markerBlinkFrame = 9;
  RunPass();
  EXPECT_EQ(play.leftRuns[0], 3);
  EXPECT_EQ(play.leftRuns[5], 3);
  EXPECT_EQ(game_test::CallsNamed("PlayEffect").size(), 2u)
      << "the detected row-5 run is seen after row 0 and again after row 5";
  // The two runs of 3 add two per ball, 12 in all. Each award adds twice the level, 4 at level 2,
  // and there are two awards.
  EXPECT_EQ(play.pendingRefill, 12 + 8);
  EXPECT_EQ(play.markerLife, 2);
  EXPECT_EQ(play.markerBlinkFrame, 0);
  EXPECT_EQ(play.markerCell, 31) << "the marker stays until its timer removes it";
  EXPECT_EQ(play.extraPopupActive, 1);
  EXPECT_EQ(play.extraPopupCell, 31);
  // Two runs of 3 balls at level 2 give 2 * 3 * 2 * 32 = 384. The awards add to the refill and
  // nothing to the score.
  EXPECT_EQ(gameVariables.score, 2 * 3 * 2 * 32);
}

TEST_F(RunsTest, MarkerCheckNeedsTheCounterToReachTheCell) {
  struct Case {
    const char* reason;
    int markerCell;  // CellNumber
    int leftRow0;
    int awards;
  };
  // The counters are planted and no board is set, so the check rests on the counter alone. It has
  // to be at least 3 and at least the marker's position in the row: a count of 3 reaches position
  // 3 but not 4, and a count of 2 fails even at position 1.
  const Case cases[] = {
      {"position 3 is reached by a run of 3", 3, 3, 1},
      {"position 4 needs 4", 4, 3, 0},
      {"position 1 still needs 3", 1, 2, 0},
      {"a busy pipe counts with what it has left", 5, 5, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    play.markerCell = c.markerCell;
    play.leftRuns[0] = c.leftRow0;
    CheckMarkerInRuns();
    EXPECT_EQ(game_test::CallsNamed("PlayEffect").size(), static_cast<size_t>(c.awards))
        << c.reason;
    EXPECT_EQ(play.markerLife, 2) << "set whether or not an award was made";
  }
}

TEST_F(RunsTest, MarkerAwardPlaysTheBonusEffect) {
  gameVariables.level = 3;
  play.markerCell = 7;
  AwardMarkerBonus();
  ASSERT_EQ(game_test::calls.size(), 1u);
  EXPECT_EQ(game_test::calls[0], (game_test::Call{"PlayEffect", {EffectMarkerBonus}}));
  EXPECT_EQ(play.pendingRefill, 6);
}

TEST_F(RunsTest, ClaimClearedWhileTakingCompetesAgainWithWhatIsLeft) {
  // A right run still taking 4 balls after the claims were cleared faces a
  // new left run of 3 in the same row: the left run needs only to tie
  // against the right counter, so a shorter left run is refused.
  SetBoard(
      "......"
      "......"
      "......"
      "......"
      "......"
      "RRRGBG");
  // The right end of this row is a lone G, so detection finds no right run; the 4 is planted.
  // Score and counter afterwards show that it took part in the settling all the same.
  play.rightRuns[5] = 4;
  RunPass();
  EXPECT_EQ(play.leftRuns[5], 0) << "3 < the right counter of its row";
  EXPECT_EQ(play.rightRuns[5], 4) << "the busy right run is paid again";
  EXPECT_EQ(gameVariables.score, 4 * 32);
}

}  // namespace
