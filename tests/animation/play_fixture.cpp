/*
 * Boots a saved game on a test device, steps its clock two units per tick, and detects one effect
 * by muting the rest of the shared effectSounds and rendering audio directly.
 */
#include "tests/animation/play_fixture.h"

#include <vector>

#include "host/entry.h"
#include "host/internal/audio.h"
#include "platform/sound_effects.h"
#include "records/play_state.h"
#include "tests/support/game_program.h"

namespace anim_test {

std::unique_ptr<swirly::test::Device> BootResumed(const GameVariables& saved, int width,
                                                  int height) {
  swirly::test::BootOptions options = swirly::test::BootOn(saved, width, height);
  options.startTick = 5000;
  return std::make_unique<swirly::test::Device>(options);
}

void Tick(swirly::test::Device& device, int ticks) {
  device.Wait(static_cast<std::uint32_t>(2 * ticks));
}

void Pump(swirly::test::Device& device, int ticks) {
  for (int i = 0; i < ticks; ++i) {
    // Only an idle badge is asked for again, so a refresh already under way keeps its state.
    if (play.levelBadgeRefresh == RefreshIdle) play.levelBadgeRefresh = RefreshRequested;
    device.Wait(2);
  }
}

SoundProbe::SoundProbe(std::int32_t sound) {
  for (std::int32_t k = 0; k < EffectSoundCount; ++k) effectSounds[k].volume(k == sound ? 64 : 0);
  Drain();
}

SoundProbe::~SoundProbe() {
  // Every sound goes to 64, not to the volume it had before the probe.
  for (host::hssSound& sound : effectSounds) sound.volume(64);
}

void SoundProbe::Drain() {
  std::vector<std::int16_t> frames(2 * 22050);
  for (int second = 0; second < 10; ++second) host::audio::Render(frames.data(), 22050);
}

bool SoundProbe::Heard() {
  std::vector<std::int16_t> frames(2 * 4000);
  host::audio::Render(frames.data(), 4000);
  bool heard = false;
  for (std::int16_t sample : frames) heard = heard || sample != 0;
  // The window above is only 4000 frames; the tail of a longer sound would otherwise count in the
  // next call.
  Drain();
  return heard;
}

}  // namespace anim_test
