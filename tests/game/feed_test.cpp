// The ball feed: lanes, their draws and the arming of feed and fall moves.
#include <gtest/gtest.h>

#include <vector>

#include "game/ball_feed.h"
#include "host/crt.h"
#include "records/game_variables.h"
#include "records/play_state.h"
#include "tests/game/board_fixture.h"
#include "tests/game/stand_ins.h"

namespace {

// Drives the feed one call at a time through FeedLaneInlet and ScheduleColumnFalls and reads the
// results from the global records play and gameVariables. Lane numbers passed to the inlet run
// from 1 to 6, while the lane arrays start at 0. A lane that is busy with colour 0 is waiting; one
// that is busy with a colour holds a ball. Draws come from host::rand, so the fixture seeds it
// before each test, and some tests seed it again to replay the same draws.
class FeedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_test::ResetWorld();
    gameVariables.gameMode = GameEasy;
    host::srand(12345);
  }
};

TEST_F(FeedTest, NewGameStaggersLanesTwoToSix) {
  gameVariables.feedResetRequest = 1;
  // Lane 1 holds a ball drawn in the previous game.
  play.laneBusy[0] = 1;
  play.laneColour[0] = BallBlue;
  // The tick on which each lane stops waiting and is free to draw.
  int firstDraw[6] = {-1, -1, -1, -1, -1, -1};
  // Eighty ticks leave room for the last release, lane 6 at 5 x 15 = 75. Lane 1 holds a colour
  // throughout and so does not count as waiting; its entry in firstDraw is not checked.
  for (int tick = 1; tick <= 80; ++tick) {
    for (int lane = 1; lane <= 6; ++lane) {
      const bool waitingBefore = play.laneBusy[lane - 1] == 1 && play.laneColour[lane - 1] == 0;
      FeedLaneInlet(lane);
      const bool waitingAfter = play.laneBusy[lane - 1] == 1 && play.laneColour[lane - 1] == 0;
      // The wait ends within one call, whether the lane is then free or already holds a ball. Only
      // the first end is kept, because a draw of no ball makes the lane wait again.
      if (firstDraw[lane - 1] < 0 && waitingBefore && !waitingAfter) firstDraw[lane - 1] = tick;
    }
  }
  EXPECT_EQ(gameVariables.feedResetRequest, 0);
  EXPECT_EQ(play.laneColour[0], BallBlue) << "lane 1 keeps its ball";
  EXPECT_EQ(firstDraw[1], 15);
  EXPECT_EQ(firstDraw[2], 30);
  EXPECT_EQ(firstDraw[3], 45);
  EXPECT_EQ(firstDraw[4], 60);
  EXPECT_EQ(firstDraw[5], 75);
}

TEST_F(FeedTest, DrawOfNoBallCostsTenCalls) {
  // Find a seed whose first colour draw is 0.
  unsigned seed = 1;
  for (;; ++seed) {
    host::srand(seed);
    // rand() gives 0 to 32767, so this scales it to 0 to 7, and 0 comes from values below 4096.
    // Seeding again after the loop makes the inlet's own first draw this same 0.
    if (host::rand() * 8 / 32768 == 0) break;
  }
  host::srand(seed);
  play.laneWait[0] = 10;
  FeedLaneInlet(1);
  EXPECT_EQ(play.laneColour[0], 0);
  EXPECT_EQ(play.laneWait[0], 9) << "the drawing call counts";
  // The drawing call took the wait from 10 to 9, and these eight calls take it to 1 with the lane
  // still busy. The tenth call frees the lane and puts the wait back to 10.
  for (int call = 2; call < 10; ++call) FeedLaneInlet(1);
  EXPECT_EQ(play.laneBusy[0], 1);
  FeedLaneInlet(1);
  EXPECT_EQ(play.laneBusy[0], 0);
  EXPECT_EQ(play.laneWait[0], 10);
}

TEST_F(FeedTest, ColourMixByMode) {
  struct Case {
    int mode;
    bool black;
  };
  const Case cases[] = {{GameEasy, true},
                        {GameHard, true},
                        {GameChroma, true},
                        {GamePanic, false},
                        {GameHeat, false}};
  for (const Case& c : cases) {
    gameVariables.gameMode = c.mode;
    int counts[8] = {};
    int lettersOnBlack = 0;
    for (int draw = 0; draw < 8000; ++draw) {
      // Clearing the busy flag makes the next call draw afresh, so each pass of the loop is one
      // sample.
      play.laneBusy[2] = 0;
      FeedLaneInlet(3);
      ++counts[play.laneColour[2]];
      if (play.laneColour[2] == BallBlack && play.laneLetter[2] != 0) ++lettersOnBlack;
    }
    EXPECT_EQ(counts[BallBlack] > 0, c.black) << "mode " << c.mode;
    EXPECT_EQ(lettersOnBlack, 0) << "a black ball never carries a letter";
    // With black there are eight equally likely results, 8000 / 8 = 1000; without it there are
    // seven, 8000 / 7 = 1143 when rounded. The margin of 150 is close to five standard deviations.
    const int expected = c.black ? 1000 : 1143;
    EXPECT_NEAR(counts[0], expected, 150) << "no-ball draws, mode " << c.mode;
  }
}

