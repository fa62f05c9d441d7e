// The game tick: its phases, the order of its steps, the repaint
// handshake and the hand-over at the end of a game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_tick.h"
#include "game/hi_scores.h"
#include "host/crt.h"
#include "platform/sound_effects.h"
#include "records/game_screen_layout.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "records/screen_layout.h"
#include "records/ui_state.h"
#include "tests/game/board_fixture.h"
#include "tests/game/stand_ins.h"

namespace {

using game_test::Call;

// Runs RunGameTick on planted state and compares the recorded requests, in order, with the
// rectangles below, which hold for the layout that TickTest sets up. That fixture starts a running
// game on a board where nothing moves, so a quiet tick records nothing and a request can be traced
// to what the test planted. HandOverTest goes on from there with a finished game-over sequence and
// reads the screen, the modal layer and the name buffer. At the end whole games are played from a
// seed, with the repaint hook completing the moves that ticks arm.
const Call kWordStrip{"InvalidateDesignRect", {9, 247, 131, 265}};
const Call kReserveTube{"InvalidateDesignRect", {220, 92, 233, 208}};
const Call kDripPot{"InvalidateDesignRect", {217, 276, 236, 300}};
const Call kScoreBox{"InvalidateDesignRect", {146, 250, 206, 270}};
const Call kTimeBox{"InvalidateDesignRect", {210, 247, 240, 272}};
const Call kPaintPot{"InvalidateDesignRect", {217, 48, 235, 73}};
const Call kLevelBadge{"InvalidateDesignRect", {216, 217, 236, 237}};
// The board is 216 square and stands at the screen shift, (0, 31) after ResetWorld.
const Call kBoard{"InvalidateDesignRect", {0, 31, 216, 247}};

// A board on which nothing can move and no run stands.
constexpr const char* kQuietBoard =
    "GBGBGB"
    "BGBGBG"
    "GBGBGB"
    "BGBGBG"
    "GBGBGB"
    "BGBGBG";

// Empties the top-left cell over a lane holding a ball: the tick arms a
// feed move and so ends with a board repaint.
void OpenTopCell() {
  gameVariables.boardColours[0] = 0;
  play.laneBusy[0] = 1;
  play.laneColour[0] = BallRed;
}

class TickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_test::ResetWorld();
    layoutMode = Portrait240x320;
    centreOffsetX = 0;
    centreOffsetY = 0;
    // ResetWorld leaves the tables blank. The hand-over tests need the built-in names and scores,
    // so this has to come after it.
    ResetHiScoreTables();
    gameVariables.gameMode = GameEasy;
    gameVariables.level = 1;
    // Without this the first tick would be a Starting tick, which resets the game and with it the
    // values a test has planted.
    play.gamePhase = GameRunning;
    gameVariables.paintReserve = 40;
    game_test::SetBoard(kQuietBoard);
  }
};

TEST_F(TickTest, StartingTickResetsUnlessResumed) {
  play.gamePhase = GameStarting;
  gameVariables.score = 900;
  RunGameTick(nullptr);
  EXPECT_EQ(play.gamePhase, GameRunning);
  EXPECT_EQ(gameVariables.score, 0);
  EXPECT_EQ(play.pendingRefill, 40);
  EXPECT_TRUE(game_test::calls.empty()) << "nothing is repainted by this tick";

  SetUp();
  play.gamePhase = GameStarting;
  // With this flag set, the Starting tick moves on to Running but skips the reset, so the score of
  // 900 survives.
  play.restoredGame = 1;
  gameVariables.score = 900;
  RunGameTick(nullptr);
  EXPECT_EQ(play.gamePhase, GameRunning);
  EXPECT_EQ(gameVariables.score, 900);
}

TEST_F(TickTest, QuietRunningTickRepaintsNothing) {
  RunGameTick(nullptr);
  EXPECT_TRUE(game_test::calls.empty());
  // Fresh play state starts the three countdowns at 25, 100 and 400, and a Running tick takes one
  // from each even when no step is due.
  EXPECT_EQ(play.reserveTickCountdown, 24);
  EXPECT_EQ(play.runTickCountdown, 99);
  EXPECT_EQ(play.difficultyTickCountdown, 399);
}

