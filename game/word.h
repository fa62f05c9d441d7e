// The bonus word: nine positions showing the letter codes 1, 2, 3, 4, 5, 6,
// 2, 7, 7. Each lettered ball a pipe takes pays 284 x level and lights the
// first unlit position of its letter; the ninth lit position pays 20,000,
// tops the gauge up toward 72 units and starts a 23-step light sequence
// (one step per 25 Running ticks), after which the word starts empty.
#pragma once

#include <cstdint>

// LetterCode of word position 1..9; 0 for any other position.
std::int32_t WordLetterAt(std::int32_t position);

// Collects the letter of the ball in `cell` (CellIndex) as a pipe takes it;
// the caller then clears or shifts the cell's letter. A cell outside 0..35
// or without a letter does nothing.
void TakeLetterAtCell(std::int32_t cell);

// Pays one letter and, unless the light sequence runs, lights every pending
// letter in code order; called by TakeLetterAtCell.
void CollectPendingLetters();

// Moves the letters of a run one cell toward its pipe: along the pipe's line
// (line 1..6 = its row or column + 1, positions counted from the pipe),
// position p takes the letter of p + 1 for p < count, position count loses
// its letter. count outside 2..6, line outside 1..6 or side outside the four
// PipeSide values change nothing.
void ShiftLetterMarks(std::int32_t line, std::int32_t count, std::int32_t side);

// One step of the light sequence; nothing while `wordBonusFrame` is 0.
void StepWordBonusSequence();
