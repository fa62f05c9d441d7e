/*
 * Joins the sound and speaker classes to the one mixer of the process. A sound holds decoded data
 * and its own level; a speaker holds nothing and passes its calls on. Closing or destroying any
 * speaker therefore ends the voices of all of them, and a speaker must be open before playSound
 * can succeed.
 */
#include "host/sound.h"

#include <algorithm>

#include "host/resource.h"
#include "host/sound/mixer.h"
#include "host/sound/output.h"
#include "host/sound/sound_data.h"

namespace host {

namespace {

// Whether the open speaker opened the audio device itself; a device the
// backend opened is the backend's to close.
bool speakerOpenedDevice = false;

}  // namespace

hssSound::hssSound() = default;
hssSound::~hssSound() = default;

int hssSound::load(HINSTANCE, unsigned int resourceId, unsigned int) {
  // Dropped first, so a failed load leaves the sound empty instead of keeping the old data.
  data_.reset();
  const ResourceEntry* entry = FindResource(ResourceType::Wave, resourceId);
  if (entry == nullptr || entry->data == nullptr) return 1;
  data_ = audio::DecodeWave({entry->data, entry->size});
  return data_ ? 0 : 1;
}

// The level is copied when a voice starts, so a change affects later playSound calls and not
// voices already playing.
void hssSound::volume(unsigned int level) { level_ = std::min(level, audio::kFullLevel); }

hssSpeaker::hssSpeaker() = default;

hssSpeaker::~hssSpeaker() { close(); }

int hssSpeaker::open(unsigned int, unsigned int, bool, unsigned int, unsigned int) {
  audio::MixerOpen();
  // This return leaves speakerOpenedDevice untouched, so opening again keeps the duty to close a
  // device opened earlier.
  if (audio::SelectedOutput() != audio::Output::Device || audio::DeviceOutputIsOpen()) return 0;
  speakerOpenedDevice = audio::OpenDeviceOutput();
  return speakerOpenedDevice ? 0 : 1;
}

void hssSpeaker::close() {
  if (speakerOpenedDevice) {
    audio::CloseDeviceOutput();
    speakerOpenedDevice = false;
  }
  audio::MixerClose();
}

void hssSpeaker::suspend() { audio::MixerSuspend(true); }

void hssSpeaker::resume() { audio::MixerSuspend(false); }

int hssSpeaker::playSound(const hssSound* sound, unsigned int) {
  if (sound == nullptr) return 1;
  return audio::MixerStart(sound->data(), sound->level()) ? 0 : 1;
}

void hssSpeaker::volumeSounds(unsigned int level) { audio::MixerSetMaster(level); }

}  // namespace host
