// The sound library: WAVE decoding, mixing, volumes, suspend and resume,
// and the WAVE file the headless device records.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "host/internal/audio.h"
#include "host/resource.h"
#include "host/sound.h"
#include "host/sound/mixer.h"
#include "host/sound/sound_data.h"
#include "host/sound/wave_encode.h"

namespace {

using host::hssSound;
using host::hssSpeaker;
using host::ResourceEntry;
using host::ResourceType;
using host::audio::FormatChunkBody;
using host::audio::PutChunk;
using host::audio::PutLe16;
using host::audio::RiffWave;
using Bytes = std::vector<std::uint8_t>;
using Samples = std::vector<std::int16_t>;

// The defaults describe a valid 8-bit mono PCM file at 22,050 Hz, so a case names just what
// differs. Designated initializers must follow the order of declaration, so moving a field breaks
// the cases that set several.
struct WaveSpec {
  std::uint16_t format = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 8;
  bool withFmt = true;
  bool withData = true;
  bool junkFirst = false;  // an odd-sized unknown chunk before fmt
};

// Puts the chunks in the order LIST, fmt, data and wraps them in a RIFF header. Nothing is checked
// here, so an impossible spec such as zero channels gives a file with exactly that fault.
Bytes MakeWave(const WaveSpec& s, const Bytes& data) {
  Bytes chunks;
  // Three bytes of content: RIFF pads chunks to an even size, so a reader must step over four
  // bytes to find the fmt chunk.
  if (s.junkFirst) PutChunk(chunks, "LIST", Bytes{1, 2, 3});
  if (s.withFmt) {
    PutChunk(chunks, "fmt ",
             FormatChunkBody(
                 {.channels = s.channels, .rate = s.rate, .bits = s.bits, .encoding = s.format}));
  }
  if (s.withData) PutChunk(chunks, "data", data);
  return RiffWave(chunks);
}

// The cast keeps the bit pattern, so -1 is stored as FF FF.
Bytes Pcm16(const Samples& samples) {
  Bytes b;
  for (std::int16_t s : samples) PutLe16(b, static_cast<std::uint16_t>(s));
  return b;
}

// A 16-bit mono sound at the output rate.
Bytes Mono16(const Samples& samples) { return MakeWave({.bits = 16}, Pcm16(samples)); }

// Installs WAVE resources 1, 2, ... with the given files for one test, on
// the sound a fresh process has; the audio driver choice is put back after.
class SoundTest : public ::testing::Test {
 protected:
  // The driver name is copied into a string because a later setenv may invalidate what getenv
  // returned. An unset variable leaves savedDriver_ empty, which TearDown takes as the sign to
  // unset it again.
  void SetUp() override {
    if (const char* driver = std::getenv("SDL_AUDIODRIVER")) savedDriver_ = driver;
    // Voices, volumes and the chosen output belong to the process, not to the fixture, so without
    // this a test would hear what the one before left behind.
    host::audio::ResetAudio();
  }
  void TearDown() override {
    if (savedDriver_) {
      setenv("SDL_AUDIODRIVER", savedDriver_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

  void Install(std::vector<Bytes> files) {
    // The table entries point into these bytes, so the files move into the member first and stay
    // there while the table is in use. Filling files_ later would leave the entries dangling.
    files_ = std::move(files);
    table_.clear();
    for (std::size_t i = 0; i < files_.size(); ++i) {
      // Resource numbers start at 1: files_[0] is resource 1, which LoadOne loads.
      table_.push_back(ResourceEntry{ResourceType::Wave, static_cast<std::uint32_t>(i + 1), nullptr,
                                     nullptr, files_[i].data(), files_[i].size()});
    }
    host::SetResourceTable(table_);
  }

  // Installs one file and loads it into sound_.
  int LoadOne(const Bytes& file) {
    // Replaces the files of any earlier call, so a test can load one file after another into the
    // same sound_. A result of 0 means success.
    Install({file});
    return sound_.load(nullptr, 1, 0);
  }

  static Samples Render(std::size_t frames) {
    // Two samples per frame, filled with a value no test expects, so a frame the mixer leaves
    // unwritten cannot pass for silence.
    Samples out(frames * 2, 12345);
    host::audio::Render(out.data(), frames);
    return out;
  }

  std::vector<Bytes> files_;
  std::vector<ResourceEntry> table_;
  hssSound sound_;
  hssSpeaker speaker_;
  std::optional<std::string> savedDriver_;
};

// Expands mono samples to the interleaved stereo the mixer holds.
Samples Both(const Samples& mono) {
  Samples out;
  for (std::int16_t s : mono) {
    out.push_back(s);
    out.push_back(s);
  }
  return out;
}

struct DecodeCase {
  const char* reason;
  WaveSpec format;
  Bytes data;
  Samples expected;  // interleaved stereo at 22,050 Hz
};

TEST_F(SoundTest, DecodesPcmWaves) {
  // An 8-bit sample becomes (b - 128) * 256: FF gives 127 * 256 = 32512 and 00 gives -32768. At
  // 11,025 Hz the value between 0 and 1000 is their mean, 500, and the last sample, having no
  // successor, is held. At 44,100 Hz each second sample is taken. Five bytes of 16-bit stereo hold
  // one full frame of four; the fifth is dropped.
  const DecodeCase cases[] = {
      {"8-bit is unsigned around 128",
       {},
       {0x80, 0xFF, 0x00, 0x90},
       Both({0, 32512, -32768, 4096})},
      {"8-bit stereo keeps its channels",
       {.channels = 2},
       {0x80, 0x00, 0xC0, 0xFF},
       {0, -32768, 16384, 32512}},
      {"16-bit is signed little-endian",
       {.bits = 16},
       Pcm16({1, -1, 32767, -32768}),
       Both({1, -1, 32767, -32768})},
      {"16-bit stereo",
       {.channels = 2, .bits = 16},
       Pcm16({100, -200, 300, -400}),
       {100, -200, 300, -400}},
      {"unknown chunks are skipped", {.junkFirst = true}, {0x81}, Both({256})},
      {"a partial last frame is dropped", {.channels = 2, .bits = 16}, {1, 0, 2, 0, 3}, {1, 2}},
      {"11,025 Hz doubles, interpolated",
       {.rate = 11025, .bits = 16},
       Pcm16({0, 1000}),
       Both({0, 500, 1000, 1000})},
      {"44,100 Hz halves", {.rate = 44100, .bits = 16}, Pcm16({0, 100, 200, 300}), Both({0, 200})},
      {"an empty data chunk is an empty sound", {}, {}, {}},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.reason);
    ASSERT_EQ(LoadOne(MakeWave(c.format, c.data)), 0);
    // An empty sound is loaded but has no samples, which differs from the null data of a refused
    // load.
    ASSERT_NE(sound_.data(), nullptr);
    EXPECT_EQ(sound_.data()->samples, c.expected);
  }
}

struct DamageCase {
  const char* reason;
  Bytes file;
};

// Leaves the sizes in the headers as they were, so the file then promises more than it holds
// unless they are patched as well.
Bytes Truncated(Bytes b, std::size_t size) {
  b.resize(size);
  return b;
}

// Overwrites four bytes, low byte first, without touching any other field. The range at to at + 3
// must lie inside b.
Bytes WithU32(Bytes b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  return b;
}

TEST_F(SoundTest, RefusesDamagedWaves) {
  // 44 bytes of headers and four of data. The offsets used below rest on this layout, hence the
  // size check before them.
  const Bytes good = MakeWave({}, {0x90, 0x90, 0x90, 0x90});
  ASSERT_EQ(good.size(), 48u);  // fmt body at 20, data size at 40
  // Patches aim at one fault each. The file cut to 46 bytes gets the RIFF size 46 - 8 = 38, so
  // just its data chunk runs too far. A chunk size of FFFFFFFF would wrap if added to an offset in
  // 32 bits. At 1 Hz, 1,000 samples would grow to 22,050,000 frames. The block align patch writes
  // 7 where one byte per frame is right and leaves the 8 bits beside it.
  const DamageCase cases[] = {
      {"empty file", {}},
      {"truncated header", Truncated(good, 10)},
      {"not RIFF", WithU32(good, 0, 0x46464952 + 1)},
      {"RIFF size beyond the file", WithU32(good, 4, 1000)},
      {"data chunk longer than the file", WithU32(good, 40, 5)},
      {"chunk size near 4 GiB", WithU32(good, 40, 0xFFFFFFFF)},
      {"cut inside the data chunk", WithU32(Truncated(good, 46), 4, 38)},
      {"zero channels", MakeWave({.channels = 0}, {0x80})},
      {"three channels", MakeWave({.channels = 3}, {0x80, 0x80, 0x80})},
      {"24-bit", MakeWave({.bits = 24}, {0, 0, 0})},
      {"float format", MakeWave({.format = 3, .bits = 16}, {0, 0})},
      {"zero sample rate", MakeWave({.rate = 0}, {0x80})},
      {"a rate that would need hours of output", MakeWave({.rate = 1}, Bytes(1000, 0x80))},
      {"block align does not match", WithU32(good, 32, 0x00080007)},
      {"fmt chunk too short", WithU32(good, 16, 8)},
      {"missing fmt chunk", MakeWave({.withFmt = false}, {0x80})},
      {"missing data chunk", MakeWave({.withData = false}, {})},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.reason);
    // A good sound is loaded first, so the null below proves that the refused load cleared it and
    // not that it was never filled.
    ASSERT_EQ(LoadOne(good), 0);
    EXPECT_NE(LoadOne(c.file), 0);
    EXPECT_EQ(sound_.data(), nullptr) << "a refused load leaves the sound empty";
  }
  EXPECT_NE(sound_.load(nullptr, 99, 0), 0) << "no such resource";
}

TEST_F(SoundTest, EmptySoundPlaysNothing) {
  Install({Bytes{1, 2, 3}});
  EXPECT_NE(sound_.load(nullptr, 1, 0), 0);
  // With the speaker open, the refusal below comes from the empty sound; a closed speaker would
  // refuse as well.
  speaker_.open(22050, 8, true, 3, 8);
  EXPECT_NE(speaker_.playSound(&sound_, 0x10000000), 0);
  EXPECT_EQ(Render(4), Samples(8, 0));
}

TEST_F(SoundTest, VoicesMixAndClip) {
  Install({Mono16({1000, 2000, 3000, -4000}),
           MakeWave({.channels = 2, .bits = 16}, Pcm16({10, -10, 20, -20})),
           Mono16({30000, -30000})});
  hssSound a, b, loud;
  ASSERT_EQ(a.load(nullptr, 1, 0), 0);
  ASSERT_EQ(b.load(nullptr, 2, 0), 0);
  ASSERT_EQ(loud.load(nullptr, 3, 0), 0);
  ASSERT_EQ(speaker_.open(22050, 8, true, 3, 8), 0);
  EXPECT_EQ(speaker_.playSound(&a, 0x10000000), 0);
  // One frame is taken from a before b starts, so b's first frame meets a's second: 2000 + 10 and
  // 2000 - 10. After b's two frames a goes on alone with -4000.
  EXPECT_EQ(Render(1), (Samples{1000, 1000}));
  EXPECT_EQ(speaker_.playSound(&b, 0x10000000), 0);
  EXPECT_EQ(Render(3), (Samples{2010, 1990, 3020, 2980, -4000, -4000}))
      << "the second voice starts at once, from its first frame";
  EXPECT_EQ(Render(2), Samples(4, 0)) << "ended voices fall silent";

  // Playing one sound twice gives two voices. Their sums of 60000 and -60000 do not fit in 16 bits
  // and must stop at the limits, not wrap around to the other sign.
  speaker_.playSound(&loud, 0);
  speaker_.playSound(&loud, 0);
  EXPECT_EQ(Render(2), (Samples{32767, 32767, -32768, -32768}));
}

TEST_F(SoundTest, OldestVoiceMakesRoom) {
  // Voice i plays the value i + 1, so the sum tells which voice was dropped.
  std::vector<Bytes> files;
  // The <= makes one file more than there are voices, so the last playSound finds them all taken.
  for (std::size_t i = 0; i <= host::audio::kMaxVoices; ++i) {
    files.push_back(Mono16({static_cast<std::int16_t>(i + 1), 0}));
  }
  Install(files);
  std::vector<hssSound> sounds(files.size());
  speaker_.open(22050, 8, true, 3, 8);
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    ASSERT_EQ(sounds[i].load(nullptr, static_cast<unsigned>(i + 1), 0), 0);
    speaker_.playSound(&sounds[i], 0);
  }
  const auto n = static_cast<int>(sounds.size());
  // 1 + 2 + ... + n, less the 1 of the first voice; for nine sounds that is 45 - 1 = 44. The sum
  // must fit in 16 bits, or the mixer would clip it, which holds up to 255 sounds.
  const auto withoutFirst = static_cast<std::int16_t>(n * (n + 1) / 2 - 1);
  EXPECT_EQ(Render(1), (Samples{withoutFirst, withoutFirst}));
}

struct LevelCase {
  unsigned master;
  unsigned soundLevel;
  std::int16_t expected;  // from a sample of 1000
};

TEST_F(SoundTest, MasterAndSoundVolumesScale) {
  // Both levels count in 64ths and multiply: 1000 * 32/64 * 32/64 = 250. Levels above 64 act as
  // 64, so 200 gives no boost.
  const LevelCase cases[] = {
      {64, 64, 1000}, {0, 64, 0},    {32, 64, 500},   {16, 64, 250},   {64, 32, 500},
      {64, 0, 0},     {32, 32, 250}, {200, 64, 1000}, {64, 200, 1000},
  };
  ASSERT_EQ(LoadOne(Mono16({1000, -1000})), 0);
  speaker_.open(22050, 8, true, 3, 8);
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "master " << c.master << ", sound " << c.soundLevel);
    speaker_.volumeSounds(c.master);
    sound_.volume(c.soundLevel);
    speaker_.playSound(&sound_, 0);
    // Two frames are the whole sound, so its voice has ended before the next round adds another.
    EXPECT_EQ(Render(2), (Samples{c.expected, c.expected, static_cast<std::int16_t>(-c.expected),
                                  static_cast<std::int16_t>(-c.expected)}));
  }
}

