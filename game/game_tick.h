// The game tick: one call per expiry of the game's timer (and one from the
// game screen's first paint after a full build). It drives the phases:
// Starting resets the game (unless it was resumed) and starts the timer;
// Running arms the feed and falls every tick, runs the run detection every
// RunTickPeriod ticks, the word sequence and the gauge every
// ReserveTickPeriod, difficulty and the marker every DifficultyTickPeriod,
// and turns the rules' repaint requests into repaints;
// GameOver waits out the game-over sequence and hands over to the name
// entry or the high-score screen. Every repaint runs a painter pass before
// the tick goes on.
#pragma once

#include "host/types.h"

struct DesignRect;

void RunGameTick(host::HWND window);

// Invalidates a widget's rectangle (records/geometry.h) and repaints it
// before returning.
void RequestWidgetRepaint(host::HWND window, const DesignRect& widget);
