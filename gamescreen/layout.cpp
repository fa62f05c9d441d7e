#include "gamescreen/layout.h"

#include "records/screen_layout.h"

namespace {

// In every row the two X shifts are equal and the two Y shifts add up to 31, the board's top on
// the canvas. BuildGameScreen and RepaintGameChrome rely on this when they place the same widget
// by different shifts.
struct GameScreenLayout {
  std::int32_t screenShiftX, screenShiftY, canvasShiftX, canvasShiftY, iconAnchorX, iconAnchorY;
};

// By layout mode 1..7. The board always stands at (0, 31) of the canvas.
constexpr GameScreenLayout kLayouts[] = {
    {0, 31, 0, 0, 217, 13},   // Portrait240x320
    {31, 0, 31, 31, 302, 1},  // Landscape320x240
    {0, 31, 0, 0, 217, 13},   // Portrait480x640
    {31, 0, 31, 31, 302, 1},  // Landscape640x480
    {0, 0, 0, 31, 217, 13},   // Square240x240
    {0, 0, 0, 31, 217, 13},   // Square480x480
    {31, 31, 31, 0, 302, 1},  // Square320x320
};

}  // namespace

void SetGameScreenLayout() {
  if (!IsSupportedLayout(layoutMode)) return;
  const GameScreenLayout& l = kLayouts[layoutMode - 1];
  screenShiftX = l.screenShiftX;
  screenShiftY = l.screenShiftY;
  canvasShiftX = l.canvasShiftX;
  canvasShiftY = l.canvasShiftY;
  iconAnchorX = l.iconAnchorX;
  iconAnchorY = l.iconAnchorY;
}
