/*
 * Moves the paint reserve by its pending amounts and derives paint cost, drip period or hot-pipe
 * picks from score and level. The two steps share the paint cost: the difficulty step writes the
 * table's value, and the gauge step may then force another in the dripping modes. Overflow and
 * game over are only flagged in the play state, and each step ends by repainting its own widget.
 */
#include "game/gauge.h"

#include <array>
#include <limits>

#include "game/counters.h"
#include "game/game_tick.h"
#include "game/random.h"
#include "records/game_variables.h"
#include "records/geometry.h"
#include "records/play_state.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct Band {
  std::int32_t lowScore, highScore, minLevel;
  std::int32_t plainCost, hotPipePicks;
  std::int32_t drippingCost, dripPeriod;
};

// "above n" is n + 1..kMax. Rows 16 and 17 stand in this order on purpose:
// 72001..74899 takes row 17, above 75000 takes row 16.
constexpr Band kBands[DifficultyRows] = {
    {kMin, kMax, 0, 4, 7, 2, 10},   {2001, 3799, 2, 6, 6, 2, 8},    {5001, 7799, 0, 5, 5, 2, 8},
    {9001, 9989, 2, 6, 6, 2, 8},    {10001, kMax, 0, 5, 6, 2, 7},   {11001, 12899, 0, 6, 5, 2, 6},
    {15001, 16999, 0, 6, 4, 2, 6},  {18001, 20899, 0, 6, 4, 2, 6},  {23001, 25899, 0, 6, 4, 2, 6},
    {30001, kMax, 0, 6, 5, 2, 6},   {36001, 39099, 0, 7, 4, 2, 5},  {44001, 48599, 0, 7, 3, 2, 5},
    {50001, kMax, 0, 6, 4, 2, 5},   {57001, 59799, 0, 7, 3, 2, 4},  {69001, 72899, 0, 7, 3, 2, 4},
    {75001, kMax, 0, 7, 3, 2, 3},   {72001, 74899, 0, 8, 2, 2, 3},  {82001, 84999, 0, 8, 2, 2, 3},
    {90001, kMax, 0, 8, 2, 2, 3},   {93001, 96999, 0, 9, 2, 2, 2},  {101001, kMax, 0, 9, 2, 3, 1},
    {201001, kMax, 0, 10, 2, 2, 1}, {301001, kMax, 0, 12, 2, 4, 1}, {401001, kMax, 0, 14, 1, 6, 1},
    {601001, kMax, 0, 18, 1, 8, 1},
};

// Both tables come from the same bands, so their score ranges and levels cannot drift apart; only
// the last two columns differ.
template <bool Dripping>
constexpr std::array<DifficultyStep, DifficultyRows> Steps() {
  std::array<DifficultyStep, DifficultyRows> steps{};
  for (std::int32_t i = 0; i < DifficultyRows; ++i) {
    const Band& b = kBands[i];
    steps[i] = {b.lowScore, b.highScore, b.minLevel, Dripping ? b.drippingCost : b.plainCost,
                Dripping ? b.dripPeriod : b.hotPipePicks};
  }
  return steps;
}

// Overflow: above 76 and below 100 the reserve drops to 68 with 37 units of
// drain pending.
constexpr std::int32_t kOverflowAbove = 76;
constexpr std::int32_t kOverflowBelow = 100;
constexpr std::int32_t kOverflowReserve = 68;
constexpr std::int32_t kOverflowDrain = 37;
constexpr std::int32_t kTopLevelBonus = 5000;
// HARD and PANIC: the cost is forced while the reserve is outside 30..68.
constexpr std::int32_t kLowReserve = 30;
constexpr std::int32_t kHighReserve = 68;
constexpr std::int32_t kForcedCost = 3;

// Chooses the table as well as the drip code, so the value column is read as a drip period exactly
// where it holds one.
bool DripsInMode(std::int32_t mode) { return mode == GameHard || mode == GamePanic; }

