// Runs taken into the pipes ball by ball in resumed games: the far cell
// emptied, the letters collected and moved, the heat, the hot-pipe bonus,
// the intake sound, and the claims cleared after the last ball.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Pumps until the pipe's count changes; false after 30 ticks without.
bool UntilTaken(swirly::test::Device& device, const std::int32_t& runs) {
  const std::int32_t before = runs;
  for (int i = 0; i < 30; ++i) {
    Pump(device);
    // Only a drop of exactly one counts: 3 to 2 returns true, while 3 to 1 or a reloaded counter
    // returns false and fails the caller's ASSERT_TRUE.
    if (runs != before) return runs == before - 1;
  }
  return false;
}

struct SideCase {
  const char* name;
  std::int32_t* runs;     // the pipe's counter (line 2)
  std::int32_t* heat;     // the pipe's heat (line 2)
  std::int32_t cells[3];  // balls 0, 1, 2 from the pipe outward
};

// Declared ahead of its body because the name generator below calls it.
std::vector<SideCase> LineTwoPipes();

// One process per side: every boot starts from the program's own state.
class OnSide : public ::testing::TestWithParam<std::size_t> {};
INSTANTIATE_TEST_SUITE_P(Sides, OnSide, ::testing::Values(0u, 1u, 2u, 3u),
                         [](const auto& named) { return LineTwoPipes()[named.param].name; });

std::vector<SideCase> LineTwoPipes() {
  GameVariables& v = gameVariables;
  return {
      {"left", &play.leftRuns[1], &v.leftPipeHeat[2], {6, 7, 8}},
      {"top", &play.topRuns[1], &v.topPipeHeat[2], {1, 7, 13}},
      {"right", &play.rightRuns[1], &v.rightPipeHeat[2], {11, 10, 9}},
      {"bottom", &play.bottomRuns[1], &v.bottomPipeHeat[2], {31, 25, 19}},
  };
}

// The three balls share one colour, so emptying the far cell looks the same as moving the whole
// run; only the letters have to move. From the pipe outward they read 1, 0, 3, then 0, 3, 0, then
// 3, 0, 0, and all 0 at the end.
TEST_P(OnSide, TakesTheFarCellFirstAndMovesTheLettersTowardThePipe) {
  const std::size_t i = GetParam();
  auto device = BootResumed(SavedGame(GameEasy, 1));
  const SideCase s = LineTwoPipes()[i];
  SCOPED_TRACE(s.name);
  GameVariables& v = gameVariables;
  for (std::int32_t cell : s.cells) v.boardColours[cell] = BallGreen;
  v.boardLetters[s.cells[0]] = 1;
  v.boardLetters[s.cells[2]] = 3;
  *s.heat = 2;
  *s.runs = 3;
  // This claim belongs to a left-pipe row whichever side is tested, so the last check shows that
  // the other pipes also clear claims that are not their own.
  play.runClaims[RunLeft][1] = 1;
  const std::int32_t score = v.score;

  ASSERT_TRUE(UntilTaken(*device, *s.runs));
  EXPECT_EQ(v.boardColours[s.cells[2]], BallEmpty);
  EXPECT_EQ(v.wordSlots[1], 1) << "the leading ball's letter is collected";
  EXPECT_EQ(v.boardLetters[s.cells[1]], 3) << "the far letter moves one cell";
  EXPECT_EQ(v.boardLetters[s.cells[2]], 0);
  EXPECT_EQ(*s.heat, 3);
  EXPECT_EQ(v.score, score + 284);
  EXPECT_EQ(play.runClaims[RunLeft][1], 1) << "claims stand until the last ball";

  ASSERT_TRUE(UntilTaken(*device, *s.runs));
  EXPECT_EQ(v.boardColours[s.cells[1]], BallEmpty);
  EXPECT_EQ(v.boardLetters[s.cells[0]], 3);
  EXPECT_EQ(*s.heat, 4);

  ASSERT_TRUE(UntilTaken(*device, *s.runs));
  EXPECT_EQ(v.boardColours[s.cells[0]], BallEmpty);
  EXPECT_EQ(v.boardLetters[s.cells[0]], 0);
  EXPECT_EQ(v.wordSlots[3], 1);
  EXPECT_EQ(*s.heat, 5);
  // The two letters pay 284 each; the middle ball has no letter and, in a pipe below heat 10, adds
  // nothing.
  EXPECT_EQ(v.score, score + 2 * 284);
  EXPECT_EQ(play.runClaims[RunLeft][1], 0) << "the last ball clears every claim";
}