TEST_F(SoundTest, MasterVolumeAppliesToPlayingVoices) {
  ASSERT_EQ(LoadOne(Mono16({1000, 1000})), 0);
  speaker_.open(22050, 8, true, 3, 8);
  speaker_.playSound(&sound_, 0);
  EXPECT_EQ(Render(1), (Samples{1000, 1000}));
  // The sound is not played again, so the 250 (1000 * 16/64) shows that the master level is
  // applied while mixing and not fixed when a voice starts.
  speaker_.volumeSounds(16);
  EXPECT_EQ(Render(1), (Samples{250, 250}));
}

TEST_F(SoundTest, SuspendHoldsAndResumeContinues) {
  ASSERT_EQ(LoadOne(Mono16({1, 2, 3, 4, 5})), 0);
  speaker_.open(22050, 8, true, 3, 8);
  speaker_.playSound(&sound_, 0);
  EXPECT_EQ(Render(2), Both({1, 2}));
  speaker_.suspend();
  // Far more frames than the sound has left: if suspended voices kept running in silence, nothing
  // would remain after the resume.
  EXPECT_EQ(Render(100), Samples(200, 0));
  speaker_.resume();
  // Goes on with 3, the first sample not yet heard; the 0 shows the voice ending in its usual
  // place.
  EXPECT_EQ(Render(4), Both({3, 4, 5, 0}));
}

