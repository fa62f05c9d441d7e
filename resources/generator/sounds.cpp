#include "resources/generator/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <random>

#include "host/sound/wave_encode.h"

namespace resgen {

namespace {

using Buffer = std::vector<double>;

Buffer Silence(double seconds) {
  return Buffer(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0);
}

enum class Wave { Sine, Triangle, Soft };  // Soft: sine with a little third harmonic

// Adds a tone gliding exponentially from f0 to f1 Hz, starting at `start`
// seconds for `length` seconds, with an attack and an exponential decay.
void AddTone(Buffer& out, double start, double length, double f0, double f1, double amplitude,
             Wave wave, double attack = 0.004, double decay = 6.0) {
  const auto first = static_cast<std::size_t>(start * kSampleRate);
  const auto count = static_cast<std::size_t>(length * kSampleRate);
  double phase = 0.0;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double f = f0 * std::pow(f1 / f0, t / length);
    phase += 2 * M_PI * f / kSampleRate;
    double v = 0;
    switch (wave) {
      case Wave::Sine:
        v = std::sin(phase);
        break;
      case Wave::Triangle:
        v = 2 / M_PI * std::asin(std::sin(phase));
        break;
      case Wave::Soft:
        v = std::sin(phase) + 0.25 * std::sin(3 * phase) + 0.12 * std::sin(2 * phase);
        break;
    }
    double envelope = std::exp(-decay * t / length);
    if (t < attack) envelope *= t / attack;
    const double tail = (length - t) / 0.01;  // a 10 ms release at the end
    if (tail < 1) envelope *= std::max(tail, 0.0);
    out[first + i] += amplitude * envelope * v;
  }
}

// Adds low-passed noise (a splash), decaying over its length.
void AddNoise(Buffer& out, double start, double length, double amplitude, double smoothing,
              unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  const auto first = static_cast<std::size_t>(start * kSampleRate);
  const auto count = static_cast<std::size_t>(length * kSampleRate);
  double level = 0;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    level += (uniform(random) - level) * smoothing;
    double envelope = std::exp(-5.0 * t / length);
    if (t < 0.003) envelope *= t / 0.003;
    const double tail = (length - t) / 0.01;
    if (tail < 1) envelope *= std::max(tail, 0.0);
    out[first + i] += amplitude * envelope * level;
  }
}

// A bell: a partial series with faster decay for the upper partials.
void AddBell(Buffer& out, double start, double length, double f, double amplitude) {
  AddTone(out, start, length, f, f, amplitude, Wave::Sine, 0.002, 5.0);
  AddTone(out, start, length * 0.7, f * 2.01, f * 2.01, amplitude * 0.35, Wave::Sine, 0.002, 6.0);
  AddTone(out, start, length * 0.4, f * 3.02, f * 3.02, amplitude * 0.15, Wave::Sine, 0.002, 7.0);
}

// A gulp: a bubble whose pitch rises, twice, for the intake of one ball.
void AddGulp(Buffer& out, double length, double f, double amplitude) {
  AddTone(out, 0.0, length * 0.55, f, f * 2.2, amplitude, Wave::Soft, 0.006, 3.5);
  AddTone(out, length * 0.4, length * 0.6, f * 1.3, f * 2.8, amplitude * 0.7, Wave::Soft, 0.006,
          4.0);
}