// Cell 0 means no marker. A drawn pause of 5 brings the marker on the fifth call, a pause of 0 or
// 1 in the same call. The life of 10 already loses one in the call that places the marker, so it
// goes on the ninth call after that. If the drawn cell is 0, no marker appears and the next call
// draws a new pause.
void StepMarkerTimer() {
  if (play.markerCell == 0) {
    if (play.markerPause == 0) play.markerPause = RandomBelow(30);
    if (play.markerPause != 0) play.markerPause -= 1;
    if (play.markerPause == 0) {
      play.markerCell = RandomBelow(37);
      play.markerLife = 10;
    }
  }
  if (play.markerCell != 0) {
    if (play.markerLife > 0) play.markerLife -= 1;
    if (play.markerLife == 0) play.markerCell = 0;
  }
}

}  // namespace

// The constexpr builder makes both tables constant-initialised, so they are ready before any
// dynamic initialiser could read them.
const std::array<DifficultyStep, DifficultyRows> plainDifficultySteps = Steps<false>();
const std::array<DifficultyStep, DifficultyRows> drippingDifficultySteps = Steps<true>();

void ApplyDifficulty() {
  const bool dripping = DripsInMode(gameVariables.gameMode);
  const std::array<DifficultyStep, DifficultyRows>& steps =
      dripping ? drippingDifficultySteps : plainDifficultySteps;
  const std::int32_t score = gameVariables.score;
  const std::int32_t level = gameVariables.level;
  // There is no early exit, because later rows override earlier ones. With the plain table a score
  // of 12000 ends at cost 6 and 5 picks, but 13000 falls back to cost 5 and 6 picks, as the
  // narrower band has ended.
  for (const DifficultyStep& row : steps) {
    if (score < row.lowScore || score > row.highScore || level < row.minLevel) continue;
    play.paintCost = row.paintCost;
    if (dripping) {
      play.dripPeriod = row.value;
    } else {
      play.hotPipePicks = row.value;
    }
  }
}

void StepPaintGauge(host::HWND window) {
  GameVariables& v = gameVariables;
  // With both amounts pending, one step uses up a unit of each and leaves the reserve unchanged.
  if (play.pendingRefill != 0) {
    play.pendingRefill -= 1;
    v.paintReserve += 1;
  }
  if (play.pendingDrain != 0) {
    v.paintReserve -= 1;
    play.pendingDrain -= 1;
  }

  if (v.paintReserve > kOverflowAbove && v.paintReserve < kOverflowBelow) {
    // Replaces any drain still pending instead of adding to it. From 68 the 37 units lead down to
    // 31 if nothing else is added; a pending refill is kept.
    play.pendingDrain = kOverflowDrain;
    v.paintReserve = kOverflowReserve;
    if (v.level == 9) AddToCounter(v.score, kTopLevelBonus);
    play.levelUpPending = 1;
  } else if (v.paintReserve <= 0) {
    play.gamePhase = GameOver;
  }

  if (DripsInMode(v.gameMode)) {
    // A period of 3 drips on every third step, and a period of 0 or less on every step. The drip
    // joins the pending drain after this step's unit was taken, so it reaches the reserve on a
    // later step.
    if (play.dripCountdown == 0) play.dripCountdown = play.dripPeriod;
    bool drip = play.dripCountdown <= 0;
    if (!drip) {
      play.dripCountdown -= 1;
      drip = play.dripCountdown == 0;
    }
    if (drip) play.pendingDrain += 1;
    // The forced cost stays after the reserve is back in range, until ApplyDifficulty next writes
    // the table's cost.
    if (v.paintReserve < kLowReserve || v.paintReserve > kHighReserve) play.paintCost = kForcedCost;
  }

  // Set ahead of the request, which repaints before it returns.
  play.reserveGaugeDirty = 1;
  RequestWidgetRepaint(window, ReserveTubeRect());
}

void StepDifficultyAndMarker(host::HWND window) {
  ApplyDifficulty();
  StepMarkerTimer();
  play.scoreDirty = 1;
  RequestWidgetRepaint(window, ScoreBoxRect());
}
