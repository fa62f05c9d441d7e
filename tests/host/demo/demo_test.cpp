// The demonstration program run by a device script: taps, keys, the blink
// timer and the exit question, with screenshots of each step.
#include <gtest/gtest.h>

#include "host/entry.h"
#include "host/gdi.h"
#include "tests/support/device_fixture.h"

using host::RGB;

namespace {

TEST(Demo, ScriptMovesAndRecoloursTheMarkerBlinksAndLeaves) {
  swirly::test::Device device(WinMain, 240, 320);
  const host::COLORREF lampOff = RGB(60, 60, 60);
  const host::COLORREF lampOn = RGB(255, 220, 0);
  EXPECT_EQ(device.Pixel(224, 80), lampOff);
  EXPECT_FALSE(device.SaveShot("demo_start").empty());

  ASSERT_TRUE(device.Run("tap 100 150"));
  EXPECT_EQ(device.Pixel(100, 150), RGB(220, 40, 40)) << "the marker follows the tap";
  ASSERT_TRUE(device.Run("key right"));
  EXPECT_EQ(device.Pixel(108, 150), RGB(220, 40, 40));
  EXPECT_EQ(device.Pixel(92, 150), RGB(24, 32, 64)) << "its old place is background again";
  ASSERT_TRUE(device.Run("key return"));
  EXPECT_EQ(device.Pixel(108, 150), RGB(40, 160, 60)) << "Return changes its colour";

  ASSERT_TRUE(device.Wait(500));
  EXPECT_EQ(device.Pixel(224, 80), lampOn) << "the blink timer ran";
  EXPECT_FALSE(device.SaveShot("demo_after_input").empty());

  ASSERT_TRUE(device.Run("key escape"));  // no answer waiting: No, it stays
  ASSERT_TRUE(device.Run("answer yes"));
  device.Run("key escape");
  EXPECT_FALSE(device.Running());
  EXPECT_EQ(device.End(), 0);
  auto log = device.Log();
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "device: message box \"Swirlywoo II\" \"Leave the demonstration?\" -> yes"),
            log.end());
}

}  // namespace
