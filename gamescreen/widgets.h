// The widgets of the right-hand column and the bottom panel, drawn on
// request by the game-screen painter: paint pot, level badge, reserve
// tube, score box and PANIC time box, each on its rectangle
// (records/geometry.h) with the centring offsets.
#pragma once

#include "host/types.h"
#include "platform/colour.h"

// The figures' inks in the score box and the PANIC time box, the same on a
// fresh screen as on every later update.
inline constexpr Colour ScoreInk{18, 1, 83};
inline constexpr Colour TimeBoxInk{133, 0, 0};

// Unless a resumed game is being built (`play.restoredGame`), rolls the
// next paint colour 1..6; then shows the pot of `paintColour`. A colour
// outside 1..6 draws nothing.
void RollAndDrawPaintPot(host::HDC screenDC);
// Shows the pot of the current `paintColour` without rolling.
void DrawPaintPot(host::HDC screenDC);

// Shows the badge of `level` 1..9; any other level draws nothing.
void DrawLevelBadge(host::HDC screenDC);

// When `play.reserveGaugeDirty` is 1: composes the tube in `reserveTubeDC`
// from `paintReserve`, steps the surface animation, copies it to the screen
// and clears the request.
void DrawReserveTube(host::HDC screenDC, host::HDC reserveTubeDC);

// When `play.scoreDirty` is 1: shows `score` in the score box and clears
// the request. Then, when `play.panicTickPending` is 1: in PANIC takes one
// off the clock (not below 0), shows it in the time box and at 0 sets
// `timeUp` and the GameOver phase; clears the request in every mode.
void DrawScoreAndTimeBox(host::HDC screenDC, host::HDC scoreBoxDC, host::HDC timeBoxDC);
