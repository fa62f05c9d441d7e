// Pipe heat 0..10 (10 red hot). Outside HEAT a pipe heats by one per ball
// it takes; paints earn cooling stock that the cooling routine spends, one
// unit per ball taken, cooling the other pipes at most once in ten calls.
// In HEAT the hot-pipe choice sets heat 10 on the chosen pipes and 0 on the
// others; only those pipes take runs.
#pragma once

#include <cstdint>

#include "host/types.h"

inline constexpr std::int32_t RedHot = 10;  // the highest heat

// After pipe `pipe` (PipeNumber 1..24: top 1..6, bottom 7..12, right
// 13..18, left 19..24) has taken a ball: spends one unit of cooling stock;
// every tenth spending call cools every other pipe by one and redraws the
// idle ones (a top pipe only over a ball) at rest into `fieldDC`, the
// board surface. Stock above 10 afterwards drops to 2. screenDC is the
// window's paint context; the mouths are copied through the drawing layer,
// which makes its own memory contexts.
void CoolPipesAndRedrawIdle(std::int32_t pipe, host::HDC screenDC, host::HDC fieldDC);

// HEAT outside the GameOver phase: `hotPipePicks` random picks among the 24
// pipes become the hot set (a pipe picked twice counts once), heat follows
// the set, and all mouths are redrawn. Does nothing otherwise.
void ChooseHotPipes(host::HDC screenDC, host::HDC fieldDC);
