// The play state: every program-wide variable of the game in progress that
// is not stored (the stored ones are fields of `gameVariables`), with the
// numbering schemes the rules, the game screen and the animations share.
//
// `play` holds the values of program start; assigning `PlayState{}` puts
// them back. Units: "ticks" are Running game ticks, "passes" painter
// passes of the game screen, "steps" calls of the named rule, distances
// design units. Cells are CellIndex 0..35 = 6 x row + column (row 0 at the
// top) unless a field says CellNumber (CellIndex + 1, 0 = none).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

enum GameMode : std::int32_t {
  GameNone = 0,
  GameEasy = 1,
  GameHard = 2,
  GamePanic = 3,
  GameHeat = 4,
  GameChroma = 5
};

enum GamePhase : std::int32_t {
  GameStarting = 0,
  GameRunning = 1,
  GameOver = 2,
  GameFinished = 10
};

enum GameOverStage : std::int32_t {
  GameOverRunning = 0,
  GameOverPanelBuilt = 1,
  GameOverFinished = 10
};

enum BallColour : std::int32_t {
  BallEmpty = 0,
  BallRed = 1,
  BallYellow = 2,
  BallBlue = 3,
  BallGreen = 4,
  BallPurple = 5,
  BallOrange = 6,
  BallBlack = 7
};

// LetterCode: 1..7 the seven distinct letters of the bonus word, 0 none.
inline constexpr std::int32_t LetterCodeCount = 7;

enum PipeSide : std::int32_t { PipeTop = 1, PipeBottom = 2, PipeRight = 3, PipeLeft = 4 };

// Index of the per-pipe arrays `runClaims`, `suctionRemaining` and
// `suctionProgress`; within a side by row (left, right) or column (top,
// bottom) 0..5.
enum RunSide : std::int32_t { RunLeft = 0, RunTop = 1, RunRight = 2, RunBottom = 3 };

// The repaint handshake of the word strip, paint pot and level badge: the
// rules set Requested, the Running tick turns it into Invalidated while it
// invalidates the widget, the painter draws it and sets Idle.
enum RefreshState : std::int32_t { RefreshIdle = 0, RefreshRequested = 1, RefreshInvalidated = 2 };

inline constexpr std::int32_t BoardCells = 36;

// FallSlotNumber 1..36 of a move into (row, column); element 0 of the fall
// slot arrays is never used.
inline constexpr std::int32_t FallSlots = BoardCells + 1;

constexpr std::int32_t FallSlotNumber(std::int32_t row, std::int32_t column) {
  return 6 * column + row + 1;
}

// Source of a fall slot that is the move out of the feed of `column`.
constexpr std::int32_t FeedSource(std::int32_t column) { return 50 + column; }

// Design units a move covers: a fall one cell, a feed the slide from rest in
// its pipe to the top cell; a new game's suction starts one cell away.
inline constexpr std::int32_t FallDistance = 30;
inline constexpr std::int32_t FeedDistance = 48;
inline constexpr std::int32_t SuctionStartDistance = 30;

// Running ticks between two runs of each part of the Running tick: the word
// sequence and the paint gauge, the run detection, difficulty and the marker.
inline constexpr std::int32_t ReserveTickPeriod = 25;
inline constexpr std::int32_t RunTickPeriod = 100;
inline constexpr std::int32_t DifficultyTickPeriod = 400;

template <std::size_t N, class T>
constexpr std::array<T, N> Filled(const T& value) {
  std::array<T, N> values{};
  values.fill(value);
  return values;
}

struct PlayState {
  // Phase and end of game.
  std::int32_t gamePhase = GameStarting;         // GamePhase
  std::int32_t gameOverStage = GameOverRunning;  // GameOverStage
  std::int32_t gameOverFrame = 0;                // passes of the game-over sequence, 0..110, 200
  std::int32_t timeUp = 0;                       // 1: the PANIC clock ran out
  std::uint8_t restoredGame = 0;                 // 1: the first tick skips the reset

  // Pipes. Heat itself is stored (`gameVariables`).
  std::int32_t hotPipePicks = 5;     // HEAT: random picks of the next hot-pipe choice, 1..7
  std::int32_t pendingCooling = 0;   // cooling stock earned by paints
  std::int32_t coolingCooldown = 0;  // cooling calls to wait before the next step, 0..9

  // Runs and intake. Counters: balls the pipe still has to take, 0 idle.
  std::int32_t leftRuns[6] = {};      // by row
  std::int32_t topRuns[6] = {};       // by column
  std::int32_t rightRuns[6] = {};     // by row
  std::int32_t bottomRuns[6] = {};    // by column
  std::uint8_t runClaims[4][6] = {};  // [RunSide][row or column]: 1 claimed
  // [RunSide][row or column], design units
  std::array<std::array<std::int32_t, 6>, 4> suctionRemaining =
      Filled<4>(Filled<6>(SuctionStartDistance));
  std::int32_t suctionProgress[4][6] = {};  // [RunSide][row or column], design units

