// A decoded sound as the mixer plays it, and the WAVE decoder that makes it.
// Internal to the sound library and its tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/internal/audio.h"

namespace host {

struct SoundData {
  // Interleaved left, right at host::audio::kOutputRate (22,050 frames per second).
  std::vector<std::int16_t> samples;

  std::size_t frames() const { return samples.size() / 2; }
};

namespace audio {

// Longest sound the decoder accepts, in output frames (ten minutes): a tiny
// file that claims a very low sample rate cannot demand gigabytes.
inline constexpr std::size_t kMaxSoundFrames = static_cast<std::size_t>(kOutputRate) * 600;

// Decodes a RIFF WAVE file of PCM, 8-bit unsigned or 16-bit signed
// little-endian, mono or stereo, at any rate from 1 Hz to 768 kHz; mono is
// copied to both channels and other rates are resampled linearly. Unknown
// chunks are skipped. Returns null for a damaged or unsupported file: a bad
// header, a chunk that runs past the data, no fmt or data chunk, a format
// other than those above.
std::shared_ptr<const SoundData> DecodeWave(std::span<const std::uint8_t> file);

}  // namespace audio
}  // namespace host
