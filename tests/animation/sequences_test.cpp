// The sequences of a resumed game: level-up, the marker blink, the game
// over with its hand-over, the drip pot and the EXTRA label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hi_scores.h"
#include "gamescreen/surfaces.h"
#include "host/gdi.h"
#include "host/types.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "tests/animation/play_fixture.h"

namespace {

using anim_test::BootResumed;
using anim_test::Pump;
using anim_test::SavedGame;
using anim_test::Tick;

// The screen pixels of a rectangle (device pixels), row by row.
std::vector<host::COLORREF> Region(const swirly::test::Device& device, int x, int y, int width,
                                   int height) {
  std::vector<host::COLORREF> pixels;
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) pixels.push_back(device.Pixel(column, row));
  }
  return pixels;
}

// A rectangle of the board surface (design units = pixels at 240 x 320).
std::vector<host::COLORREF> FieldRegion(int x, int y, int width, int height) {
  std::vector<host::COLORREF> pixels;
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) {
      pixels.push_back(host::GetPixel(fieldSurface.dc, column, row));
    }
  }
  return pixels;
}

// The level-up banner's place in the board surface.
std::vector<host::COLORREF> BannerArea() { return FieldRegion(33, 90, 150, 30); }

// Pumps until the level-up has ended; the number of ticks, or -1.
int UntilLevelUpEnds(swirly::test::Device& device) {
  for (int tick = 1; tick <= 100; ++tick) {
    Pump(device);
    if (play.levelUpPending == 0) return tick;
  }
  return -1;
}

TEST(LevelUp, ClearsTheBlackBallsWithTheirLettersAndRaisesTheLevel) {
  auto device = BootResumed(SavedGame(GameEasy, 1));
  GameVariables& v = gameVariables;
  v.level = 4;
  v.boardColours[1] = BallBlack;
  v.boardColours[4] = BallBlack;
  v.boardLetters[4] = 6;
  Pump(*device);
  const auto before = BannerArea();
  play.levelUpPending = 1;
  Pump(*device, 3);
  EXPECT_EQ(v.boardColours[1], BallEmpty) << "cleared on the second pass";
  EXPECT_EQ(v.boardColours[4], BallEmpty);
  EXPECT_EQ(v.boardLetters[4], 0) << "no coin is left on the emptied cell";
  EXPECT_EQ(v.level, 4) << "the level rises only at the end";
  EXPECT_NE(BannerArea(), before) << "the banner stands over the board";
  ASSERT_GT(UntilLevelUpEnds(*device), 0);
  EXPECT_EQ(v.level, 5);
  EXPECT_EQ(play.levelUpFrame, 0);
  EXPECT_NE(play.levelBadgeRefresh, RefreshIdle);
  Pump(*device);
  EXPECT_EQ(BannerArea(), before) << "the board redraw wipes the banner";
}

TEST(LevelUp, AtTheTopLevelClearsTheBlackBallsButShowsNoBannerAndKeepsNine) {
  auto device = BootResumed(SavedGame(GameEasy, 1));
  GameVariables& v = gameVariables;
  v.level = 9;
  v.boardColours[3] = BallBlack;
  Pump(*device);
  const auto before = BannerArea();
  play.levelUpPending = 1;
  Pump(*device, 3);
  EXPECT_EQ(v.boardColours[3], BallEmpty);
  EXPECT_EQ(BannerArea(), before);
  ASSERT_GT(UntilLevelUpEnds(*device), 0);
  EXPECT_EQ(v.level, 9);
}