TEST_F(TickTest, ABoardRepaintAskedForAfterTheLastTicksIsServedOnceByTheNext) {
  play.boardAnimating = 1;  // a pass after the last board repaint drew into the board
  RunGameTick(nullptr);
  EXPECT_EQ(game_test::calls, (std::vector<Call>{kBoard}));
  // Serving the request clears it; otherwise the second tick would repaint the board again.
  EXPECT_EQ(play.boardAnimating, 0);
  game_test::calls.clear();
  RunGameTick(nullptr);
  EXPECT_TRUE(game_test::calls.empty());
}

TEST_F(TickTest, StepsDueTogetherRunInOrder) {
  // PANIC brings in the time box, which the EASY ticks in this file do not repaint.
  gameVariables.gameMode = GamePanic;
  // A countdown found at 0 makes its step due on this very tick, so the three zeros bring all the
  // steps together.
  play.reserveTickCountdown = 0;
  play.runTickCountdown = 0;
  play.difficultyTickCountdown = 0;
  // A run through a standing marker leaves a sound from the run step.
  game_test::SetBoard(
      "GBGBGB"
      "BGBGBG"
      "GBGBGB"
      "BGBGBG"
      "GBGBGB"
      "RRRGBG");
  play.markerCell = 31;
  play.markerLife = 5;
  play.wordBonusFrame = 1;
  play.paintPotRefresh = RefreshRequested;
  play.levelBadgeRefresh = RefreshRequested;
  // This must come after SetBoard, which would fill the top-left cell again.
  OpenTopCell();
  RunGameTick(nullptr);
  // The sound comes from the run step, ahead of the repaints. The board is last, after the smaller
  // areas, so one repaint shows what the earlier steps changed.
  EXPECT_EQ(game_test::calls, (std::vector<Call>{{"PlayEffect", {EffectMarkerBonus}},
                                                 kWordStrip,
                                                 kReserveTube,
                                                 kDripPot,
                                                 kScoreBox,
                                                 kTimeBox,
                                                 kPaintPot,
                                                 kLevelBadge,
                                                 kBoard}));
  EXPECT_EQ(play.reserveTickCountdown, 24) << "a countdown reloaded this tick also counts";
  EXPECT_EQ(play.runTickCountdown, 99);
  EXPECT_EQ(play.difficultyTickCountdown, 399);
  EXPECT_EQ(play.dripTrigger, 1);
  EXPECT_EQ(play.panicTickPending, 1);
  // A served request goes on to Invalidated, not back to its idle value, so the tick can tell a
  // repaint already asked for from a new request.
  EXPECT_EQ(play.wordStripRefresh, RefreshInvalidated);
  EXPECT_EQ(play.paintPotRefresh, RefreshInvalidated);
  EXPECT_EQ(play.levelBadgeRefresh, RefreshInvalidated);
}

TEST_F(TickTest, StepsRecurEvery25And100And400Ticks) {
  std::vector<int> gauge, difficulty;
  play.pendingRefill = 1000;
  for (int tick = 1; tick <= 800; ++tick) {
    // Clearing before each tick ties what is recorded to that tick number.
    game_test::calls.clear();
    RunGameTick(nullptr);
    for (const Call& call : game_test::calls) {
      if (call == kReserveTube) gauge.push_back(tick);
      if (call == kScoreBox) difficulty.push_back(tick);
    }
  }
  // The gauge step falls on ticks 26, 51 and so on to 26 + 30 * 25 = 776. The next would be 801,
  // past the end of the loop, which leaves 31.
  ASSERT_EQ(gauge.size(), 31u);
  EXPECT_EQ(gauge[0], 26) << "the countdown starts at 25: due on the tick that finds 0";
  EXPECT_EQ(gauge[1] - gauge[0], 25);
  // The first is due after 400 full ticks, the second on tick 801, just outside the loop.
  EXPECT_EQ(difficulty, (std::vector<int>{401}));
}

