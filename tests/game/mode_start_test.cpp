// Choosing a mode: the mode help first, then the game.
#include <gtest/gtest.h>

#include "game/mode_start.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "records/ui_state.h"
#include "tests/game/stand_ins.h"

namespace {

// Checks ChooseGameMode, which either opens the mode help as an overlay or starts the game,
// depending on helpEnabled and helpShown. SetUp gives okPressed, screenInitialised and gamesPlayed
// values that differ from those a start leaves, so that each write shows up. Screen, overlay and
// mode are globals, and repaint requests are read from game_test::calls.
class ModeStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_test::ResetWorld();
    gameVariables.gamesPlayed = 4;
    okPressed = 1;
    screenInitialised = 1;
  }
};

TEST_F(ModeStartTest, HelpFirstThenTheGameCountedOnce) {
  gameVariables.helpEnabled = 1;
  ChooseGameMode(nullptr, GameHeat);
  EXPECT_EQ(overlay, OverlayModeHelp);
  EXPECT_EQ(helpMode, GameHeat);
  EXPECT_EQ(overlayHeight, 210);
  EXPECT_EQ(overlayOnlyRepaint, 1);
  EXPECT_EQ(game_test::calls, (std::vector<game_test::Call>{{"InvalidateTopBand", {210}}}));
  EXPECT_EQ(gameVariables.gamesPlayed, 4) << "the help does not count a game";
  EXPECT_EQ(gameVariables.gameMode, GameNone);
  EXPECT_EQ(screen, ScreenMainMenu);

  // With the help marked as shown, choosing the mode kept in helpMode starts the game, and only
  // now does the count go from 4 to 5.
  helpShown = 1;
  ChooseGameMode(nullptr, helpMode);
  EXPECT_EQ(gameVariables.gamesPlayed, 5);
  EXPECT_EQ(gameVariables.gameMode, GameHeat);
}

TEST_F(ModeStartTest, EveryModeStartsByTheSameSteps) {
  gameVariables.helpEnabled = 0;
  // The loop relies on the mode values running without a gap from GameEasy to GameChroma.
  for (int mode = GameEasy; mode <= GameChroma; ++mode) {
    SetUp();
    ChooseGameMode(nullptr, mode);
    EXPECT_EQ(screen, ScreenGame);
    EXPECT_EQ(screenInitialised, 0);
    EXPECT_EQ(okPressed, 0);
    EXPECT_EQ(gameVariables.gameMode, mode);
    EXPECT_EQ(play.fullRedrawRequest, 1);
    EXPECT_EQ(gameVariables.gamesPlayed, 5);
    EXPECT_EQ(overlay, OverlayNone) << "help disabled: never shown";
    EXPECT_TRUE(game_test::calls.empty()) << "the whole window is repainted, not a band";
  }
}

TEST_F(ModeStartTest, UnknownModeDoesNothing) {
  // Both help settings are tried because the mode must be rejected before the help opens as well
  // as before a game starts.
  for (int help : {0, 1}) {
    gameVariables.helpEnabled = static_cast<std::uint8_t>(help);
    for (int mode : {0, 6, -3}) ChooseGameMode(nullptr, mode);
  }
  EXPECT_EQ(overlay, OverlayNone);
  EXPECT_EQ(helpMode, 0);
  EXPECT_EQ(screen, ScreenMainMenu);
  EXPECT_EQ(gameVariables.gamesPlayed, 4);
}

}  // namespace