TEST(MarkerBlink, AlternatesTheRestingBallEveryTenPassesAndPausesForTheLevelUp) {
  auto device = BootResumed(SavedGame(GameEasy, 1));
  // Cell 15 (row 2, column 2); on the screen at (78, 31 + 78).
  play.markerCell = 15;
  play.markerLife = 5;
  play.markerBlinkFrame = 0;
  std::vector<std::vector<host::COLORREF>> seen;
  for (int i = 0; i < 20; ++i) {
    Pump(*device);
    seen.push_back(Region(*device, 78, 109, 30, 30));
  }
  // Two passes per tick, the second the board repaint that the drawn ball
  // asks for (the badge's pass alone would leave the screen as it was): the
  // ball drawn at phases 0..9 shows after ticks
  // 1..5 (seen[0..4]), the lit picture after ticks 6..10, then again the
  // still one over the lit picture's own background.
  EXPECT_EQ(seen[1], seen[4]);
  EXPECT_NE(seen[4], seen[5]);
  EXPECT_EQ(seen[5], seen[9]);
  EXPECT_NE(seen[9], seen[10]);
  EXPECT_EQ(seen[11], seen[14]) << "a 20-pass cycle";

  const std::int32_t phase = play.markerBlinkFrame;
  play.levelUpPending = 1;
  play.levelUpFrame = 2;
  Pump(*device, 3);
  EXPECT_EQ(play.markerBlinkFrame, phase);
}

TEST(MarkerBlink, AnUnsupportedOrBusyBallDoesNotBlinkButThePhaseRunsOn) {
  auto device = BootResumed(SavedGame(GameEasy, 1));
  play.markerCell = 36;
  play.markerLife = 5;
  play.markerBlinkFrame = 0;
  gameVariables.boardColours[35] = BallEmpty;
  gameVariables.boardColours[29] = BallEmpty;
  gameVariables.boardColours[23] = BallEmpty;
  gameVariables.boardColours[17] = BallEmpty;
  gameVariables.boardColours[11] = BallEmpty;
  gameVariables.boardColours[5] = BallEmpty;
  play.laneColour[5] = BallEmpty;
  play.laneBusy[5] = 1;
  play.laneWait[5] = 1000;
  Pump(*device);
  EXPECT_EQ(play.boardAnimating, 0) << "an empty marked cell draws nothing";
  EXPECT_EQ(play.markerBlinkFrame, 1);
  play.markerLife = 1;
  Pump(*device);
  EXPECT_EQ(play.markerBlinkFrame, 3) << "the last period holds the phase at 2";
}

// Ticks the GameOver phase until the hand-over; false after 200 ticks.
bool UntilHandOver(swirly::test::Device& device) {
  for (int i = 0; i < 200; ++i) {
    Tick(device);
    if (play.gamePhase != GameOver) return true;
  }
  return false;
}

TEST(GameOver, FillsTheBoardBlackCarriesItOffAndHandsOverToTheNameEntry) {
  auto device = BootResumed(SavedGame(GameHard, 1));
  GameVariables& v = gameVariables;
  v.boardLetters[7] = 3;
  v.leftPipeHeat[1] = 10;
  v.score = 5000;
  play.gamePhase = GameOver;
  const std::int32_t score = v.score;
  Tick(*device);
  for (std::int32_t cell = 0; cell < 36; ++cell) {
    ASSERT_EQ(v.boardColours[cell], BallBlack);
    ASSERT_EQ(v.boardLetters[cell], 0);
  }
  while (play.gameOverFrame <= 50) Tick(*device);
  EXPECT_EQ(host::GetPixel(fieldSurface.dc, 20 + 150, 111 + 12), host::RGB(255, 186, 51))
      << "the score panel stands over the board";
  int busyPipes = 0;
  while (play.gameOverFrame <= 70 && play.gamePhase == GameOver) Tick(*device);
  for (std::int32_t k = 0; k < 6; ++k) {
    busyPipes += (play.leftRuns[k] != 0) + (play.topRuns[k] != 0) + (play.rightRuns[k] != 0) +
                 (play.bottomRuns[k] != 0);
  }
  EXPECT_EQ(busyPipes, 6) << "one pipe for each row or each column";
  ASSERT_TRUE(UntilHandOver(*device));
  for (std::int32_t cell = 0; cell < 36; ++cell) EXPECT_EQ(v.boardColours[cell], BallEmpty);
  EXPECT_EQ(v.score, score) << "no hot-pipe bonus and no letters after the end";
  EXPECT_EQ(screen, ScreenNameEntry) << "5000 beats the built-in fifth entry";
  EXPECT_EQ(modal, ModalNameKeyboard);
  EXPECT_EQ(play.gameOverStage, GameOverRunning);
  EXPECT_EQ(play.gameOverFrame, 0);
  EXPECT_EQ(v.gameMode, GameNone);
}