TEST_F(TickTest, WordStripWaitsForTheGaugeStepOthersForTheNextTick) {
  play.wordStripRefresh = RefreshRequested;
  play.paintPotRefresh = RefreshRequested;
  RunGameTick(nullptr);
  // The reserve countdown is still at 25, so the gauge step that serves the word strip is not due,
  // while the paint pot needs no step.
  EXPECT_EQ(game_test::calls, (std::vector<Call>{kPaintPot}));
  EXPECT_EQ(play.wordStripRefresh, RefreshRequested);
}

TEST_F(TickTest, GaugeRunningEmptyFinishesTheTick) {
  // One unit in the reserve and one to drain bring the gauge to 0 in this step, which ends the
  // game.
  gameVariables.paintReserve = 1;
  play.pendingDrain = 1;
  play.reserveTickCountdown = 0;
  play.difficultyTickCountdown = 0;
  play.levelBadgeRefresh = RefreshRequested;
  RunGameTick(nullptr);
  EXPECT_EQ(play.gamePhase, GameOver);
  // The phase changes in the middle of the tick, yet the difficulty step and the badge request
  // after it are still served. The board is missing because nothing moved on it.
  EXPECT_EQ(game_test::calls, (std::vector<Call>{kReserveTube, kDripPot, kScoreBox, kLevelBadge}));

  game_test::calls.clear();
  play.paintPotRefresh = RefreshRequested;
  RunGameTick(nullptr);
  EXPECT_EQ(game_test::calls, (std::vector<Call>{kScoreBox, kBoard}))
      << "GameOver: difficulty on every tick, then the board; requests wait";
  EXPECT_EQ(play.paintPotRefresh, RefreshRequested);
  EXPECT_EQ(play.reserveTickCountdown, 24) << "countdowns run only in Running ticks";
}

TEST_F(TickTest, RepaintsFollowTheLayoutValues) {
  screenShiftX = 31;
  screenShiftY = 0;
  canvasShiftX = 31;
  canvasShiftY = 31;
  play.reserveTickCountdown = 0;
  OpenTopCell();
  RunGameTick(nullptr);
  // The board is placed at the screen shift. For the tube and the pot the canvas shift is added to
  // x but taken from y: the tube at (220, 92) moves to (220 + 31, 92 - 31) = (251, 61).
  EXPECT_EQ(game_test::calls, (std::vector<Call>{{"InvalidateDesignRect", {251, 61, 264, 177}},
                                                 {"InvalidateDesignRect", {248, 245, 267, 269}},
                                                 {"InvalidateDesignRect", {31, 0, 247, 216}}}));
}

// The end of a game: a finished game-over sequence hands over.
class HandOverTest : public TickTest {
 protected:
  // The base SetUp must run first, since it resets the fields planted here. They get values that
  // differ from what the hand-over leaves, so its clearing of `okPressed`, the stage and the frame
  // can be seen.
  void SetUp() override {
    TickTest::SetUp();
    play.gamePhase = GameOver;
    play.gameOverStage = GameOverFinished;
    play.gameOverFrame = 200;
    okPressed = 1;
    screen = ScreenGame;
    screenInitialised = 1;
  }
};

TEST_F(HandOverTest, QualifyingScoreOpensTheNameKeyboard) {
  gameVariables.gameMode = GameHard;
  gameVariables.score = 1366;
  // This index selects the entry whose name is offered for editing.
  hiScoresHard.lastIndex = 2;
  RunGameTick(nullptr);
  EXPECT_EQ(modal, ModalNameKeyboard);
  EXPECT_EQ(screen, ScreenNameEntry);
  EXPECT_EQ(screenInitialised, 0);
  EXPECT_EQ(okPressed, 0);
  EXPECT_EQ(shownScoreMode, GameHard);
  EXPECT_EQ(std::u16string(nameBuffer), std::u16string(hiScoresHard.entries[2].name))
      << "the name entered last in that mode";
  EXPECT_EQ(nameLength, static_cast<int>(std::u16string(nameBuffer).size()));
  EXPECT_EQ(play.gamePhase, GameStarting);
  EXPECT_EQ(play.gameOverStage, GameOverRunning);
  EXPECT_EQ(play.gameOverFrame, 0);
  EXPECT_EQ(gameVariables.gameMode, GameNone);
  // The tick that hands over still does its usual game-over work, the score box and then the
  // board.
  EXPECT_EQ(game_test::calls, (std::vector<Call>{kScoreBox, kBoard}));
}

