/*
 * Sends the mixer's sound either to an SDL audio device or to a WAVE file. The device pulls: SDL
 * calls FeedDevice, which renders straight into its buffer. The file is pushed:
 * AdvanceVirtualClock turns elapsed milliseconds into frames, renders them in blocks and hands
 * them to WriteFrames. The selected output is only stored here; choosing it opens nothing.
 */
#include "host/sound/output.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "host/internal/sdl.h"
#include "host/sound/mixer.h"
#include "host/sound/wave_encode.h"

namespace host::audio {

namespace {

Output selected = Output::None;

const sdl::Functions* Sdl() {
  std::string ignored;
  return sdl::Load(ignored);
}
SDL_AudioDeviceID device = 0;

// Runs on SDL's audio thread. A frame is two 16-bit samples, 4 bytes, so a 2048-byte buffer asks
// for 512 frames.
void FeedDevice(void*, Uint8* stream, int bytes) {
  // SDL hands out buffers aligned for its sample format.
  Render(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 4);
}

constexpr WaveFormat kRecordedFormat{.channels = 2, .rate = kOutputRate, .bits = 16};
constexpr std::uint32_t kFrameBytes = 4;
// The RIFF size field counts everything after itself, and must fit 32 bits.
constexpr std::uint64_t kMaxDataBytes = 0xFFFFFFFFull - (kWaveHeaderBytes - 8);

struct WaveFile {
  std::FILE* file = nullptr;
  std::uint64_t dataBytes = 0;
  bool full = false;    // 4 GiB reached: later frames are dropped
  bool failed = false;  // a write failed: later frames are dropped
};

WaveFile wave;
std::uint64_t carriedMs = 0;  // milliseconds x rate short of a whole frame, under 1000

void WriteFrames(const std::int16_t* samples, std::size_t frames) {
  if (wave.file == nullptr || wave.full || wave.failed) return;
  // A block that would pass the limit is dropped whole, and the flag drops smaller later ones too,
  // so the recording ends at one point instead of having gaps.
  if (wave.dataBytes + frames * kFrameBytes > kMaxDataBytes) {
    wave.full = true;
    return;
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(frames * kFrameBytes);
  for (std::size_t k = 0; k < frames * 2; ++k)
    PutLe16(bytes, static_cast<std::uint16_t>(samples[k]));
  if (std::fwrite(bytes.data(), 1, bytes.size(), wave.file) != bytes.size()) {
    wave.failed = true;
    return;
  }
  wave.dataBytes += bytes.size();
}

}  // namespace

void SelectOutput(Output output) { selected = output; }
Output SelectedOutput() { return selected; }
bool DeviceOutputIsOpen() { return device != 0; }

bool OpenDeviceOutput() {
  if (device != 0) return true;
  const sdl::Functions* sdl = Sdl();
  if (sdl == nullptr) return false;
  if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kOutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 512;  // about 23 ms of latency
  want.callback = FeedDevice;
  // No changes allowed: SDL converts to whatever the hardware takes.
  device = sdl->OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  // Each successful InitSubSystem needs one QuitSubSystem, here on failure or later in
  // CloseDeviceOutput.
  if (device == 0) {
    sdl->QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // SDL opens devices paused; the callback gets no calls until this.
  sdl->PauseAudioDevice(device, 0);
  return true;
}

void CloseDeviceOutput() {
  if (device == 0) return;
  const sdl::Functions* sdl = Sdl();
  // Waits for the callback to finish, so Render must not be locked here.
  sdl->CloseAudioDevice(device);
  device = 0;
  sdl->QuitSubSystem(SDL_INIT_AUDIO);
}

bool OpenWaveFileOutput(const std::string& path) {
  CloseWaveFileOutput();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  // Holds the place of the final header, which has the same length and so overwrites no samples.
  const WaveBytes header = WaveHeader(kRecordedFormat, 0);
  if (std::fwrite(header.data(), 1, header.size(), file) != header.size()) {
    std::fclose(file);
    return false;
  }
  wave = WaveFile{file, 0, false, false};
  carriedMs = 0;
  return true;
}

// Carries the remainder so that short steps lose no time: 1 ms is 22050 / 1000 = 22 frames with 50
// carried, and the twentieth such call reaches 23000 and gives 23. Rendering goes on even with no
// file open.
void AdvanceVirtualClock(std::uint32_t milliseconds) {
  const std::uint64_t total = std::uint64_t{milliseconds} * kOutputRate + carriedMs;
  std::uint64_t frames = total / 1000;
  carriedMs = total % 1000;
  constexpr std::size_t kBlockFrames = 1024;
  std::array<std::int16_t, kBlockFrames * 2> block;
  while (frames > 0) {
    const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(frames, kBlockFrames));
    Render(block.data(), n);
    WriteFrames(block.data(), n);
    frames -= n;
  }
}

// True when no file was open. After a failed write the header keeps its zero size.
bool CloseWaveFileOutput() {
  if (wave.file == nullptr) return true;
  const WaveBytes header = WaveHeader(kRecordedFormat, static_cast<std::uint32_t>(wave.dataBytes));
  bool written = !wave.failed && std::fseek(wave.file, 0, SEEK_SET) == 0 &&
                 std::fwrite(header.data(), 1, header.size(), wave.file) == header.size();
  // fclose comes first in the expression so that the file is closed even when an earlier step
  // failed; it also reports errors from flushing.
  written = std::fclose(wave.file) == 0 && written;
  wave = WaveFile{};
  return written;
}

void ResetAudio() {
  CloseDeviceOutput();
  CloseWaveFileOutput();
  SelectOutput(Output::None);
  MixerClose();
  MixerSetMaster(kFullLevel);
  carriedMs = 0;
}

}  // namespace host::audio
