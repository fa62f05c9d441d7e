// Drawing helpers shared by the steppers. Positions and sizes are design
// units inside an off-screen surface (no centring offsets); the pictures are
// whole bank pictures. A null picture or a code outside its range draws
// nothing.
#pragma once

#include <cstdint>

#include "gamescreen/geometry.h"
#include "host/types.h"
#include "platform/bitmap_bank.h"

// `picture` keyed on `key`, width x height design units at (x, y).
void DrawKeyedPicture(host::HDC dc, host::HBITMAP picture, std::int32_t width, std::int32_t height,
                      std::int32_t x, std::int32_t y, KeyColour key);

// The current style's resting ball of `colour` 1..7 (7 the black ball).
void DrawRestingBall(host::HDC dc, std::int32_t colour, std::int32_t x, std::int32_t y);

// The letter coin of `letter` 1..7.
void DrawLetterCoin(host::HDC dc, std::int32_t letter, std::int32_t x, std::int32_t y);

// The empty cell background, opaque.
void DrawEmptyCell(host::HDC dc, std::int32_t x, std::int32_t y);

// A width x height piece of surface `source` at (sourceX, sourceY), keyed
// on `key`, to (x, y) of `target`.
void CopyKeyedFromSurface(host::HDC target, host::HDC source, std::int32_t sourceX,
                          std::int32_t sourceY, std::int32_t x, std::int32_t y, std::int32_t width,
                          std::int32_t height, KeyColour key);