TEST_F(HandOverTest, EqualToTheFifthDoesNotQualify) {
  gameVariables.gameMode = GameEasy;
  // A score that only equals the fifth place goes straight to the table; the name keyboard takes a
  // higher one.
  gameVariables.score = 2685;
  RunGameTick(nullptr);
  EXPECT_EQ(screen, ScreenHiScores);
  EXPECT_EQ(modal, ModalNone);
  EXPECT_EQ(shownScoreMode, GameEasy);
  EXPECT_EQ(play.gamePhase, GameStarting);
}

TEST_F(HandOverTest, FirstRunOffersTheFifthBuiltInName) {
  gameVariables.gameMode = GameChroma;
  gameVariables.score = 99999;
  RunGameTick(nullptr);
  // Nothing has set `lastIndex` since the tables were reset, and the name offered is that of the
  // last entry, index 4.
  EXPECT_EQ(std::u16string(nameBuffer), std::u16string(hiScoresChroma.entries[4].name));
}

TEST_F(HandOverTest, DamagedTableOffersABoundedName) {
  gameVariables.gameMode = GameHeat;
  gameVariables.score = 99999;
  // The table ends at index 4, so 77 cannot be used, and the name of entry 4 is offered instead.
  hiScoresHeat.lastIndex = 77;
  // The whole array is filled, leaving no terminator. The copy therefore has to stop by count, at
  // ten characters, and end the buffer itself, or reading it as a string below would run on.
  for (char16_t& unit : hiScoresHeat.entries[4].name) unit = u'W';
  RunGameTick(nullptr);
  EXPECT_EQ(std::u16string(nameBuffer), u"WWWWWWWWWW");
  EXPECT_EQ(nameLength, 10);
}

TEST_F(HandOverTest, UnknownModeShowsTheLastTable) {
  gameVariables.gameMode = 9;
  // Mode 9 has no table, so the hand-over leaves this choice as it finds it.
  shownScoreMode = GamePanic;
  RunGameTick(nullptr);
  EXPECT_EQ(screen, ScreenHiScores);
  EXPECT_EQ(shownScoreMode, GamePanic);
}

TEST_F(HandOverTest, NameKeyboardStandsByLayout) {
  struct Case {
    int layout, offsetX, offsetY, x, y;
  };
  // The centre offset is added to the place the layout gives: portrait 40 with an offset of 40
  // makes 80. The 320x320 layout is the exception and stays at (40, 40) with or without offsets.
  const Case cases[] = {
      {Portrait240x320, 0, 0, 0, 40},   {Square240x240, 0, 0, 0, 0},
      {Landscape320x240, 0, 0, 40, 0},  {Landscape640x480, 0, 0, 40, 0},
      {Portrait480x640, 0, 0, 0, 40},   {Square480x480, 0, 0, 0, 0},
      {Square320x320, 0, 0, 40, 40},    {Portrait240x320, 0, 40, 0, 80},
      {Landscape320x240, 40, 0, 80, 0}, {Square320x320, 40, 40, 40, 40},
  };
  for (const Case& c : cases) {
    // The hand-over of the last case left the phase at Starting, so without a fresh SetUp the next
    // tick would start a game and place no keyboard.
    SetUp();
    layoutMode = c.layout;
    centreOffsetX = c.offsetX;
    centreOffsetY = c.offsetY;
    gameVariables.score = 99999;
    RunGameTick(nullptr);
    EXPECT_EQ(nameBoxX, c.x) << "layout " << c.layout << " offsets " << c.offsetX << c.offsetY;
    EXPECT_EQ(nameBoxY, c.y) << "layout " << c.layout << " offsets " << c.offsetX << c.offsetY;
  }
}

