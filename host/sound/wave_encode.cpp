/*
 * Builds WAVE files by appending bytes to a growing vector, with the larger pieces made from
 * PutTag, PutLe16 and PutLe32. RiffWave wraps chunks that are already built, while WaveHeader
 * stops just before the samples so that a caller can stream them.
 */
#include "host/sound/wave_encode.h"

namespace host::audio {

namespace {

void PutTag(WaveBytes& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

// Keeps the low 16 bits, low byte first: 0x1234 becomes 0x34, 0x12.
void PutLe16(WaveBytes& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutLe32(WaveBytes& out, std::uint32_t value) {
  PutLe16(out, value & 0xFFFF);
  PutLe16(out, value >> 16);
}

void PutChunk(WaveBytes& out, const char* tag, std::span<const std::uint8_t> body) {
  PutTag(out, tag);
  PutLe32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  // The pad byte is not in the stored size: a 3-byte body records 3 but appends 12 bytes with tag
  // and size.
  if (body.size() % 2 == 1) out.push_back(0);
}

WaveBytes FormatChunkBody(const WaveFormat& format) {
  // 2 channels of 16 bits give 4 bytes per frame, and 88200 per second at 22050.
  const auto block = static_cast<std::uint16_t>(format.channels * format.bits / 8);
  WaveBytes body;
  PutLe16(body, format.encoding);
  PutLe16(body, format.channels);
  PutLe32(body, format.rate);
  PutLe32(body, format.rate * block);  // bytes per second
  PutLe16(body, block);                // bytes per frame
  PutLe16(body, format.bits);
  return body;
}

WaveBytes RiffWave(std::span<const std::uint8_t> chunks) {
  WaveBytes file;
  PutTag(file, "RIFF");
  PutLe32(file, static_cast<std::uint32_t>(4 + chunks.size()));  // counts what follows it
  PutTag(file, "WAVE");
  file.insert(file.end(), chunks.begin(), chunks.end());
  return file;
}

WaveBytes WaveHeader(const WaveFormat& format, std::uint32_t dataBytes) {
  WaveBytes header;
  PutTag(header, "RIFF");
  // Counts the pad byte, unlike the data size below: 3 data bytes give 36 + 3 + 1 = 40.
  PutLe32(header, kWaveHeaderBytes - 8 + dataBytes + dataBytes % 2);
  PutTag(header, "WAVE");
  PutChunk(header, "fmt ", FormatChunkBody(format));
  PutTag(header, "data");
  PutLe32(header, dataBytes);
  return header;
}

WaveBytes PcmWave(const WaveFormat& format, std::span<const std::uint8_t> samples) {
  WaveBytes file = WaveHeader(format, static_cast<std::uint32_t>(samples.size()));
  file.insert(file.end(), samples.begin(), samples.end());
  // Must match the padding WaveHeader has counted.
  if (samples.size() % 2 == 1) file.push_back(0);
  return file;
}

}  // namespace host::audio
