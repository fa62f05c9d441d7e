// The game's pace on a still board (full, nothing fed or falling), where
// the only painter passes are those the tick's own steps ask for: how many
// ticks an intake, a splat and a level-up take, how often a standing marker
// is drawn, and what the pace does to a score.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "records/game_variables.h"
#include "records/play_state.h"
#include "tests/animation/play_fixture.h"

namespace {

using anim_test::BootResumed;
using anim_test::SavedGame;
using anim_test::Tick;
using swirly::test::Device;

constexpr int kLimit = 2000;  // ticks; far beyond any row's figure

// Ticks until `done` holds, counted from the call; kLimit when it never does.
int TicksUntil(Device& device, const std::function<bool()>& done) {
  for (int ticks = 1; ticks <= kLimit; ++ticks) {
    Tick(device);
    if (done()) return ticks;
  }
  return kLimit;
}

// The top row's first three cells in one colour beside its left pipe: ticks
// from the run detection that hands it to the pipe to the last ball taken.
int LeftRunOfThree(Device& device) {
  for (std::int32_t cell : {0, 1, 2}) gameVariables.boardColours[cell] = BallOrange;
  TicksUntil(device, [] { return play.leftRuns[0] != 0; });
  return TicksUntil(device, [] { return play.leftRuns[0] == 0; });
}

// A tap on a resting ball, made after the first tick, to the paint colour
// written into its cell.
int PaintOfOneBall(Device& device) {
  Tick(device);
  // Cell 33 (row 5, column 3) is blue; the paint is red.
  device.Run("tap 123 214");
  if (play.paintAnimStep[33] == 0) return -1;
  return TicksUntil(device, [] { return play.paintAnimStep[33] == 0; });
}

// The gauge overflows at the next gauge step: ticks from then to the level
// raised.
int LevelUp(Device& device) {
  gameVariables.paintReserve = 76;
  play.pendingRefill = 1;
  play.pendingDrain = 0;
  TicksUntil(device, [] { return play.levelUpPending != 0; });
  return TicksUntil(device, [] { return gameVariables.level == 2; });
}

// Painter passes in the 300 ticks from the difficulty step at tick 401 that
// finds a marker standing on a resting ball: the blink phase moves one step
// a pass.
int MarkerPasses(Device& device) {
  Tick(device, 400);
  play.markerCell = 36;
  play.markerLife = 10;
  int passes = 0;
  for (int tick = 0; tick < 300; ++tick) {
    const std::int32_t before = play.markerBlinkFrame;
    Tick(device);
    passes += (play.markerBlinkFrame - before + 20) % 20;
  }
  return play.markerCell == 36 ? passes : -1;
}

// The gauge overflows at the first Running tick's gauge step; a run of three
// set up after that tick's detection is detected at tick 101 and pays at the
// level the level-up has reached by then.
int PaymentAfterOverflow(Device& device) {
  gameVariables.paintReserve = 76;
  play.pendingRefill = 1;
  play.pendingDrain = 0;
  Tick(device);
  for (std::int32_t cell : {18, 19, 20}) gameVariables.boardColours[cell] = BallOrange;
  const std::int32_t before = gameVariables.score;
  TicksUntil(device, [] { return play.leftRuns[3] != 0; });
  return gameVariables.score - before;
}

// Columns 1 (rows 3 to 5, nothing above) and 4 (the whole column) in one
// colour each beside their bottom pipes: ticks from the detection to the
// last ball of both.
int TwoBottomRuns(Device& device) {
  for (std::int32_t cell : {1, 7, 13}) gameVariables.boardColours[cell] = BallEmpty;
  for (std::int32_t cell : {19, 25, 31}) gameVariables.boardColours[cell] = BallOrange;
  for (std::int32_t cell : {4, 10, 16, 22, 28, 34}) gameVariables.boardColours[cell] = BallGreen;
  TicksUntil(device, [] { return play.bottomRuns[1] != 0 && play.bottomRuns[4] != 0; });
  return TicksUntil(device, [] { return play.bottomRuns[1] == 0 && play.bottomRuns[4] == 0; });
}

struct PaceRow {
  const char* name;
  std::int32_t speed;  // GameSpeed
  int (*measure)(Device&);
  int expected;
};

void PrintTo(const PaceRow& row, std::ostream* os) { *os << row.name; }

class StillBoard : public ::testing::TestWithParam<PaceRow> {};

INSTANTIATE_TEST_SUITE_P(
    Rows, StillBoard,
    ::testing::Values(PaceRow{"RunOfThreeNormal", 1, LeftRunOfThree, 100},
                      PaceRow{"RunOfThreeFast", 2, LeftRunOfThree, 50},
                      PaceRow{"RunOfThreeFastest", 3, LeftRunOfThree, 25},
                      PaceRow{"Paint", 1, PaintOfOneBall, 50}, PaceRow{"LevelUp", 1, LevelUp, 475},
                      PaceRow{"MarkerPasses", 1, MarkerPasses, 37},
                      PaceRow{"PaymentAfterOverflow", 1, PaymentAfterOverflow, 96},
                      PaceRow{"TwoBottomRuns", 1, TwoBottomRuns, 200}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_P(StillBoard, KeepsTheGamesPace) {
  const PaceRow& row = GetParam();
  std::unique_ptr<Device> device = BootResumed(SavedGame(GameEasy, row.speed));
  // Every lane waits: no ball comes in to fill a cell that a pipe empties.
  for (std::int32_t lane = 0; lane < 6; ++lane) {
    play.laneBusy[lane] = 1;
    play.laneColour[lane] = BallEmpty;
    play.laneWait[lane] = kLimit + 1;
  }
  EXPECT_EQ(row.measure(*device), row.expected);
}

}  // namespace