// The letters lane 1 draws on `draws` fresh draws.
std::vector<int> DrawLetters(int draws) {
  std::vector<int> letters;
  for (int draw = 0; draw < draws; ++draw) {
    play.laneBusy[0] = 0;
    FeedLaneInlet(1);
    letters.push_back(play.laneLetter[0]);
  }
  return letters;
}

TEST_F(FeedTest, MissingLetterAssistWithEightLit) {
  struct Case {
    const char* reason;
    int missing;  // 0: none missing
    int lit;
    int assistLetter;
  };
  const Case cases[] = {
      {"position 7 missing gives code 2", 7, 8, 2},
      {"position 9 missing gives code 7", 9, 8, 7},
      {"seven lit: the drawn letter stands", 0, 7, 0},
      {"all nine lit: the drawn letter stands", 0, 9, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int p = 1; p <= 9; ++p) gameVariables.wordSlots[p] = p <= c.lit ? 1 : 0;
    // Replaces the slots set above with all nine lit but one, so for these cases lit plays no part
    // in the setup.
    if (c.missing != 0) {
      for (int p = 1; p <= 9; ++p) gameVariables.wordSlots[p] = p == c.missing ? 0 : 1;
    }
    const std::vector<int> letters = DrawLetters(40000);
    int lettered = 0, assisted = 0;
    for (int letter : letters) {
      lettered += letter != 0;
      assisted += c.assistLetter != 0 && letter == c.assistLetter;
    }
    ASSERT_GT(lettered, 700) << c.reason;
    if (c.assistLetter != 0) {
      // Half assisted plus the 1 in 7 of the rest that drew it anyway.
      EXPECT_NEAR(static_cast<double>(assisted) / lettered, 0.5 + 0.5 / 7, 0.06) << c.reason;
    } else {
      for (int& slot : gameVariables.wordSlots) slot = 0;
      // Replays the seed from SetUp, now with no position lit. Equal sequences show that the
      // assist took nothing from the generator, since one extra draw would shift the results after
      // it.
      host::srand(12345);
      EXPECT_EQ(letters, DrawLetters(40000)) << c.reason << ": no extra draw, no change";
    }
  }
}

TEST_F(FeedTest, ArmsTheMovesTheBoardAllows) {
  game_test::SetBoard(
      "..R..."
      "..G..."
      "......"
      "..Y..."
      "......"
      "..B...");
  for (int j = 0; j < 6; ++j) {
    play.laneBusy[j] = 1;
    // Lane index 1 is busy without a colour, so it has nothing to give; the other five hold orange
    // balls.
    play.laneColour[j] = j == 1 ? 0 : BallOrange;
    play.laneWait[j] = 50;
  }
  ScheduleColumnFalls();
  EXPECT_EQ(play.boardAnimating, 1);
  // Column 2: the top cell is full, so no feed; two gaps give two falls.
  EXPECT_EQ(play.feedSlot[2], 0);
  EXPECT_EQ(play.fallActive[FallSlotNumber(2, 2)], 1);
  EXPECT_EQ(play.fallSource[FallSlotNumber(2, 2)], 6 + 2);
  EXPECT_EQ(play.fallColour[FallSlotNumber(2, 2)], BallGreen);
  EXPECT_EQ(play.fallActive[FallSlotNumber(4, 2)], 1);
  EXPECT_EQ(play.fallColour[FallSlotNumber(4, 2)], BallYellow);
  // The red ball in row 0 stands on the green one in row 1. Green is armed to leave, but its cell
  // is still full, so red is not armed in the same pass.
  EXPECT_EQ(play.fallActive[FallSlotNumber(1, 2)], 0);
  // Column 0: an open top cell and a ball waiting in the lane.
  EXPECT_EQ(play.feedSlot[0], 50);
  EXPECT_EQ(play.feedColour[0], BallOrange);
  EXPECT_EQ(play.fallActive[FallSlotNumber(0, 0)], 1);
  EXPECT_EQ(play.fallSource[FallSlotNumber(0, 0)], 50);
  // Column 1: the lane waits, nothing to feed.
  EXPECT_EQ(play.feedSlot[1], 0);
  EXPECT_EQ(play.fallActive[FallSlotNumber(0, 1)], 0);
  EXPECT_EQ(gameVariables.boardColours[6 * 2 + 2], 0) << "arming changes no cell";
}

TEST_F(FeedTest, LaneHoldsItsBallOverAFullColumn) {
  // Each row starts with R, which fills column 0 from top to bottom and leaves no cell for the
  // lane's ball.
  game_test::SetBoard("R.....R.....R.....R.....R.....R.....");
  play.laneBusy[0] = 1;
  play.laneColour[0] = BallPurple;
  play.laneLetter[0] = 4;
  for (int tick = 0; tick < 50; ++tick) ScheduleColumnFalls();
  EXPECT_EQ(play.laneColour[0], BallPurple);
  EXPECT_EQ(play.laneLetter[0], 4);
  EXPECT_EQ(play.feedSlot[0], 0);
}

TEST_F(FeedTest, QuietBoardArmsNothing) {
  game_test::SetBoard("RRRRRRGGGGGGBBBBBBYYYYYYPPPPPPOOOOOO");
  ScheduleColumnFalls();
  EXPECT_EQ(play.boardAnimating, 0);
}

}  // namespace
