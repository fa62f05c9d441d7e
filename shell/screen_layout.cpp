/*
 * Turns the screen's pixel size into a layout mode, with the offsets, scales and bar height that
 * go with it. Start-up detection must run first, because it alone sets the scales and bar height;
 * later detection updates just the mode and offsets. Both share the measured width and height.
 */
#include "shell/screen_layout.h"

#include "host/window.h"

using namespace host;

namespace {

void MeasureScreen() {
  screenWidth = GetSystemMetrics(SM_CXSCREEN);
  screenHeight = GetSystemMetrics(SM_CYSCREEN);
}

// Larger screens fall back to a layout that fits: 240x400 gives Portrait240x320 and 800x480 gives
// Landscape640x480.
std::int32_t StartUpLayoutFor(std::int32_t w, std::int32_t h) {
  if (w == 240) {
    if (h == 320 || h > 320) return Portrait240x320;
    if (h == 240) return Square240x240;
    return UnsupportedLayout;
  }
  if (w == 320) {
    if (h == 240) return Landscape320x240;
    if (h == 320) return Square320x320;
    return UnsupportedLayout;
  }
  if (w == 480) {
    if (h == 640 || h > 640) return Portrait480x640;
    if (h == 480) return Square480x480;
    if (h == 240) return Landscape320x240;
    return UnsupportedLayout;
  }
  if (w == 640) {
    if (h == 480) return Landscape640x480;
    if (h == 240) return Landscape320x240;
    return UnsupportedLayout;
  }
  // Widths 240, 320, 480 and 640 have returned by now, so this handles the other wide screens,
  // such as 400x240.
  if (w > 320) {
    if (h == 240) return Landscape320x240;
    if (w > 640 && h == 480) return Landscape640x480;
  }
  return UnsupportedLayout;
}

}  // namespace

bool DetectScreenLayout() {
  const std::int32_t caption = GetSystemMetrics(SM_CYCAPTION);
  centreOffsetX = 0;
  centreOffsetY = 0;
  // The handheld made one further shell call here whose result nothing
  // used; there is nothing to call on this platform.
  MeasureScreen();
  layoutMode = StartUpLayoutFor(screenWidth, screenHeight);
  // The mode stays UnsupportedLayout after the refusal; WinMain reads it to return exit status 2.
  if (layoutMode == UnsupportedLayout) {
    MessageBoxW(nullptr, u"This screen is not supported.", u"Warning!", MB_OK | MB_ICONWARNING);
    return false;
  }
  const bool doubled = IsDoubleSizeLayout(layoutMode);
  scaleX = scaleY = doubled ? 2.0 : 1.0;
  // Window creation uses this height, so it must be set before then. A caption of 20 gives 26 when
  // doubled, 24 for Square320x320 and 23 otherwise.
  if (doubled) {
    barHeight = caption + 6;
  } else if (layoutMode == Square320x320) {
    barHeight = caption + 4;
  } else {
    barHeight = caption + 3;
  }
  return true;
}

void RedetectScreenLayout() {
  MeasureScreen();
  const std::int32_t w = screenWidth;
  const std::int32_t h = screenHeight;
  struct ExactSize {
    std::int32_t width, height, mode;
  };
  static constexpr ExactSize kExact[] = {
      {240, 320, Portrait240x320},  {240, 240, Square240x240},   {320, 240, Landscape320x240},
      {320, 320, Square320x320},    {480, 640, Portrait480x640}, {480, 480, Square480x480},
      {640, 480, Landscape640x480},
  };
  // An exact match changes the mode alone and returns before the offsets are touched.
  for (const ExactSize& e : kExact) {
    if (w == e.width && h == e.height) {
      layoutMode = e.mode;
      return;
    }
  }
  auto set = [](std::int32_t mode, std::int32_t ox, std::int32_t oy) {
    layoutMode = mode;
    centreOffsetX = ox;
    centreOffsetY = oy;
  };
  // The offset is a fixed 40: at 240x400 that is half of the 80 spare rows. A size matching no
  // branch keeps the previous mode.
  if (w == 240 && h > 320) {
    set(Portrait240x320, 0, 40);
  } else if (w > 320 && h == 240) {
    set(Landscape320x240, 40, 0);
  } else if (w == 480 && h > 640) {
    set(Portrait480x640, 0, 40);
  } else if (w > 640 && h == 480) {
    set(Landscape640x480, 40, 0);
  }
}
