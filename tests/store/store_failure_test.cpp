#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/game_variables.h"
#include "host/internal/registry_file.h"
#include "shell/layers.h"
#include "store/registry_store.h"
#include "tests/support/device_fixture.h"

namespace {

bool Logged(const swirly::test::Device& device, const std::string& text) {
  const auto log = device.Log();
  return std::any_of(log.begin(), log.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// A registry that cannot be opened shows the failure box; the load goes on
// as a first run and the store writes nothing.
TEST(StoreFailure, AnUnopenableKeyIsReportedAndTheGameGoesOn) {
  swirly::test::Device device(nullptr, 240, 320);
  host::registry::SetRegistryFile("/proc/self/no-such-folder/registry.reg");
  LoadStoredValues();
  EXPECT_TRUE(Logged(device, "Cannot read values"));
  EXPECT_EQ(screen, ScreenLanguageChoice) << "loaded as if nothing was stored";
  EXPECT_EQ(gameVariables.soundVolume, 100) << "the first-run defaults";

  SaveRegistryValues();
  const auto log = device.Log();
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) {
                            return line.find("Cannot read values") != std::string::npos;
                          }),
            2);
}

}  // namespace
