// The output choice as hssSpeaker reads it. Main thread only.
#pragma once

#include "host/internal/audio.h"

namespace host::audio {

Output SelectedOutput();
bool DeviceOutputIsOpen();

}  // namespace host::audio
