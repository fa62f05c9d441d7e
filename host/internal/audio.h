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

// What hssSpeaker::open and close drive. Device: they open and close the
// audio device (the window backend selects it at start). None, the default:
// they leave the device alone, so a headless run never touches it and the
// backend moves the mixer with AdvanceVirtualClock.
enum class Output { None, Device };
void SelectOutput(Output output);

// Window backend: plays through the audio device at kOutputRate, stereo,
// 16-bit. Returns false, quietly, when no device can be opened; the game
// then plays on silently. Opening an open device does nothing.
bool OpenDeviceOutput();
void CloseDeviceOutput();

// Headless device: the mixed sound goes to a WAVE file (16-bit stereo at
// kOutputRate) as the virtual clock advances. Each advance renders
// milliseconds x kOutputRate / 1000 frames, carrying the remainder, so the
// file's length matches the virtual time exactly; without an open file the
// frames are mixed and dropped, so voices still end on time. Close fixes the
// header's sizes. Open returns false when the file cannot be created, Close
// when any write failed (a full disk) or the file could not be finished.
bool OpenWaveFileOutput(const std::string& path);
void AdvanceVirtualClock(std::uint32_t milliseconds);
bool CloseWaveFileOutput();

// The sound as a process starts with it: both outputs closed, no output
// selected, the mixer closed at full master volume, nothing carried. For a
// process that runs the program more than once (the tests).
void ResetAudio();

}  // namespace host::audio
