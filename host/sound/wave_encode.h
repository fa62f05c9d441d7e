// The WAVE encoder: RIFF WAVE files of PCM samples, as the headless device
// records its sound, the resource generator stores the sound effects and
// the sound tests build their inputs.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace host::audio {

using WaveBytes = std::vector<std::uint8_t>;

// What a fmt chunk says of the samples.
struct WaveFormat {
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;  // frames per second
  std::uint16_t bits = 8;      // per sample: 8 unsigned, 16 signed
  std::uint16_t encoding = 1;  // 1 PCM
};

// The bytes before the samples of a file of one fmt and one data chunk.
inline constexpr std::uint32_t kWaveHeaderBytes = 44;

// Little-endian values, as every field of the file is stored.
void PutLe16(WaveBytes& out, std::uint32_t value);
void PutLe32(WaveBytes& out, std::uint32_t value);

// Appends a chunk: its four-character tag, its size and its body, padded to
// an even length.
void PutChunk(WaveBytes& out, const char* tag, std::span<const std::uint8_t> body);

// The body of the fmt chunk.
WaveBytes FormatChunkBody(const WaveFormat& format);

// A file of the chunks given, each already padded.
WaveBytes RiffWave(std::span<const std::uint8_t> chunks);

// The first kWaveHeaderBytes of a file whose data chunk holds `dataBytes`:
// written first with the size unknown and again once it is known.
WaveBytes WaveHeader(const WaveFormat& format, std::uint32_t dataBytes);

// A whole file of the samples (interleaved, little-endian).
WaveBytes PcmWave(const WaveFormat& format, std::span<const std::uint8_t> samples);

}  // namespace host::audio
