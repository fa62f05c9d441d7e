// The paint action: the player's one move. An accepted paint starts the
// cell's splat, charges `paintCost` to the gauge's pending drain and earns
// one cooling step; in CHROMA the paint colour becomes its mix with the
// ball's colour first. The splat animation writes the then-current paint
// colour into the cell when it completes.
#pragma once

#include <cstdint>

// Paints the ball in `cell` (CellIndex 0..35; other values do nothing).
// Refused with the TapRefused effect, changing nothing else, when the cell
// is empty, already of the paint colour, or its ball does not rest (the
// cell below is empty; the bottom row always rests).
void ApplyPaintToCell(std::int32_t cell);

// Keeps the paint colour as the splat colour and, in CHROMA only, replaces
// it by the colour-wheel mix with the ball of `cell`.
void MixChromaPaint(std::int32_t cell);

// The CHROMA mix of a paint colour on a ball colour (both BallColour);
// colours outside 1..7 mix to the paint unchanged.
std::int32_t ChromaMix(std::int32_t ball, std::int32_t paint);
