/*
 * Turns letters on balls taken by pipes into lit slots of the bonus word, and a full word into
 * points, refill and a light sequence. letterPending holds a letter between taking and lighting,
 * and wordSlots holds the nine lights. A nonzero wordBonusFrame means the sequence owns the slots,
 * so no letter is lit meanwhile.
 */
#include "game/word.h"

#include "game/counters.h"
#include "game/requests.h"
#include "platform/sound_effects.h"
#include "records/game_variables.h"
#include "records/play_state.h"

namespace {

constexpr std::int32_t kWordLetters[10] = {0, 1, 2, 3, 4, 5, 6, 2, 7, 7};

// Positions of each letter code, first to light first; 0 ends the list.
constexpr std::int32_t kLetterPositions[8][2] = {{0, 0}, {1, 0}, {2, 7}, {3, 0},
                                                 {4, 0}, {5, 0}, {6, 0}, {8, 9}};

constexpr std::int32_t kLetterPoints = 284;
constexpr std::int32_t kWordPoints = 20000;
constexpr std::int32_t kWordRefillTarget = 72;

// CellIndex of position 1..6 on the line of a pipe of `side`, line 1..6.
std::int32_t LineCell(std::int32_t side, std::int32_t line, std::int32_t position) {
  const std::int32_t row = line - 1;
  const std::int32_t p = position - 1;
  switch (side) {
    case PipeLeft:
      return 6 * row + p;
    case PipeRight:
      return 6 * row + 5 - p;
    case PipeTop:
      return 6 * p + row;
    default:
      return 6 * (5 - p) + row;
  }
}

}  // namespace

std::int32_t WordLetterAt(std::int32_t position) {
  if (position < 1 || position > 9) return 0;
  return kWordLetters[position];
}

void TakeLetterAtCell(std::int32_t cell) {
  if (cell < 0 || cell >= BoardCells) return;
  const std::int32_t k = gameVariables.boardLetters[cell];
  if (k <= 0) return;
  if (k <= LetterCodeCount) play.letterPending[k] = 1;
  CollectPendingLetters();
}

void CollectPendingLetters() {
  GameVariables& v = gameVariables;
  AddToCounter(v.score, kLetterPoints * v.level);
  // The points above are paid even now, but the letter stays pending and is lit by a call made
  // once the frame is 0 again.
  if (play.wordBonusFrame != 0) return;

  for (std::int32_t k = 1; k <= LetterCodeCount; ++k) {
    if (play.letterPending[k] != 1) continue;
    // Letter 2 lights slot 2, then slot 7; a third one finds both lit and its pending flag is
    // simply dropped.
    for (std::int32_t position : kLetterPositions[k]) {
      if (position == 0) break;
      if (v.wordSlots[position] == 0) {
        v.wordSlots[position] = 1;
        ruleRequests.playEffect(EffectLetterLit);
        play.wordStripRefresh = RefreshRequested;
        break;
      }
    }
    play.letterPending[k] = 0;
  }

  for (std::int32_t p = 1; p <= 9; ++p) {
    if (v.wordSlots[p] != 1) return;
  }
  ruleRequests.playEffect(EffectWordComplete);
  // Assigned, not added, so it replaces refill already queued: a reserve of 50 queues 22.
  if (v.paintReserve < kWordRefillTarget) play.pendingRefill = kWordRefillTarget - v.paintReserve;
  play.wordBonusFrame = 1;
  AddToCounter(v.score, kWordPoints);
}

void ShiftLetterMarks(std::int32_t line, std::int32_t count, std::int32_t side) {
  if (line < 1 || line > 6 || count < 2 || count > 6 || side < PipeTop || side > PipeLeft) return;
  std::int32_t* letters = gameVariables.boardLetters;
  // Ascending order matters, since each step reads p + 1 before that cell is overwritten; going
  // down would copy the last letter all along the line.
  for (std::int32_t p = 1; p < count; ++p) {
    letters[LineCell(side, line, p)] = letters[LineCell(side, line, p + 1)];
  }
  letters[LineCell(side, line, count)] = 0;
}

void StepWordBonusSequence() {
  const std::int32_t f = play.wordBonusFrame;
  if (f <= 0) return;
  std::int32_t* slots = gameVariables.wordSlots;
  // Frames 1..9 put out slots 1 to 9, and frames 10..18 light them from 9 back to 1, frame 10
  // giving 19 - 10 = 9. Frame 23 clears slot 5 through both indices.
  if (f <= 9) {
    slots[f] = 0;
  } else if (f <= 18) {
    slots[19 - f] = 1;
  } else if (f <= 23) {
    // Pairs from both ends toward the middle: 1 and 9, 2 and 8, ... then 5.
    slots[f - 18] = 0;
    slots[28 - f] = 0;
  }
  if (f <= 23) play.wordStripRefresh = RefreshRequested;
  play.wordBonusFrame = f + 1;
}
