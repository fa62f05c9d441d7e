// Resumed games for the whole-program tests of the play animations: a saved
// game written into the registry file, booted headless on the game screen,
// and driven tick by tick with the virtual clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "records/game_variables.h"
#include "tests/support/device_fixture.h"
#include "tests/support/set_up_program.h"

namespace anim_test {

using swirly::test::SavedGame;

// Boots the program on the resumed game at a 240 x 320 screen unless told
// otherwise; the first paint has built the screen and run the first tick
// when it returns.
std::unique_ptr<swirly::test::Device> BootResumed(const GameVariables& saved, int width = 240,
                                                  int height = 320);

// One game tick: the timer's period of virtual time.
void Tick(swirly::test::Device& device, int ticks = 1);

// Ticks with at least one painter pass each: the level badge is asked for
// before every tick, so animations advance even on a board where nothing
// is fed or falls.
void Pump(swirly::test::Device& device, int ticks = 1);

// Hears one effect sound alone: every other sound is silenced, and the
// speaker's voices are played out first.
class SoundProbe {
 public:
  explicit SoundProbe(std::int32_t sound);
  ~SoundProbe();
  SoundProbe(const SoundProbe&) = delete;
  SoundProbe& operator=(const SoundProbe&) = delete;
  // Plays out whatever sounds now, so that Heard reports only what starts
  // after this call.
  void Drain();
  // True when the sound started since the last Drain (and drains again).
  bool Heard();
};

}  // namespace anim_test
