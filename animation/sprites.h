// Drawing helpers shared by the steppers. Positions and sizes are design
// units inside an off-screen surface (no centring offsets); the pictures are
// whole bank pictures. A null picture or a code outside its range draws
// nothing.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "records/geometry.h"

// The current style's resting ball of `colour` 1..7 (7 the black ball).
void DrawRestingBall(host::HDC dc, std::int32_t colour, std::int32_t x, std::int32_t y);

// The letter coin of `letter` 1..7.
void DrawLetterCoin(host::HDC dc, std::int32_t letter, std::int32_t x, std::int32_t y);

// The empty cell background, opaque.
void DrawEmptyCell(host::HDC dc, std::int32_t x, std::int32_t y);
