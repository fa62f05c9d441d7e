/*
 * Finds straight lines of one colour at the pipes, settles which of the competing ones win, and
 * pays those. Results pass through two sets of arrays in play: a side's counters hold run lengths,
 * and runClaims marks pipes already judged. The public steps must run in order, since detection
 * writes the counters that refusal then compares across sides. A refused run goes back to 0 at
 * once, so pipes judged later in the same pass no longer compete with it.
 */
#include "game/runs.h"

#include <cstdint>

#include "game/counters.h"
#include "game/requests.h"
#include "platform/sound_effects.h"
#include "records/game_variables.h"
#include "records/play_state.h"

namespace {

constexpr std::int32_t kRunPoints = 32;  // x length x level

std::int32_t* Counters(std::int32_t side) {
  switch (side) {
    case RunLeft:
      return play.leftRuns;
    case RunTop:
      return play.topRuns;
    case RunRight:
      return play.rightRuns;
    default:
      return play.bottomRuns;
  }
}

// CellIndex of position p (1..6 from the pipe) on the line of pipe `line`
// (row or column 0..5) of `side`.
std::int32_t LineCell(std::int32_t side, std::int32_t line, std::int32_t p) {
  switch (side) {
    case RunLeft:
      return 6 * line + p - 1;
    case RunRight:
      return 6 * line + 6 - p;
    case RunTop:
      return 6 * (p - 1) + line;
    default:
      return 6 * (6 - p) + line;
  }
}

// HotPipeIndex of the pipe (clockwise: top, right, bottom, left).
std::int32_t HotPipeIndex(std::int32_t side, std::int32_t line) {
  switch (side) {
    case RunLeft:
      return 19 + line;
    case RunRight:
      return 7 + line;
    case RunTop:
      return 1 + line;
    default:
      return 13 + line;
  }
}

bool Resting(std::int32_t cell) {
  // The bottom row is tested first, because cell + 6 would lie past the board there.
  return cell >= 30 || gameVariables.boardColours[cell + 6] != BallEmpty;
}

void DetectPipe(std::int32_t side, std::int32_t line) {
  std::int32_t& counter = Counters(side)[line];
  // A nonzero counter is a run still standing and a claim is a pipe already judged; either keeps a
  // new count from replacing the old result.
  if (counter != 0 || play.runClaims[side][line] != 0) return;
  const std::int32_t* board = gameVariables.boardColours;
  const std::int32_t colour = board[LineCell(side, line, 1)];
  // Empty cells and black balls fall outside this range, so neither starts a run.
  if (colour < BallRed || colour > BallOrange) return;
  std::int32_t n = 0;
  while (n < 6) {
    const std::int32_t cell = LineCell(side, line, n + 1);
    // The first other colour or unsupported ball ends the count, so red, red, red, blue, red gives
    // 3.
    if (board[cell] != colour || !Resting(cell)) break;
    ++n;
  }
  if (n < 3) return;
  if (gameVariables.gameMode == GameHeat &&
      gameVariables.hotPipeFlags[HotPipeIndex(side, line)] != 1) {
    return;
  }
  counter = n;
}

void DetectSide(std::int32_t side) {
  for (std::int32_t line = 0; line < 6; ++line) DetectPipe(side, line);
}

// Largest counter of a side, for the "any counter" comparisons.
std::int32_t Largest(const std::int32_t* counters) {
  std::int32_t largest = counters[0];
  for (std::int32_t i = 1; i < 6; ++i) largest = counters[i] > largest ? counters[i] : largest;
  return largest;
}

// The uneven comparisons settle ties: with a left and a top run of 4, the left survives 4 < 4 and
// the top is refused by 4 >= 4. Crossing sides are compared by their largest counter, the opposite
// pipe on the same line alone.
bool Refused(std::int32_t side, std::int32_t line, std::int32_t length) {
  const std::int32_t topMost = Largest(play.topRuns);
  const std::int32_t bottomMost = Largest(play.bottomRuns);
  const std::int32_t leftMost = Largest(play.leftRuns);
  const std::int32_t rightMost = Largest(play.rightRuns);
  switch (side) {
    case RunLeft:
      return length < topMost || length < play.rightRuns[line] || length < bottomMost;
    case RunRight:
      return length < topMost || play.leftRuns[line] >= length || length < bottomMost;
    case RunTop:
      return leftMost >= length || rightMost >= length || play.bottomRuns[line] >= length;
    default:
      return leftMost >= length || rightMost >= length || length < play.topRuns[line];
  }
}

void PayRun(std::int32_t length) {
  // A run of 4 at level 2 queues 8 units of refill and scores 4 * 2 * 32 = 256.
  play.pendingRefill += 2 * length;
  AddToCounter(gameVariables.score, length * gameVariables.level * kRunPoints);
  if (play.markerCell != 0) CheckMarkerInRuns();
}

void ResolvePipe(std::int32_t side, std::int32_t line) {
  std::int32_t& counter = Counters(side)[line];
  if (counter == 0 || play.runClaims[side][line] != 0) return;
  // Claimed before the verdict, so a refused pipe also stays out of detection until
  // ClearRunClaims.
  play.runClaims[side][line] = 1;
  if (Refused(side, line, counter)) {
    counter = 0;
  } else {
    PayRun(counter);
  }
}

void ResolveSide(std::int32_t side) {
  for (std::int32_t line = 0; line < 6; ++line) ResolvePipe(side, line);
}

}  // namespace

void DetectSideRuns() {
  DetectSide(RunLeft);
  DetectSide(RunTop);
  DetectSide(RunRight);
}

void ResolveLeftAndTopRuns() {
  // The bottom side is detected before any resolving, so that left and top runs are compared with
  // its counters as well.
  DetectSide(RunBottom);
  ResolveSide(RunLeft);
  ResolveSide(RunTop);
}

void ResolveRightAndBottomRuns() {
  ResolveSide(RunRight);
  ResolveSide(RunBottom);
}

void CheckMarkerInRuns() {
  const std::int32_t marker = play.markerCell;
  if (marker >= 1 && marker <= BoardCells) {
    // markerCell counts from 1, with 0 for no marker. Marker 16 gives r 2 and c 3: fourth from the
    // left pipe, third from the right.
    const std::int32_t r = (marker - 1) / 6;
    const std::int32_t c = (marker - 1) % 6;
    struct Through {
      std::int32_t counter;
      std::int32_t position;
    };
    const Through pipes[4] = {{play.leftRuns[r], c + 1},
                              {play.rightRuns[r], 6 - c},
                              {play.topRuns[c], r + 1},
                              {play.bottomRuns[c], 6 - r}};
    for (const Through& pipe : pipes) {
      // Even next to the pipe a counter of 3 is demanded, the shortest run DetectPipe accepts; a
      // marker at position 5 needs 5.
      const std::int32_t reach = pipe.position > 3 ? pipe.position : 3;
      if (pipe.counter >= reach) AwardMarkerBonus();
    }
  }
  play.markerLife = 2;
  play.markerBlinkFrame = 0;
}

void AwardMarkerBonus() {
  play.pendingRefill += 2 * gameVariables.level;
  play.extraPopupCell = play.markerCell;
  play.extraPopupActive = 1;
  ruleRequests.playEffect(EffectMarkerBonus);
}

void ClearRunClaims() {
  for (auto& side : play.runClaims) {
    for (std::uint8_t& claim : side) claim = 0;
  }
}