TEST(GameOver, AScoreThatOnlyEqualsTheFifthEntryGoesToTheHighScores) {
  auto device = BootResumed(SavedGame(GameEasy, 3));
  hiScoresEasy.entries[4].score = gameVariables.score;
  play.gamePhase = GameOver;
  play.timeUp = 1;
  ASSERT_TRUE(UntilHandOver(*device));
  EXPECT_EQ(screen, ScreenHiScores);
  EXPECT_EQ(modal, ModalNone);
}

struct DripCase {
  std::int32_t mode;
  std::int32_t frameAfterFirstTrigger;
};

// One process per mode: every boot starts from the program's own state.
class Drip : public ::testing::TestWithParam<DripCase> {};
// A resumed game's drip period is 0 until its first difficulty step, so
// the reload gives 6 and the step takes it to 5.
INSTANTIATE_TEST_SUITE_P(Modes, Drip,
                         ::testing::Values(DripCase{GameHard, 5}, DripCase{GamePanic, 5},
                                           DripCase{GameEasy, 0}, DripCase{GameHeat, 0}),
                         [](const auto& named) {
                           return "Mode" + std::to_string(named.param.mode);
                         });

TEST_P(Drip, StepsThePotOncePerTriggerInHardAndPanicOnly) {
  const DripCase c = GetParam();
  auto device = BootResumed(SavedGame(c.mode, 1));
  ASSERT_EQ(play.dripPeriod, 0);
  Tick(*device, 26);
  EXPECT_EQ(play.dripFrame, c.frameAfterFirstTrigger);
  EXPECT_EQ(play.dripTrigger, 0) << "cleared in every mode";
  const auto reloaded = Region(*device, 217, 276, 19, 24);
  Tick(*device, 50);
  EXPECT_EQ(play.dripFrame, c.frameAfterFirstTrigger == 0 ? 0 : 3);
  if (c.frameAfterFirstTrigger != 0) {
    EXPECT_NE(Region(*device, 217, 276, 19, 24), reloaded) << "the drop has formed";
  }
}

TEST(ExtraPopup, StandsTwentyPassesOverItsCellAndMovesWithANewAward) {
  auto device = BootResumed(SavedGame(GameEasy, 1));
  // Cell 8 is at row 1, column 1: the label at screen (48, 31 + 52).
  // A marked ball in the far corner keeps the board repainting on every
  // tick, so each tick's last pass shows the label.
  play.markerCell = 36;
  play.markerLife = 5;
  Pump(*device);
  const auto clean = Region(*device, 48, 83, 30, 12);
  play.extraPopupActive = 1;
  play.extraPopupCell = 8;
  Pump(*device);
  EXPECT_NE(Region(*device, 48, 83, 30, 12), clean);
  EXPECT_EQ(play.extraPopupFrames, 18) << "two passes";
  play.extraPopupCell = 31;
  Pump(*device);
  EXPECT_EQ(play.extraPopupFrames, 16) << "a second award does not restart the count";
  EXPECT_EQ(Region(*device, 48, 83, 30, 12), clean) << "the label moved away";
  EXPECT_NE(Region(*device, 18, 31 + 172, 30, 12), FieldRegion(18, 172, 30, 12))
      << "it stands on the screen over cell 31, not in the board surface";
  Pump(*device, 8);
  EXPECT_EQ(play.extraPopupActive, 0);
  EXPECT_EQ(play.extraPopupFrames, 0);
}

}  // namespace
