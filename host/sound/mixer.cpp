/*
 * Mixes the playing voices into 16-bit stereo. The state sits in one MixerState behind one lock:
 * the control calls change it, while Render reads it and moves each voice forward. Voices are
 * accepted only between MixerOpen and MixerClose.
 */
#include "host/sound/mixer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "host/internal/audio.h"

namespace host::audio {

namespace {

// Shares ownership of the sound, so a voice plays on after the hssSound it came from is reloaded
// or destroyed.
struct Voice {
  std::shared_ptr<const SoundData> sound;
  std::size_t position = 0;  // next frame to play
  unsigned level = kFullLevel;
};

struct MixerState {
  std::mutex lock;
  bool open = false;
  bool suspended = false;
  unsigned master = kFullLevel;
  std::vector<Voice> voices;  // oldest first
};

// Never destroyed: program-wide speakers close it from their own
// destructors, which may run after this file's statics are gone.
MixerState& Mixer() {
  static MixerState* const state = new MixerState;
  return *state;
}

unsigned ClampLevel(unsigned level) { return std::min(level, kFullLevel); }

}  // namespace

void MixerOpen() {
  MixerState& m = Mixer();
  std::lock_guard guard(m.lock);
  m.open = true;
  m.suspended = false;
}

void MixerClose() {
  MixerState& m = Mixer();
  // Declared outside the locked scope so that the voices, and sound data only they still hold, are
  // freed after the lock is released and Render is not kept waiting.
  std::vector<Voice> ended;
  {
    std::lock_guard guard(m.lock);
    m.open = false;
    m.suspended = false;
    ended.swap(m.voices);
  }
}

void MixerSuspend(bool suspended) {
  MixerState& m = Mixer();
  std::lock_guard guard(m.lock);
  m.suspended = suspended;
}

void MixerSetMaster(unsigned master) {
  MixerState& m = Mixer();
  std::lock_guard guard(m.lock);
  m.master = ClampLevel(master);
}

bool MixerStart(std::shared_ptr<const SoundData> sound, unsigned level) {
  // Refusing empty sounds here means a new voice has at least one frame to play.
  if (!sound || sound->frames() == 0) return false;
  MixerState& m = Mixer();
  std::lock_guard guard(m.lock);
  if (!m.open) return false;
  if (m.voices.size() >= kMaxVoices) m.voices.erase(m.voices.begin());
  m.voices.push_back(Voice{std::move(sound), 0, ClampLevel(level)});
  return true;
}

void Render(std::int16_t* stereoFrames, std::size_t frames) {
  MixerState& m = Mixer();
  std::lock_guard guard(m.lock);
  if (!m.open || m.suspended || m.voices.empty()) {
    std::fill_n(stereoFrames, frames * 2, std::int16_t{0});
    return;
  }
  constexpr std::size_t kBlockFrames = 256;
  // Level and master each reach 64, so full gain is 64 x 64 = 4096. A sample of 10000 at level 32
  // and full master adds 10000 x 2048 / 4096 = 5000.
  constexpr std::int32_t kUnity = static_cast<std::int32_t>(kFullLevel * kFullLevel);
  std::array<std::int32_t, kBlockFrames * 2> sum;
  while (frames > 0) {
    const std::size_t block = std::min(frames, kBlockFrames);
    std::fill_n(sum.begin(), block * 2, 0);
    for (Voice& v : m.voices) {
      const std::size_t take = std::min(block, v.sound->frames() - v.position);
      const auto gain = static_cast<std::int32_t>(v.level * m.master);
      const std::int16_t* in = v.sound->samples.data() + v.position * 2;
      for (std::size_t k = 0; k < take * 2; ++k) sum[k] += in[k] * gain / kUnity;
      v.position += take;
    }
    // Finished voices leave after each block, so position stays below frames() and the subtraction
    // above cannot wrap.
    std::erase_if(m.voices, [](const Voice& v) { return v.position >= v.sound->frames(); });
    for (std::size_t k = 0; k < block * 2; ++k) {
      // Clipping waits until the voices are summed, so loud voices of opposite sign can still
      // cancel out.
      stereoFrames[k] = static_cast<std::int16_t>(std::clamp(sum[k], -32768, 32767));
    }
    stereoFrames += block * 2;
    frames -= block;
  }
}

}  // namespace host::audio