TEST_P(OnSide, ARedHotPipePaysForEveryBallAfterTheOneThatHeatsItToTen) {
  const std::size_t i = GetParam();
  auto device = BootResumed(SavedGame(GameEasy, 2));
  const SideCase s = LineTwoPipes()[i];
  SCOPED_TRACE(s.name);
  GameVariables& v = gameVariables;
  v.level = 3;
  for (std::int32_t cell : s.cells) v.boardColours[cell] = BallPurple;
  *s.heat = 9;
  *s.runs = 3;
  const std::int32_t score = v.score;
  const std::int32_t refill = play.pendingRefill;
  ASSERT_TRUE(UntilTaken(*device, *s.runs));
  EXPECT_EQ(*s.heat, 10);
  EXPECT_EQ(v.score, score) << "the ball that brings the pipe to 10 pays nothing";
  ASSERT_TRUE(UntilTaken(*device, *s.runs));
  ASSERT_TRUE(UntilTaken(*device, *s.runs));
  EXPECT_EQ(*s.heat, 10);
  // The first ball takes the heat from 9 to 10 unpaid; the other two pay 214 times level 3, 642
  // each, so 1284 in all.
  EXPECT_EQ(v.score, score + 2 * 214 * 3);
  EXPECT_EQ(play.pendingRefill, refill + 2 * 3);
  EXPECT_EQ(intakeSoundTier, 4);
}

// The totals follow from the restarts: a ball needs 5 passes from offset 30 and 4 from offset 20,
// which gives 5+5+5 = 15, 5+4+4 = 13 and 4+4+4 = 12.
struct TimingCase {
  const char* name;
  bool top;              // a top pipe, else a left one
  std::int32_t suction;  // the offset the pipe starts the run from
  std::int32_t passes;   // passes until the last of three balls is taken
};

