// The speaker's mixer as the backends see it. The mixer runs on the audio
// device's thread for the window backend, so these calls are thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace host::audio {

inline constexpr int kOutputRate = 22050;

// Mixes the playing voices into interleaved stereo 16-bit frames (left,
// right) and advances them; silence while suspended or closed.
void Render(std::int16_t* stereoFrames, std::size_t frames);

// Window backend: plays through the audio device.
bool OpenDeviceOutput();
void CloseDeviceOutput();

// Headless device: the mixed sound goes to a WAVE file as the virtual
// clock advances.
bool OpenWaveFileOutput(const std::string& path);
void AdvanceVirtualClock(std::uint32_t milliseconds);
void CloseWaveFileOutput();

}  // namespace host::audio
