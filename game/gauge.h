// The paint gauge, difficulty by score and the bonus-marker timer.
//
// The gauge (`paintReserve`, paint units) moves one unit per gauge step
// toward its pending fill and drain; above 76 it overflows into a level-up,
// at 0 or below the game is over. Difficulty rows set the paint cost and,
// by mode, the hot-pipe picks of HEAT or the drip period of HARD and PANIC.
#pragma once

#include <array>
#include <cstdint>

#include "host/types.h"

// One row of the difficulty tables: it matches scores in lowScore..highScore
// (both inside) at levels of at least minLevel, and then sets both values.
struct DifficultyStep {
  std::int32_t lowScore;
  std::int32_t highScore;
  std::int32_t minLevel;
  std::int32_t paintCost;  // paint units per paint
  std::int32_t value;      // hotPipePicks or dripPeriod (gauge steps)
};

inline constexpr std::int32_t DifficultyRows = 25;
// EASY, HEAT, CHROMA: paint cost and hot-pipe picks.
extern const std::array<DifficultyStep, DifficultyRows> plainDifficultySteps;
// HARD, PANIC: paint cost and drip period.
extern const std::array<DifficultyStep, DifficultyRows> drippingDifficultySteps;

// Applies the mode's table to the current score and level, rows in order,
// the last match winning.
void ApplyDifficulty();

// Every 25 Running ticks: one unit of fill and of drain, the overflow or the
// end of the game, the drip of HARD and PANIC, then the reserve tube is
// repainted.
void StepPaintGauge(host::HWND window);

// Every 400 Running ticks and on every GameOver tick: difficulty, the
// marker timer, then the score box is repainted.
void StepDifficultyAndMarker(host::HWND window);
