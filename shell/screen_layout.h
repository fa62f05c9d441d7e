// Screen detection: sets the layout mode and the screen values of
// records/screen_layout.h.
#pragma once

#include "records/screen_layout.h"

// Start-up detection: zeroes the offsets, measures the screen, sets the
// mode, the scales and the bar height. A refused size shows the refusal
// box and returns false.
bool DetectScreenLayout();

// Re-detection at every paint and size or setting change: updates the
// mode and, on the taller and wider sizes, the offsets. A refused size
// changes nothing.
void RedetectScreenLayout();
