// Balls entering, falling and changing colour in resumed games: the feed
// slide-out, the one-cell falls and the paint splat, at the three speeds.

#include <gtest/gtest.h>

#include <string>

#include "game/paint_action.h"
#include "platform/sound_effects.h"
#include "records/game_variables.h"
#include "records/play_state.h"
#include "tests/animation/play_fixture.h"

namespace {

using anim_test::BootResumed;
using anim_test::Pump;
using anim_test::SavedGame;
using anim_test::SoundProbe;
using anim_test::Tick;

// Each count is exact: the tests stop one tick short of it, check that nothing has arrived, then
// add the last tick.
struct SpeedCase {
  std::int32_t speed;
  std::int32_t feedSteps;  // armed ticks from the pipe to the top cell
  std::int32_t dropStep;   // the step that sounds FeedDrop
  std::int32_t fallSteps;  // armed ticks per one-cell fall
};
// At speed 1 the 48 units of a feed take 8 ticks and the 30 of a fall take 5, both 6 a tick. At
// speed 2, 48 does not divide evenly by 5, so a slide cannot consist of equal whole steps.
constexpr SpeedCase kSpeeds[] = {{1, 8, 4, 5}, {2, 5, 2, 3}, {3, 4, 2, 2}};

// One process per speed: every boot starts from the program's own state.
class AtSpeed : public ::testing::TestWithParam<SpeedCase> {};
INSTANTIATE_TEST_SUITE_P(Speeds, AtSpeed, ::testing::ValuesIn(kSpeeds), [](const auto& named) {
  return "Speed" + std::to_string(named.param.speed);
});

// Column 0 waits for a blue lettered ball over a ball in row 1.
void ArmLaneOverFullColumn() {
  // The top cell must be empty for the slide to have a place to end; cell 6 below it keeps its
  // ball unless the test empties it too.
  gameVariables.boardColours[0] = BallEmpty;
  play.laneBusy[0] = 1;
  play.laneColour[0] = BallBlue;
  play.laneLetter[0] = 2;
}

TEST_P(AtSpeed, FeedSlideWritesTheLaneBallIntoTheTopCellOnItsLastStep) {
  const SpeedCase s = GetParam();
  auto device = BootResumed(SavedGame(GameEasy, s.speed));
  ArmLaneOverFullColumn();
  Tick(*device, s.feedSteps - 1);
  EXPECT_EQ(gameVariables.boardColours[0], BallEmpty) << "still sliding";
  // What is left and what is travelled add up to 48 throughout the slide; at speed 1, seven steps
  // of 6 leave 6 and 42.
  EXPECT_EQ(play.feedCountdown[0] + play.feedTravel[0], 48);
  EXPECT_EQ(play.laneLetter[0], 2) << "the letter rides on the sliding ball";
  Tick(*device);
  EXPECT_EQ(gameVariables.boardColours[0], BallBlue);
  EXPECT_EQ(gameVariables.boardLetters[0], 2);
  // The letter is handed over, not copied, and the lane returns to its full 48 units, so the next
  // ball starts a fresh slide without the old letter.
  EXPECT_EQ(play.laneLetter[0], 0);
  EXPECT_EQ(play.laneBusy[0], 0) << "the lane draws its next ball";
  EXPECT_EQ(play.feedCountdown[0], 48);
  EXPECT_EQ(play.feedTravel[0], 0);
}

TEST_P(AtSpeed, FeedSlideSoundsTheDropOnceAsTheBallShowsBelowTheMouth) {
  const SpeedCase s = GetParam();
  auto device = BootResumed(SavedGame(GameEasy, s.speed));
  SoundProbe drop(SoundFeedDrop);
  ArmLaneOverFullColumn();
  for (std::int32_t step = 1; step <= s.feedSteps; ++step) {
    Tick(*device);
    // Comparing on every step catches an early, late or repeated sound: at speed 1 only step 4 of
    // the 8 may be heard.
    EXPECT_EQ(drop.Heard(), step == s.dropStep) << "step " << step;
  }
}

TEST(FeedSlide, ABallFedOverAGapLandsSilentlyAndFallsOn) {
  auto device = BootResumed(SavedGame(GameEasy, 2));
  ArmLaneOverFullColumn();
  gameVariables.boardColours[6] = BallEmpty;
  SoundProbe landed(SoundBallLanded);
  // Five ticks are the whole slide at speed 2, and the three further on are one whole fall.
  Tick(*device, 5);
  EXPECT_EQ(gameVariables.boardColours[0], BallBlue);
  EXPECT_FALSE(landed.Heard());
  Tick(*device, 3);
  EXPECT_EQ(gameVariables.boardColours[0], BallEmpty);
  EXPECT_EQ(gameVariables.boardColours[6], BallBlue);
  EXPECT_EQ(gameVariables.boardLetters[6], 2);
  EXPECT_TRUE(landed.Heard()) << "it comes to rest on the ball in row 2";
}

TEST_P(AtSpeed, FallsMoveBallAndLetterOneRowDownAtArrival) {
  const SpeedCase s = GetParam();
  auto device = BootResumed(SavedGame(GameEasy, s.speed));
  const std::int32_t colour = gameVariables.boardColours[6];
  gameVariables.boardLetters[6] = 5;
  // Emptying cell 12 takes the support from the ball in cell 6, directly above it. The board goes
  // on showing that ball in cell 6 until it arrives, so a reader of the board sees the old place
  // during the fall.
  gameVariables.boardColours[12] = BallEmpty;
  Tick(*device, s.fallSteps - 1);
  EXPECT_EQ(gameVariables.boardColours[6], colour) << "recorded in its cell while falling";
  EXPECT_EQ(gameVariables.boardColours[12], BallEmpty);
  Tick(*device);
  EXPECT_EQ(gameVariables.boardColours[12], colour);
  EXPECT_EQ(gameVariables.boardLetters[12], 5);
  EXPECT_EQ(gameVariables.boardLetters[6], 0);
  // The distance belongs to the cell, so it is back at 30 for the next ball that falls from there.
  EXPECT_EQ(play.fallRemaining[6], 30);
}

TEST(Falls, StandStillWhileTheColumnsTopPipeTakesARun) {
  auto device = BootResumed(SavedGame(GameEasy, 1));
  const std::int32_t colour = gameVariables.boardColours[14];
  gameVariables.boardColours[20] = BallEmpty;
  play.topRuns[2] = 1;
  Tick(*device);
  EXPECT_EQ(play.fallRemaining[14], 30);
  // The run must still be going here, or the unchanged 30 above would not show that the pipe held
  // the ball.
  ASSERT_NE(play.topRuns[2], 0);
  for (int i = 0; i < 20 && play.topRuns[2] != 0; ++i) Pump(*device);
  ASSERT_EQ(play.topRuns[2], 0);
  // Five ticks are one complete fall at speed 1, from cell 14 to cell 20.
  Tick(*device, 5);
  EXPECT_EQ(gameVariables.boardColours[20], colour) << "the fall goes on once the pipe is idle";
}

// Runs a splat to its end; false when it does not end within 20 ticks.
bool SplatToTheEnd(swirly::test::Device& device, std::int32_t cell, std::int32_t before) {
  // The step is looked at before the colour, so the old colour is only demanded while the splat
  // runs. The check after the loop covers a splat that ends on the twentieth tick.
  for (int i = 0; i < 20; ++i) {
    if (play.paintAnimStep[cell] == 0) return true;
    EXPECT_EQ(gameVariables.boardColours[cell], before) << "the ball changes only at the end";
    Pump(device);
  }
  return play.paintAnimStep[cell] == 0;
}

TEST(Splat, TheCellTakesThePaintColourAndKeepsItsLetter) {
  auto device = BootResumed(SavedGame(GameEasy, 1));
  gameVariables.boardLetters[33] = 4;
  gameVariables.paintColour = BallRed;
  SoundProbe painted(SoundBallPainted);
  ApplyPaintToCell(33);
  ASSERT_EQ(play.paintAnimStep[33], 1);
  ASSERT_TRUE(SplatToTheEnd(*device, 33, BallYellow));
  EXPECT_TRUE(painted.Heard());
  EXPECT_EQ(gameVariables.boardColours[33], BallRed);
  EXPECT_EQ(gameVariables.boardLetters[33], 4);
  // The request is raised by the end of the splat and served within the next two ticks.
  EXPECT_NE(play.paintPotRefresh, RefreshIdle) << "the pot is asked to roll the next colour";
  Pump(*device, 2);
  EXPECT_EQ(play.paintPotRefresh, RefreshIdle);
}

TEST(Splat, ChromaPaintsTheMixedColour) {
  auto device = BootResumed(SavedGame(GameEasy, 1));
  gameVariables.gameMode = GameChroma;
  gameVariables.paintColour = BallRed;
  ApplyPaintToCell(33);  // red on yellow
  // The splat carries the plain paint, red; the orange appears only in the cell, mixed with the
  // yellow ball at the end.
  EXPECT_EQ(play.splatColour, BallRed);
  ASSERT_TRUE(SplatToTheEnd(*device, 33, BallYellow));
  EXPECT_EQ(gameVariables.boardColours[33], BallOrange);
}

// The painted ball falls from 27 to 33 while the one from 21 moves into 27. Paint tied to the cell
// number would colour the wrong ball. Falls last 5, 3 or 2 ticks, so the arrival meets the splat
// at different points.
TEST_P(AtSpeed, SplatThePaintFollowsABallThatStartsToFall) {
  const SpeedCase s = GetParam();
  auto device = BootResumed(SavedGame(GameEasy, s.speed));
  gameVariables.paintColour = BallRed;
  const std::int32_t above = gameVariables.boardColours[21];
  ApplyPaintToCell(27);
  ASSERT_EQ(play.paintAnimStep[27], 1);
  gameVariables.boardColours[33] = BallEmpty;  // as if a pipe had taken it
  gameVariables.paintColour = BallRed;
  for (int i = 0; i < 20; ++i) Pump(*device);
  EXPECT_EQ(gameVariables.boardColours[33], BallRed) << "the painted ball, one row lower";
  EXPECT_EQ(gameVariables.boardColours[27], above) << "the ball above keeps its colour";
}

TEST(Splat, ABallTakenDuringItsSplatLeavesNoBallBehind) {
  auto device = BootResumed(SavedGame(GameEasy, 1));
  gameVariables.paintColour = BallRed;
  ApplyPaintToCell(5);
  gameVariables.boardColours[5] = BallEmpty;
  // Passing BallEmpty makes the helper check on each tick that the cell stays empty; a splat that
  // wrote its colour regardless would create a red ball here.
  ASSERT_TRUE(SplatToTheEnd(*device, 5, BallEmpty));
  EXPECT_EQ(gameVariables.boardColours[5], BallEmpty);
}

}  // namespace