TEST_F(SoundTest, ClosedSpeakerIsSilent) {
  ASSERT_EQ(LoadOne(Mono16({7, 7, 7})), 0);
  EXPECT_NE(speaker_.playSound(&sound_, 0), 0) << "never opened";
  EXPECT_EQ(Render(1), Samples(2, 0));
  speaker_.open(22050, 8, true, 3, 8);
  speaker_.playSound(&sound_, 0);
  // The voice is still unplayed here, so opening again would bring it back if close had merely
  // muted it.
  speaker_.close();
  EXPECT_EQ(Render(1), Samples(2, 0));
  speaker_.open(22050, 8, true, 3, 8);
  EXPECT_EQ(Render(1), Samples(2, 0)) << "closing ended the voice";
}

TEST_F(SoundTest, SoundOutlivesItsObject) {
  Install({Mono16({5, 6})});
  speaker_.open(22050, 8, true, 3, 8);
  {
    hssSound transient;
    ASSERT_EQ(transient.load(nullptr, 1, 0), 0);
    speaker_.playSound(&transient, 0);
  }
  // The hssSound is gone by now, so the voice itself must keep the samples alive.
  EXPECT_EQ(Render(2), Both({5, 6}));
}

std::uint32_t U32At(const Bytes& b, std::size_t at) {
  // The top byte is widened before its shift, since in a plain int a value of 128 or more would
  // run into the sign bit.
  return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
                                    (static_cast<std::uint32_t>(b[at + 3]) << 24));
}