TEST_F(HandOverTest, UnfinishedSequenceKeepsWaiting) {
  // OK is already pressed here, but that alone does not hand over: the stage must have reached
  // GameOverFinished.
  play.gameOverStage = GameOverPanelBuilt;
  RunGameTick(nullptr);
  EXPECT_EQ(play.gamePhase, GameOver);
  EXPECT_EQ(screen, ScreenGame);
  EXPECT_EQ(game_test::calls, (std::vector<Call>{kScoreBox, kBoard}));
}

TEST_F(TickTest, FinishedPhaseDoesNothing) {
  play.gamePhase = GameFinished;
  const PlayState before = play;
  RunGameTick(nullptr);
  EXPECT_TRUE(game_test::calls.empty());
  EXPECT_EQ(play.reserveTickCountdown, before.reserveTickCountdown);
}

// Stands for the feed and fall animations: every armed move completes on
// the first pass after it was armed.
void CompleteArmedMoves() {
  int* board = gameVariables.boardColours;
  int* letters = gameVariables.boardLetters;
  for (int slot = 1; slot <= 36; ++slot) {
    if (play.fallActive[slot] == 0) continue;
    play.fallActive[slot] = 0;
    // Slots count from 1 down the columns, while board cells count from 0 along the rows. Slot 8
    // is row 7 % 6 = 1, column 7 / 6 = 1, and so cell 6 * 1 + 1 = 7.
    const int row = (slot - 1) % 6;
    const int column = (slot - 1) / 6;
    const int cell = 6 * row + column;
    const int source = play.fallSource[slot];
    // Sources from 50 up mean a ball fed from a lane; the lane is taken from the column of the
    // slot. Lower values are board cells, used directly as an index.
    if (source >= 50) {
      board[cell] = play.laneColour[column];
      letters[cell] = play.laneLetter[column];
      // Freeing the lane completes the feed; a lane left busy would go on offering the ball that
      // has just landed.
      play.laneBusy[column] = 0;
      play.feedSlot[column] = 0;
    } else {
      board[cell] = board[source];
      letters[cell] = letters[source];
      // The ball has been copied, so its old cell must be emptied or it would stand on the board
      // twice.
      board[source] = 0;
      letters[source] = 0;
    }
  }
}

struct Outcome {
  std::vector<int> board, letters, lanes;
  int score;
  bool operator==(const Outcome&) const = default;
};

// Plays one game from a fresh world and returns what can be compared. Two calls with the same
// arguments must give equal outcomes, so nothing may carry over between them except through the
// seed.
Outcome PlayByTicks(unsigned seed, int ticks) {
  game_test::ResetWorld();
  layoutMode = Portrait240x320;
  gameVariables.gameMode = GameEasy;
  RunGameTick(nullptr);  // Starting: the reset
  // Seeding follows the Starting tick, so the random sequence begins with the first played tick.
  host::srand(seed);
  // This must follow ResetWorld, which clears the hook. Without it the armed moves would never
  // complete and the board would stay empty.
  game_test::onRepaint = CompleteArmedMoves;
  for (int tick = 0; tick < ticks; ++tick) RunGameTick(nullptr);
  Outcome outcome{};
  outcome.board.assign(gameVariables.boardColours, gameVariables.boardColours + 36);
  outcome.letters.assign(gameVariables.boardLetters, gameVariables.boardLetters + 36);
  // Colour and letter are packed into one number, so colour 3 with letter 4 gives 34.
  for (int j = 0; j < 6; ++j) outcome.lanes.push_back(play.laneColour[j] * 10 + play.laneLetter[j]);
  outcome.score = gameVariables.score;
  return outcome;
}

TEST(TickReplay, SameSeedSameGame) {
  const Outcome first = PlayByTicks(2024, 1500);
  const Outcome again = PlayByTicks(2024, 1500);
  const Outcome other = PlayByTicks(7, 1500);
  EXPECT_EQ(first, again);
  // Equal results for one seed would also come from a game that ignores the seed; a different
  // board for another seed rules that out.
  EXPECT_NE(first.board, other.board);
  int balls = 0;
  for (int colour : first.board) balls += colour != 0;
  // Two empty boards would match as well, so more than half of the 36 cells must hold a ball for
  // the comparison to mean anything.
  EXPECT_GT(balls, 18) << "the feed filled the board";
}

}  // namespace
