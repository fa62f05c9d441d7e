// The one process-wide mixer behind hssSpeaker. Every call is thread-safe:
// host::audio::Render runs on the audio device's thread.
//
// Each voice adds sample x level / 64 x master / 64 to the output; the sum
// is clipped to 16 bits. At most kMaxVoices play at once.
#pragma once

#include <cstddef>
#include <memory>

#include "host/sound/sound_data.h"

namespace host::audio {

inline constexpr std::size_t kMaxVoices = 16;
inline constexpr unsigned kFullLevel = 64;

// Open starts accepting voices, not suspended. Close ends every voice and
// stops accepting new ones; the master volume survives both.
void MixerOpen();
void MixerClose();
// Suspended, the output is silent and voices hold their positions.
void MixerSuspend(bool suspended);
// level and master 0..kFullLevel, larger values count as kFullLevel.
void MixerSetMaster(unsigned master);
// Starts a voice at the sound's first frame, ending the oldest voice when
// kMaxVoices already play. False when closed or the sound is empty.
bool MixerStart(std::shared_ptr<const SoundData> sound, unsigned level);

}  // namespace host::audio