Buffer Synthesise(int index) {
  switch (index) {
    case 0: {  // bonus marker: a rising arpeggio of bells
      Buffer b = Silence(0.72);
      const double notes[] = {784, 988, 1175, 1568};
      for (int i = 0; i < 4; ++i) AddBell(b, 0.09 * i, 0.72 - 0.09 * i, notes[i], 0.5);
      return b;
    }
    case 1: {  // tap refused: two dull low blips
      Buffer b = Silence(0.18);
      AddTone(b, 0.0, 0.08, 180, 150, 0.8, Wave::Triangle, 0.003, 2.0);
      AddTone(b, 0.09, 0.09, 150, 120, 0.8, Wave::Triangle, 0.003, 2.0);
      return b;
    }
    case 2: {  // feed drop: a falling plop
      Buffer b = Silence(0.29);
      AddTone(b, 0.0, 0.29, 900, 260, 0.8, Wave::Sine, 0.003, 5.0);
      AddNoise(b, 0.0, 0.05, 0.2, 0.3, 2);
      return b;
    }
    case 3: {  // game over: a slow falling phrase
      Buffer b = Silence(1.16);
      const double notes[] = {523, 440, 349, 262};
      for (int i = 0; i < 4; ++i) {
        const double start = 0.2 * i;
        AddTone(b, start, 1.16 - start, notes[i], notes[i] * 0.985, 0.45, Wave::Soft, 0.01, 4.0);
      }
      return b;
    }
    case 4: {  // level up: three rising notes
      Buffer b = Silence(0.62);
      const double notes[] = {523, 659, 784};
      for (int i = 0; i < 3; ++i) {
        AddTone(b, 0.12 * i, 0.62 - 0.12 * i, notes[i], notes[i], 0.5, Wave::Triangle, 0.005, 4.0);
      }
      AddBell(b, 0.36, 0.26, 1568, 0.25);
      return b;
    }
    case 5: {  // word complete: a sparkling chord
      Buffer b = Silence(0.45);
      const double notes[] = {1047, 1319, 1568, 2093};
      for (int i = 0; i < 4; ++i) AddBell(b, 0.04 * i, 0.45 - 0.04 * i, notes[i], 0.35);
      return b;
    }
    case 6: {  // ball landed: a glassy clink
      Buffer b = Silence(0.35);
      AddBell(b, 0.0, 0.35, 1760, 0.5);
      AddTone(b, 0.0, 0.06, 300, 200, 0.4, Wave::Sine, 0.002, 3.0);
      return b;
    }
    case 7: {  // spare: a soft blip
      Buffer b = Silence(0.2);
      AddTone(b, 0.0, 0.2, 660, 660, 0.6, Wave::Sine, 0.004, 5.0);
      return b;
    }
    case 8: {  // spare: a lower blip
      Buffer b = Silence(0.2);
      AddTone(b, 0.0, 0.2, 440, 440, 0.6, Wave::Sine, 0.004, 5.0);
      return b;
    }
    case 9: {  // ball painted: a short wet splat
      Buffer b = Silence(0.13);
      AddNoise(b, 0.0, 0.13, 0.9, 0.25, 9);
      AddTone(b, 0.0, 0.1, 500, 200, 0.4, Wave::Sine, 0.002, 4.0);
      return b;
    }
    case 10:
    case 21:
    case 22: {  // intake tier 1: a slow, deep gulp
      Buffer b = Silence(0.56);
      AddGulp(b, 0.56, 160, 0.8);
      return b;
    }
    case 11:
    case 12:
    case 13: {
      Buffer b = Silence(0.44);
      AddGulp(b, 0.44, 240, 0.8);
      return b;
    }
    case 14:
    case 15:
    case 16: {
      Buffer b = Silence(0.29);
      AddGulp(b, 0.29, 360, 0.8);
      return b;
    }
    case 17:
    case 18:
    case 19: {  // intake tier 4: a quick, high, sizzling gulp
      Buffer b = Silence(0.15);
      AddGulp(b, 0.15, 560, 0.7);
      AddNoise(b, 0.0, 0.15, 0.25, 0.8, 19);
      return b;
    }
    case 20: {  // letter lit: one bell
      Buffer b = Silence(0.24);
      AddBell(b, 0.0, 0.24, 1319, 0.6);
      return b;
    }
    default:
      return {};
  }
}

// 0: mono; 1: the sound left, silence right; 2: silence left, the sound right.
int ChannelLayout(int index) {
  switch (index) {
    case 12:
    case 15:
    case 18:
    case 21:
      return 1;
    case 13:
    case 16:
    case 19:
    case 22:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

std::vector<std::uint8_t> EffectWave(int index) {
  Buffer sound = Synthesise(index);
  // Every sound peaks at the same level, well inside the 8-bit range.
  double peak = 0;
  for (double v : sound) peak = std::max(peak, std::abs(v));
  const double gain = peak > 0 ? 0.78 / peak : 0.0;
  const int layout = ChannelLayout(index);
  const std::uint16_t channels = layout == 0 ? 1 : 2;
  std::vector<std::uint8_t> samples;
  for (double v : sound) {
    const auto s = static_cast<std::uint8_t>(std::lround(128.0 + 127.0 * gain * v));
    if (layout == 2) samples.push_back(128);
    samples.push_back(s);
    if (layout == 1) samples.push_back(128);
  }
  return host::audio::PcmWave({.channels = channels, .rate = kSampleRate, .bits = 8}, samples);
}

}  // namespace resgen
