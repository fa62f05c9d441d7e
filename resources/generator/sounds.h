// The 23 sound effects, synthesised: short chimes, plops and gulps with
// envelopes. 22,050 Hz, 8-bit unsigned PCM, mono, except the left and right
// intake variants: stereo with the sound in one channel and silence in the
// other.
#pragma once

#include <cstdint>
#include <vector>

namespace resgen {

inline constexpr int kEffectCount = 23;
inline constexpr int kSampleRate = 22050;  // Hz

// The RIFF WAVE file of `EffectSound` index 0..22.
std::vector<std::uint8_t> EffectWave(int index);

}  // namespace resgen
