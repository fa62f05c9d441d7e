/*
 * Holds the layout values; mode 0 is no layout mode, so the factor starts at 1.
 */
#include "records/screen_layout.h"

std::int32_t layoutMode = 0;
double scaleX = 1.0;
double scaleY = 1.0;
std::int32_t centreOffsetX = 0;
std::int32_t centreOffsetY = 0;
std::int32_t screenWidth = 0;
std::int32_t screenHeight = 0;
std::int32_t barHeight = 0;

// Computed from `layoutMode` on each call: mode 4 gives 2, mode 7 gives 1.
std::int32_t DeviceFactor() { return IsDoubleSizeLayout(layoutMode) ? 2 : 1; }
