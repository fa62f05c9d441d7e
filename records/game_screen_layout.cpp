/*
 * Defines the shared layout values, all zero until a layout sets them.
 */
#include "records/game_screen_layout.h"

std::int32_t screenShiftX = 0;
std::int32_t screenShiftY = 0;
std::int32_t canvasShiftX = 0;
std::int32_t canvasShiftY = 0;
std::int32_t iconAnchorX = 0;
std::int32_t iconAnchorY = 0;