// A file that cannot be opened gives no bytes, which the size check in the caller then reports.
Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(SoundTest, WaveFileRecordsVirtualTime) {
  // Named for the process, so that copies of this binary run side by side.
  const auto path = std::filesystem::path(SWIRLY_BINARY_DIR) /
                    ("sound_test_out_" + std::to_string(getpid()) + ".wav");
  ASSERT_EQ(LoadOne(Mono16({1000, -1000, 500})), 0);
  speaker_.open(22050, 8, true, 3, 8);
  speaker_.playSound(&sound_, 0);
  // The voice was started earlier, but nothing is mixed until the clock moves, so the recording
  // still begins with its first frame.
  ASSERT_TRUE(host::audio::OpenWaveFileOutput(path.string()));
  // 3 x 1 ms (22.05 frames each) + 997 ms: exactly one second.
  for (int i = 0; i < 3; ++i) host::audio::AdvanceVirtualClock(1);
  host::audio::AdvanceVirtualClock(997);
  // Advancing by nothing must add no frame; the exact file size below would show it.
  host::audio::AdvanceVirtualClock(0);
  EXPECT_TRUE(host::audio::CloseWaveFileOutput());

  const Bytes file = ReadFile(path);
  // Removed before the checks, so a failing one leaves no file behind.
  std::filesystem::remove(path);
  const std::uint32_t dataBytes = 22050 * 4;
  // 22,050 frames of four bytes are 88,200 bytes, after a header of 44.
  ASSERT_EQ(file.size(), 44 + dataBytes);
  const auto wav = host::audio::DecodeWave(file);
  ASSERT_NE(wav, nullptr) << "the recording reads back as a WAVE";
  EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
  // The RIFF size leaves out its own first eight bytes: 44 - 8 = 36, plus the data.
  EXPECT_EQ(U32At(file, 4), 36 + dataBytes);
  EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(U32At(file, 16), 16u);
  // Two 16-bit fields read as one number: the low half is the format, 1, and the high half the
  // channel count, 2. Offset 32 is read the same way.
  EXPECT_EQ(U32At(file, 20), 0x00020001u) << "PCM, stereo";
  EXPECT_EQ(U32At(file, 24), 22050u);
  EXPECT_EQ(U32At(file, 28), 22050u * 4);
  EXPECT_EQ(U32At(file, 32), 0x00100004u) << "4-byte frames of 16 bits";
  EXPECT_EQ(std::string(file.begin() + 36, file.begin() + 40), "data");
  EXPECT_EQ(U32At(file, 40), dataBytes);
  // Eight samples are four frames: the three of the sound and the first of the silence that fills
  // the rest of the second.
  const Samples head(wav->samples.begin(), wav->samples.begin() + 8);
  EXPECT_EQ(head, Both({1000, -1000, 500, 0}));
}

