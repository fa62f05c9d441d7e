/*
 * Starts the whole program on simulated devices of given sizes and compares the global layout
 * records with expected values. Constructing a device with WinMain runs the program's start, so
 * the globals are read after that. The last test instead fills the globals by hand and calls the
 * re-detection directly, to show that an unsupported size leaves the earlier layout standing.
 */
#include "shell/screen_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/entry.h"
#include "host/window.h"
#include "records/layers.h"
#include "tests/support/device_fixture.h"

namespace {

using swirly::test::Device;

struct SizeCase {
  int width, height;
  std::int32_t mode;
  double scale;
  // In design points, before scaling: 480 x 800 at scale 2 has 160 spare pixels, 80 on each side,
  // which is 40 here.
  std::int32_t offsetX, offsetY;
  std::int32_t barExtra;  // bar height over the caption height
};

// Every supported size, as the program lays it out once its first paint
// has re-detected the screen.
constexpr SizeCase kSupported[] = {
    {240, 320, Portrait240x320, 1.0, 0, 0, 3},   {320, 240, Landscape320x240, 1.0, 0, 0, 3},
    {240, 240, Square240x240, 1.0, 0, 0, 3},     {320, 320, Square320x320, 1.0, 0, 0, 4},
    {480, 640, Portrait480x640, 2.0, 0, 0, 6},   {640, 480, Landscape640x480, 2.0, 0, 0, 6},
    {480, 480, Square480x480, 2.0, 0, 0, 6},     {240, 400, Portrait240x320, 1.0, 0, 40, 3},
    {400, 240, Landscape320x240, 1.0, 40, 0, 3}, {480, 800, Portrait480x640, 2.0, 0, 40, 6},
    {800, 480, Landscape640x480, 2.0, 40, 0, 6}, {480, 240, Landscape320x240, 1.0, 40, 0, 3},
    {640, 240, Landscape320x240, 1.0, 40, 0, 3},
};

TEST(ScreenLayout, EverySupportedSizeTakesItsLayout) {
  for (const SizeCase& c : kSupported) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    Device device(WinMain, c.width, c.height);
    ASSERT_TRUE(device.Running());
    EXPECT_EQ(layoutMode, c.mode);
    EXPECT_EQ(scaleX, c.scale);
    EXPECT_EQ(scaleY, c.scale);
    EXPECT_EQ(centreOffsetX, c.offsetX);
    EXPECT_EQ(centreOffsetY, c.offsetY);
    EXPECT_EQ(barHeight, host::GetSystemMetrics(host::SM_CYCAPTION) + c.barExtra);
    EXPECT_EQ(device.End(), 0);
  }
}

TEST(ScreenLayout, OtherSizesAreRefusedBeforeAnythingStarts) {
  // Some of these lie close to supported sizes, such as 480 x 600 beside 480 x 640, so a match
  // must be exact and not the nearest layout.
  const int refused[][2] = {{320, 480}, {240, 300}, {640, 640}, {480, 600}, {200, 320}};
  for (const auto& size : refused) {
    SCOPED_TRACE(std::to_string(size[0]) + " x " + std::to_string(size[1]));
    Device device(WinMain, size[0], size[1]);
    EXPECT_EQ(device.End(), 2) << "a failed start";
    EXPECT_EQ(layoutMode, UnsupportedLayout);
    const auto log = device.Log();
    // Text and caption must stand in the same log line, which ties them to one message box.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
      return line.find("This screen is not supported.") != std::string::npos &&
             line.find("Warning!") != std::string::npos;
    }));
    EXPECT_TRUE(device.RegistryText().empty()) << "nothing was read or stored";
  }
}

TEST(ScreenLayout, TurningKeepsTheScaleAndMovesTheOffsets) {
  Device device(WinMain, 240, 400);
  EXPECT_EQ(centreOffsetY, 40);
  // 240 x 400 becomes 400 x 240, so the spare 80 pixels move from the height to the width.
  device.Run("turn");
  EXPECT_EQ(layoutMode, Landscape320x240);
  EXPECT_EQ(centreOffsetX, 40);
  EXPECT_EQ(centreOffsetY, 0);
  EXPECT_EQ(scaleX, 1.0);
}

TEST(ScreenLayout, ARefusedSizeAtReDetectionChangesNothing) {
  // The state of a running 480 x 800 device, as in its row of kSupported.
  layoutMode = Portrait480x640;
  centreOffsetX = 0;
  centreOffsetY = 40;
  screenWidth = 480;
  screenHeight = 800;
  // A transient size the start-up would refuse: the device reports what
  // the launcher was given, so set the measured values as a resize would.
  Device device(nullptr, 700, 700);
  RedetectScreenLayout();
  EXPECT_EQ(layoutMode, Portrait480x640);
  EXPECT_EQ(centreOffsetY, 40);
}

}  // namespace
