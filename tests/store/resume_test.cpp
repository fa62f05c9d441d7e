// A game left with "Save and Exit?" and played on after the program starts
// again on the same registry file, through the whole program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "gamescreen/layout.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "tests/support/device_fixture.h"
#include "tests/support/fresh_program.h"
#include "tests/support/game_program.h"
#include "tests/support/set_up_program.h"
#include "ui/boxes.h"

namespace {

using swirly::test::Device;

// At 240 x 320 a design point is a device pixel.
std::string Tap(std::int32_t x, std::int32_t y) {
  return "tap " + std::to_string(x) + " " + std::to_string(y);
}

std::string TapCell(std::int32_t cell) {
  return Tap(screenShiftX + 18 + 30 * (cell % 6) + 15, screenShiftY + 18 + 30 * (cell / 6) + 15);
}

// A tap paints the cell, and the ball has the paint's colour once the
// splat has run.
void ExpectATapPaints(Device& device, std::int32_t cell) {
  const std::int32_t paint = gameVariables.paintColour;
  ASSERT_NE(gameVariables.boardColours[cell], paint);
  device.Run(TapCell(cell));
  EXPECT_NE(play.paintAnimStep[cell], 0) << "cell " << cell;
  device.Wait(1000);
  EXPECT_EQ(gameVariables.boardColours[cell], paint) << "cell " << cell;
}

// The game tick runs: its run check counts down.
bool GameTicks(Device& device) {
  const std::int32_t before = play.runTickCountdown;
  device.Wait(100);
  return play.runTickCountdown != before;
}

TEST(SaveAndExit, TheNextStartPlaysOnInTheSameGame) {
  GameVariables saved = swirly::test::SavedGame(GameHard, 2);
  saved.level = 3;
  saved.score = 2500;
  Device first(swirly::test::BootOn(saved));
  ASSERT_EQ(screen, ScreenGame);
  ExpectATapPaints(first, 3);
  ASSERT_TRUE(GameTicks(first));
  first.Run(Tap(iconAnchorX + 8, iconAnchorY + 8));
  ASSERT_EQ(pendingConfirm, ConfirmSaveAndExit);
  const GameVariables left = gameVariables;
  first.Run(Tap(120, 260));  // Yes
  ASSERT_FALSE(first.Running());
  EXPECT_EQ(first.End(), 0);
  const std::string registry = first.RegistryText();

  swirly::test::ReturnToProcessStart();
  swirly::test::BootOptions again = swirly::test::BootOn(saved);
  again.registryText = registry;
  Device second(again);
  ASSERT_EQ(screen, ScreenGame);
  EXPECT_EQ(gameVariables.gameMode, GameHard);
  EXPECT_EQ(gameVariables.gameSpeed, 2);
  EXPECT_EQ(gameVariables.level, 3);
  EXPECT_EQ(gameVariables.score, left.score);
  EXPECT_EQ(gameVariables.paintColour, left.paintColour);
  EXPECT_TRUE(std::equal(std::begin(left.boardColours), std::end(left.boardColours),
                         std::begin(gameVariables.boardColours)))
      << "the board as left, with the painted ball";
  EXPECT_EQ(gameVariables.boardColours[3], BallRed);
  EXPECT_TRUE(GameTicks(second));
  ExpectATapPaints(second, 4);
  second.Run("close");
  EXPECT_EQ(second.End(), 0);
}

}  // namespace