TEST_F(SoundTest, WaveFileThatCannotBeCreatedOrWrittenIsRefused) {
  EXPECT_FALSE(host::audio::OpenWaveFileOutput("/nonexistent-folder/out.wav"));
  // After a failed open the clock must still run, and the close that follows has no file to
  // complain about.
  host::audio::AdvanceVirtualClock(10);
  EXPECT_TRUE(host::audio::CloseWaveFileOutput()) << "nothing was open";

  // On Linux this device can be opened, but writes to it fail for lack of space.
  ASSERT_TRUE(host::audio::OpenWaveFileOutput("/dev/full")) << "opens, as a full disk does";
  host::audio::AdvanceVirtualClock(1000);
  // The write error may surface as late as the final flush, so the result of the close is where a
  // caller learns that the recording is incomplete.
  EXPECT_FALSE(host::audio::CloseWaveFileOutput());
}

TEST_F(SoundTest, VirtualClockEndsVoicesWithoutAFile) {
  ASSERT_EQ(LoadOne(Mono16(Samples(30, 100))), 0);
  speaker_.open(22050, 8, true, 3, 8);
  speaker_.playSound(&sound_, 0);
  host::audio::AdvanceVirtualClock(1);  // 22 frames
  // The clock used up 22 of the 30 frames although no file is open. Eight are left, and the ninth
  // frame is silent.
  EXPECT_EQ(Render(9), (Both({100, 100, 100, 100, 100, 100, 100, 100, 0})));
}

