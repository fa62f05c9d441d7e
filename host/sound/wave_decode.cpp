/*
 * Turns a WAVE file held in memory into stereo 16-bit frames at the output rate. DecodeWave walks
 * the chunks and keeps the first fmt and the first data chunk, in whichever order they come.
 * ParseFormat vets the format, ToStereo brings the samples to one layout, and Resample runs only
 * when the rates differ. U16, U32 and HasTag check no bounds, so sizes must be tested before they
 * are called.
 */
#include <cstring>
#include <optional>

#include "host/internal/audio.h"
#include "host/sound/sound_data.h"

namespace host::audio {

namespace {

constexpr std::uint32_t kMaxInputRate = 768000;
constexpr std::uint16_t kFormatPcm = 1;

using Bytes = std::span<const std::uint8_t>;

std::uint16_t U16(Bytes b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t U32(Bytes b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// The array of 5 is four letters and the terminator; only the letters are compared.
bool HasTag(Bytes b, std::size_t at, const char (&tag)[5]) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

struct Format {
  unsigned channels;
  unsigned bytesPerSample;
  std::uint32_t rate;  // Hz
};

std::optional<Format> ParseFormat(Bytes chunk) {
  // The last field read starts at offset 14 and takes two bytes. Longer chunks are accepted and
  // their extra bytes ignored.
  if (chunk.size() < 16) return std::nullopt;
  const std::uint16_t tag = U16(chunk, 0);
  const std::uint16_t channels = U16(chunk, 2);
  const std::uint32_t rate = U32(chunk, 4);
  const std::uint16_t blockAlign = U16(chunk, 12);
  const std::uint16_t bits = U16(chunk, 14);
  if (tag != kFormatPcm) return std::nullopt;
  if (channels != 1 && channels != 2) return std::nullopt;
  if (bits != 8 && bits != 16) return std::nullopt;
  if (rate == 0 || rate > kMaxInputRate) return std::nullopt;
  // Frames must be packed without padding, such as 4 bytes for 16-bit stereo, because ToStereo
  // computes its offsets from channels and sample size alone.
  if (blockAlign != channels * (bits / 8u)) return std::nullopt;
  return Format{channels, bits / 8u, rate};
}

// The input as interleaved stereo 16-bit frames at its own rate.
std::vector<std::int16_t> ToStereo(const Format& format, Bytes data, std::size_t frames) {
  std::vector<std::int16_t> out(frames * 2);
  const std::size_t frameBytes = format.channels * format.bytesPerSample;
  for (std::size_t f = 0; f < frames; ++f) {
    for (unsigned c = 0; c < 2; ++c) {
      // Mono has only sample 0 in each frame, so both output channels read it.
      const unsigned source = format.channels == 1 ? 0 : c;
      const std::size_t at = f * frameBytes + source * format.bytesPerSample;
      // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      out[f * 2 + c] = format.bytesPerSample == 1
                           ? static_cast<std::int16_t>((data[at] - 128) * 256)
                           : static_cast<std::int16_t>(U16(data, at));
    }
  }
  return out;
}

// Linear interpolation in exact integer steps of rate / kOutputRate input
// frames; the last input frame holds to the end.
std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& in, std::uint32_t rate,
                                   std::size_t outFrames) {
  const std::size_t inFrames = in.size() / 2;
  const auto outRate = static_cast<std::uint64_t>(kOutputRate);
  std::vector<std::int16_t> out(outFrames * 2);
  for (std::size_t i = 0; i < outFrames; ++i) {
    // At 11,025 Hz, output frame 3 gives position 33075, so index 1 and fraction 11025: halfway
    // between input frames 1 and 2. The index stays inside the input because outFrames is inFrames
    // x kOutputRate / rate rounded up, and no more.
    const std::uint64_t position = static_cast<std::uint64_t>(i) * rate;
    const auto index = static_cast<std::size_t>(position / outRate);
    const auto fraction = static_cast<std::int64_t>(position % outRate);
    // The last input frame serves as its own neighbour, so nothing is read past the end.
    const std::size_t next = index + 1 < inFrames ? index + 1 : index;
    for (std::size_t c = 0; c < 2; ++c) {
      const std::int64_t a = in[index * 2 + c];
      const std::int64_t b = in[next * 2 + c];
      out[i * 2 + c] =
          static_cast<std::int16_t>(a + (b - a) * fraction / static_cast<std::int64_t>(outRate));
    }
  }
  return out;
}

}  // namespace

std::shared_ptr<const SoundData> DecodeWave(Bytes file) {
  if (file.size() < 12 || !HasTag(file, 0, "RIFF") || !HasTag(file, 8, "WAVE")) return nullptr;
  // The size field leaves out the first 8 bytes. Adding in 64 bits avoids a wrap, and an end below
  // 12 is refused because it would make end - at wrap in the loop. Bytes beyond the RIFF end are
  // ignored.
  const std::uint64_t riffEnd = std::uint64_t{8} + U32(file, 4);
  if (riffEnd > file.size() || riffEnd < 12) return nullptr;
  const auto end = static_cast<std::size_t>(riffEnd);

  std::optional<Format> format;
  std::optional<Bytes> data;
  std::size_t at = 12;
  while (end - at >= 8) {
    const std::size_t body = at + 8;
    const std::uint32_t size = U32(file, at + 4);
    // Compared with the room left instead of adding size to body, so a huge claimed size cannot
    // overflow.
    if (size > end - body) return nullptr;
    const Bytes chunk = file.subspan(body, size);
    // A second fmt or data chunk fails both tests and is passed over like an unknown chunk.
    if (HasTag(file, at, "fmt ") && !format) {
      format = ParseFormat(chunk);
      if (!format) return nullptr;
    } else if (HasTag(file, at, "data") && !data) {
      data = chunk;
    }
    // Chunks start on even offsets; the last one's pad byte may be missing.
    at = body + size + (size & 1u);
    // A missing pad byte puts the offset one past the end; leaving here keeps end - at from
    // wrapping.
    if (at > end) break;
  }
  if (!format || !data) return nullptr;

  // The division drops an incomplete frame at the end of the data.
  const std::size_t inFrames = data->size() / (format->channels * format->bytesPerSample);
  const std::uint64_t outFrames =
      (static_cast<std::uint64_t>(inFrames) * kOutputRate + format->rate - 1) / format->rate;
  // Checked before the sample buffers are allocated, so the limit also bounds the memory used.
  if (outFrames > kMaxSoundFrames) return nullptr;

  // An empty data chunk gives a sound of zero frames, not null; loading it succeeds, but
  // MixerStart refuses to play it.
  auto sound = std::make_shared<SoundData>();
  sound->samples = ToStereo(*format, *data, inFrames);
  if (format->rate != static_cast<std::uint32_t>(kOutputRate)) {
    sound->samples = Resample(sound->samples, format->rate, static_cast<std::size_t>(outFrames));
  }
  return sound;
}

}  // namespace host::audio
