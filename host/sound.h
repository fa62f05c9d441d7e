// The sound library the game uses: a speaker that mixes several playing
// sounds with a master volume, and sounds loaded from WAVE resources.
//
// Sounds are 8- or 16-bit PCM WAVE, mono or stereo; the speaker mixes every
// playing voice into stereo output. Output goes to the audio device (the
// window backend) or, on the headless device, optionally to a WAVE file.
#pragma once

#include <cstdint>
#include <memory>

#include "host/types.h"

namespace host {

struct SoundData;

class hssSound {
 public:
  hssSound();
  virtual ~hssSound();
  hssSound(const hssSound&) = delete;
  hssSound& operator=(const hssSound&) = delete;

  // Loads the WAVE resource; a damaged or missing one leaves the sound
  // empty (it then plays nothing). Returns 0 on success.
  int load(HINSTANCE instance, unsigned int resourceId, unsigned int flags);
  // The sound's own level, 0..64.
  void volume(unsigned int level);

  const std::shared_ptr<const SoundData>& data() const { return data_; }
  unsigned int level() const { return level_; }

 private:
  std::shared_ptr<const SoundData> data_;
  unsigned int level_ = 64;
};

class hssSpeaker {
 public:
  hssSpeaker();
  virtual ~hssSpeaker();
  hssSpeaker(const hssSpeaker&) = delete;
  hssSpeaker& operator=(const hssSpeaker&) = delete;

  // rate in Hz, bits per sample, stereo, and two tuning values the mixer
  // may ignore. Returns 0 on success.
  int open(unsigned int rate, unsigned int bits, bool stereo, unsigned int mixBuffers,
           unsigned int voices);
  void close();
  void suspend();
  void resume();
  // Starts the sound at once, mixed with those already playing.
  int playSound(const hssSound* sound, unsigned int flags);
  // Master volume 0 (silent) .. 64 (full).
  void volumeSounds(unsigned int level);
};

}  // namespace host