// One process per case; a pumped tick is two passes (the level badge's and
// the board's) until the first 25-tick step.
class IntakeTiming : public ::testing::TestWithParam<TimingCase> {};
INSTANTIATE_TEST_SUITE_P(RunsOfThree, IntakeTiming,
                         ::testing::Values(TimingCase{"LeftPipe", false, 30, 15},
                                           TimingCase{"FirstTopRun", true, 30, 13},
                                           TimingCase{"LaterTopRun", true, 20, 12}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_P(IntakeTiming, TheLeftPipesRestartEveryBallFromThirtyTheOthersFromTwenty) {
  const TimingCase c = GetParam();
  auto device = BootResumed(SavedGame(GameEasy, 1));
  GameVariables& v = gameVariables;
  const std::int32_t cells[3] = {c.top ? 3 : 18, c.top ? 9 : 19, c.top ? 15 : 20};
  for (std::int32_t cell : cells) v.boardColours[cell] = BallOrange;
  std::int32_t& runs = c.top ? play.topRuns[3] : play.leftRuns[3];
  play.suctionRemaining[c.top ? RunTop : RunLeft][3] = c.suction;
  runs = 3;
  // Passes come in pairs, so the count is only checked to the tick. For 15, seven ticks make 14
  // passes and the eighth tick covers the last one; for 12, five ticks make 10 and the sixth
  // brings 11 and 12.
  Pump(*device, (c.passes - 1) / 2);
  EXPECT_EQ(runs, 1) << "the last ball is not in after " << (c.passes - 1) / 2 * 2 << " passes";
  Pump(*device);
  EXPECT_EQ(runs, 0);
  // The offset a finished run leaves behind is where the next run starts, hence the 20 of
  // LaterTopRun.
  EXPECT_EQ(play.suctionRemaining[c.top ? RunTop : RunLeft][3], c.top ? 20 : 30);
}

TEST(Intake, EachBallSoundsOnceAtTheTierOfItsPipesHeat) {
  auto device = BootResumed(SavedGame(GameEasy, 1));
  GameVariables& v = gameVariables;
  SoundProbe intake(SoundIntakeTier1);
  for (std::int32_t cell : {6, 7, 8}) v.boardColours[cell] = BallRed;
  play.leftRuns[1] = 3;
  int heard = 0;
  for (int i = 0; i < 30 && play.leftRuns[1] != 0; ++i) {
    Pump(*device);
    // The probe listens for tier 1 alone and is asked after every tick, so a ball sounding at
    // another tier would leave the count below three.
    if (intake.Heard()) ++heard;
  }
  EXPECT_EQ(play.leftRuns[1], 0);
  EXPECT_EQ(heard, 3);
  EXPECT_EQ(intakeSoundSide, PipeLeft);
}

TEST(Intake, HeatPipesNeverWarmAndTheLastBallPaysOnlyUnderTheNewChoice) {
  auto device = BootResumed(SavedGame(GameHeat, 3));
  GameVariables& v = gameVariables;
  for (std::int32_t cell : {6, 7}) v.boardColours[cell] = BallBlue;
  v.leftPipeHeat[2] = 10;
  play.leftRuns[1] = 2;
  const std::int32_t score = v.score;
  ASSERT_TRUE(UntilTaken(*device, play.leftRuns[1]));
  EXPECT_EQ(v.score, score + 214);
  ASSERT_TRUE(UntilTaken(*device, play.leftRuns[1]));
  // The hot pipes may be chosen anew with the last ball, so the test reads the heat afterwards and
  // accepts either outcome: 428 points in all if the pipe is still hot, 214 if not.
  const bool stillHot = v.leftPipeHeat[2] == 10;
  EXPECT_EQ(v.score, score + 214 + (stillHot ? 214 : 0));
  for (std::int32_t k = 1; k <= 6; ++k) {
    for (std::int32_t heat :
         {v.leftPipeHeat[k], v.topPipeHeat[k], v.rightPipeHeat[k], v.bottomPipeHeat[k]}) {
      EXPECT_TRUE(heat == 0 || heat == 10) << "heat follows the hot-pipe choice only";
    }
  }
}

TEST(Intake, APaintedRunIsDetectedAndCarriedOff) {
  auto device = BootResumed(SavedGame(GameEasy, 3));
  GameVariables& v = gameVariables;
  v.paintColour = BallRed;
  ApplyPaintToCell(1);  // row 0 reads red, red, red, green, ...
  ApplyPaintToCell(2);
  Pump(*device, 6);
  ASSERT_EQ(v.boardColours[1], BallRed);
  ASSERT_EQ(v.boardColours[2], BallRed);
  const std::int32_t score = v.score;
  bool claimed = false;
  // The counter is 0 before the run is accepted as well as after it is taken, so `claimed` must
  // have been seen first or the loop would end at once.
  for (int i = 0; i < 120 && !(claimed && play.leftRuns[0] == 0); ++i) {
    Pump(*device);
    claimed = claimed || play.leftRuns[0] != 0;
  }
  EXPECT_TRUE(claimed) << "the run next to the left pipe of row 1 is accepted";
  EXPECT_EQ(play.leftRuns[0], 0);
  EXPECT_GT(v.score, score);
  EXPECT_EQ(v.leftPipeHeat[1], 3) << "three balls taken";
}

}  // namespace
