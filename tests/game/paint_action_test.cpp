// The paint action and the CHROMA mix.
#include <gtest/gtest.h>

#include "game/paint_action.h"
#include "platform/sound_effects.h"
#include "records/game_variables.h"
#include "records/play_state.h"
#include "tests/game/board_fixture.h"
#include "tests/game/stand_ins.h"

namespace {

class PaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_test::ResetWorld();
    gameVariables.gameMode = GameEasy;
    gameVariables.paintColour = BallRed;
    play.paintCost = 5;
    // Row 4 holds a ball over an empty cell at column 0 and over a ball at
    // column 1; the bottom row is full.
    game_test::SetBoard(
        "......"
        "......"
        "......"
        "......"
        "YY...."
        ".BRGPO");
  }
};

TEST_F(PaintTest, RefusedTapsChangeNothingButPlayTheRefusal) {
  struct Case {
    const char* reason;
    int cell;
  };
  const Case cases[] = {{"empty cell", 0},
                        {"ball of the paint's colour", 32},
                        {"ball over an empty cell does not rest", 24},
                        {"empty cell of the bottom row", 30}};
  for (const Case& c : cases) {
    SetUp();
    ApplyPaintToCell(c.cell);
    EXPECT_EQ(game_test::calls, (std::vector<game_test::Call>{{"PlayEffect", {EffectTapRefused}}}))
        << c.reason;
    EXPECT_EQ(play.pendingDrain, 0) << c.reason;
    EXPECT_EQ(play.pendingCooling, 0) << c.reason;
    EXPECT_EQ(play.paintAnimStep[c.cell], 0) << c.reason;
  }
}

TEST_F(PaintTest, OutOfRangeCellDoesNothing) {
  for (int cell : {-1, 36, 1000}) ApplyPaintToCell(cell);
  EXPECT_TRUE(game_test::calls.empty());
}

TEST_F(PaintTest, AcceptedPaintStartsTheSplatAndCharges) {
  ApplyPaintToCell(25);  // yellow over blue
  EXPECT_TRUE(game_test::calls.empty()) << "an accepted paint plays nothing itself";
  EXPECT_EQ(play.paintAnimStep[25], 1);
  EXPECT_EQ(play.splatColour, BallRed);
  EXPECT_EQ(gameVariables.paintColour, BallRed) << "no mix outside CHROMA";
  EXPECT_EQ(play.pendingDrain, 5);
  EXPECT_EQ(play.pendingCooling, 1);
  EXPECT_EQ(gameVariables.boardColours[25], BallYellow) << "the splat paints the ball later";

  play.paintAnimStep[25] = 7;
  ApplyPaintToCell(25);
  EXPECT_EQ(play.paintAnimStep[25], 1) << "a running splat restarts";
  EXPECT_EQ(play.pendingDrain, 10) << "both paints are charged";
  EXPECT_EQ(play.pendingCooling, 2);
}

TEST_F(PaintTest, BottomRowAlwaysRests) {
  ApplyPaintToCell(31);
  EXPECT_EQ(play.paintAnimStep[31], 1);
}

// The colour wheel as sets of primaries: red 1, yellow 2, blue 4.
int Primaries(int colour) {
  constexpr int kSets[8] = {0, 1, 2, 4, 6, 5, 3, 7};
  return kSets[colour];
}
int ColourOfPrimaries(int set) {
  constexpr int kColours[8] = {0, 1, 2, 6, 3, 5, 4, 7};
  return kColours[set];
}

TEST(ChromaMixTest, FollowsTheColourWheel) {
  // A primary ball adds its primary; a secondary ball keeps the primaries
  // it shares (none: black); black ball or black paint changes nothing.
  for (int ball = 1; ball <= 7; ++ball) {
    for (int paint = 1; paint <= 7; ++paint) {
      if (ball == paint) continue;
      int expected = paint;
      if (ball != 7 && paint != 7) {
        const int b = Primaries(ball);
        const int p = Primaries(paint);
        const bool primaryBall = b == 1 || b == 2 || b == 4;
        const int set = primaryBall ? (b | p) : (b & p);
        expected = ColourOfPrimaries(set == 0 ? 7 : set);
      }
      EXPECT_EQ(ChromaMix(ball, paint), expected) << "ball " << ball << " paint " << paint;
    }
  }
}

TEST_F(PaintTest, ChromaReplacesThePaintByTheMix) {
  gameVariables.gameMode = GameChroma;
  ApplyPaintToCell(33);  // red paint on green: black
  EXPECT_EQ(play.splatColour, BallRed) << "the splat shows the paint as it was";
  EXPECT_EQ(gameVariables.paintColour, BallBlack);
  ApplyPaintToCell(34);  // black paint on purple stays black
  EXPECT_EQ(gameVariables.paintColour, BallBlack);
  EXPECT_EQ(play.paintAnimStep[34], 1);
}

TEST_F(PaintTest, ChromaBlackBallIsRefusedByBlackPaint) {
  gameVariables.gameMode = GameChroma;
  gameVariables.paintColour = BallBlack;
  gameVariables.boardColours[35] = BallBlack;
  ApplyPaintToCell(35);
  EXPECT_EQ(game_test::CallsNamed("PlayEffect").size(), 1u);
}

}  // namespace
