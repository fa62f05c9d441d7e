// The pipe mouths around the board: the picture of a pipe by its heat, and
// the redraw of all 24 mouths into the board surface.
#pragma once

#include <cstdint>

#include "host/types.h"

// The picture of a pipe of `side` (PipeSide 1..4) at `heat` in `frame` 1..6
// (1: the mouth at rest), by HeatBand: Cool 0..3, Warm 4..6, Hot 7..9,
// RedHot 10 and above; nullptr for a negative heat or a frame or side out
// of range.
host::HBITMAP SelectPipeBitmap(std::int32_t heat, std::int32_t frame, std::int32_t side);

// Redraws the 24 mouths at rest by their heat into `fieldDC` (the board
// surface); outside HEAT the surface is cleared to black first. screenDC
// only serves to make compatible memory contexts.
void DrawPipes(host::HDC screenDC, host::HDC fieldDC);