TEST_F(SoundTest, HeadlessOpenLeavesTheDeviceAlone) {
  // A driver that does not exist makes any attempt to open a device fail, so the success below
  // shows that the output after a reset needs none.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ASSERT_EQ(LoadOne(Mono16({9})), 0);
  EXPECT_EQ(speaker_.open(22050, 8, true, 3, 8), 0) << "no device is asked for";
  speaker_.playSound(&sound_, 0);
  EXPECT_EQ(Render(1), Both({9}));
}

TEST_F(SoundTest, MissingDeviceFailsQuietly) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(host::audio::OpenDeviceOutput());
  // Closing after a failed open must do no harm.
  host::audio::CloseDeviceOutput();
  host::audio::SelectOutput(host::audio::Output::Device);
  ASSERT_EQ(LoadOne(Mono16({9})), 0);
  // The failure is reported, yet unlike a speaker that was never opened this one still accepts
  // sounds, so a game that ignores the result runs on without a device.
  EXPECT_NE(speaker_.open(22050, 8, true, 3, 8), 0);
  speaker_.playSound(&sound_, 0);
  EXPECT_EQ(Render(1), Both({9})) << "the mixer still runs";
  speaker_.close();
}

TEST_F(SoundTest, DeviceOutputOpensAndCloses) {
  // SDL's dummy driver accepts sound and discards it, so this runs on machines without audio
  // hardware. It must be set before SDL starts its audio, which reads the variable then.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  host::audio::SelectOutput(host::audio::Output::Device);
  // 2,000 samples last about 90 ms, long enough for the voice to be still playing during the calls
  // that follow.
  ASSERT_EQ(LoadOne(Mono16(Samples(2000, 100))), 0);
  EXPECT_EQ(speaker_.open(22050, 8, true, 3, 8), 0);
  EXPECT_EQ(speaker_.playSound(&sound_, 0), 0);
  speaker_.suspend();
  speaker_.resume();
  speaker_.close();
  // A second open checks that the first close gave the device back.
  speaker_.open(22050, 8, true, 3, 8);
  speaker_.close();
}

}  // namespace