  // Word letters.
  std::uint8_t letterPending[LetterCodeCount + 1] = {};  // by LetterCode; [0] unused
  std::int32_t wordBonusFrame = 0;                       // 0 idle, 1..23 steps, 24 or more finished

  // Paint.
  std::int32_t splatColour = 0;  // BallColour of the splat in progress
  // splat step per cell: 0 idle, 1..9 odd running, 11 done
  std::int32_t paintAnimStep[BoardCells] = {};

  // Paint gauge and drip (units of paint).
  std::int32_t pendingRefill = 0;        // units still to add, one per gauge step
  std::int32_t pendingDrain = 0;         // units still to remove, one per gauge step
  std::int32_t paintCost = 0;            // units one paint costs
  std::uint8_t levelUpPending = 0;       // 1: the gauge overflowed, the level-up is due
  std::int32_t levelUpFrame = 0;         // passes of the level-up sequence, 0..40
  std::int32_t dripPeriod = 0;           // HARD, PANIC: gauge steps between drips
  std::int32_t dripCountdown = 0;        // gauge steps to the next drip
  std::int32_t dripFrame = 0;            // step of the drip-pot animation
  std::int32_t dripTrigger = 0;          // 1: one drip-pot step is due
  std::int32_t reserveSurfaceFrame = 0;  // step of the reserve tube's surface, 0..8

  // PANIC clock (the clock itself is stored).
  std::int32_t panicTickPending = 0;  // 1: one clock step is due

  // Bonus marker and EXTRA label.
  std::int32_t markerPause = 0;       // difficulty steps before the next placing, 0..29
  std::int32_t markerCell = 0;        // CellNumber of the marked ball, 0 none
  std::int32_t markerLife = 0;        // difficulty steps the marker still stands, 0..10
  std::int32_t markerBlinkFrame = 0;  // blink phase, 0..19
  std::uint8_t extraPopupActive = 0;  // 1: the EXTRA label is shown
  std::int32_t extraPopupCell = 0;    // CellNumber under the label
  std::int32_t extraPopupFrames = 0;  // passes the label still stays, 0..20

  // Feed lanes, by column 0..5 (lane k = column + 1).
  std::uint8_t laneBusy[6] = {};                        // 1: holding a ball or waiting
  std::int32_t laneColour[6] = {};                      // BallColour of the next ball, 0 none drawn
  std::int32_t laneLetter[6] = {};                      // LetterCode of the next ball
  std::int32_t laneWait[6] = {20, 20, 20, 20, 20, 20};  // generator calls still to wait

  // Feed and fall slots, armed by the tick and taken by the next pass.
  std::int32_t feedSlot[6] = {};    // by column: 0 idle, FeedSource(column) armed
  std::int32_t feedColour[6] = {};  // BallColour being fed
  std::array<std::int32_t, 6> feedCountdown =
      Filled<6>(FeedDistance);              // feed counter, design units
  std::int32_t feedTravel[6] = {};          // design units out of the pipe, 0..FeedDistance
  std::int32_t fallActive[FallSlots] = {};  // by FallSlotNumber: 1 the move is armed
  std::int32_t fallSource[FallSlots] = {};  // CellIndex above, or FeedSource(column)
  std::int32_t fallColour[FallSlots] = {};  // BallColour of the moving ball
  // by source CellIndex, design units still to fall
  std::array<std::int32_t, BoardCells> fallRemaining = Filled<BoardCells>(FallDistance);

  // Tick countdowns, in Running ticks; never reset between games.
  std::int32_t reserveTickCountdown = ReserveTickPeriod;
  std::int32_t difficultyTickCountdown = DifficultyTickPeriod;
  std::int32_t runTickCountdown = RunTickPeriod;

  // Repaint requests to the game screen.
  std::uint8_t boardAnimating = 0;               // 1: the tick ends with a board repaint
  std::int32_t boardRedrawRequest = 0;           // 1: the next pass redraws every cell
  std::int32_t cursorMoved = 0;                  // 1: redraw the board and the key cursor
  std::int32_t scoreDirty = 0;                   // 1: redraw the score box
  std::int32_t reserveGaugeDirty = 0;            // 1: redraw the reserve tube
  std::int32_t wordStripRefresh = RefreshIdle;   // RefreshState
  std::int32_t paintPotRefresh = RefreshIdle;    // RefreshState; drawing rolls the next colour
  std::int32_t levelBadgeRefresh = RefreshIdle;  // RefreshState
  std::int32_t fullRedrawRequest = 0;  // 1: the next paint lays out, builds and ticks once
};

extern PlayState play;
