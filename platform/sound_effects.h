// Sound effects: the 23 loaded sounds, the speaker, and the choice of sound
// for each game event.
//
// The rules and animations name an event; `PlayEffect` turns it into one
// sound, taking the heat tier and, with stereo sound on, the side of the
// pipe into account. Nothing plays while the sound setting is off.
#pragma once

#include <cstdint>

#include "host/sound.h"

// Index into `effectSounds`; the WAVE resource each one loads is in
// resources/ids/program_ids.h.
enum EffectSound : std::int32_t {
  SoundMarkerBonus = 0,
  SoundTapRefused = 1,
  SoundFeedDrop = 2,
  SoundGameOver = 3,
  SoundLevelUp = 4,
  SoundWordComplete = 5,
  SoundBallLanded = 6,
  SoundSpareA = 7,
  SoundSpareB = 8,
  SoundBallPainted = 9,
  SoundIntakeTier1 = 10,
  SoundIntakeTier2 = 11,
  SoundIntakeTier2Left = 12,
  SoundIntakeTier2Right = 13,
  SoundIntakeTier3 = 14,
  SoundIntakeTier3Left = 15,
  SoundIntakeTier3Right = 16,
  SoundIntakeTier4 = 17,
  SoundIntakeTier4Left = 18,
  SoundIntakeTier4Right = 19,
  SoundLetterLit = 20,
  SoundIntakeTier1Left = 21,
  SoundIntakeTier1Right = 22,
  EffectSoundCount = 23
};

enum EffectEvent : std::int32_t {
  EffectBallLanded = 1,  // heard with the Shiny ball style only
  EffectFeedDrop = 2,
  EffectPipeIntake = 3,  // sound by `intakeSoundTier` and `intakeSoundSide`
  EffectTapRefused = 4,
  EffectBallPainted = 5,
  EffectLevelUp = 6,
  EffectGameOver = 7,
  EffectMarkerBonus = 8,
  EffectLetterLit = 12,
  EffectWordComplete = 13,
  EffectDrip = 14  // silent
};

// Set by the intake animation before it sends EffectPipeIntake: the tier
// 1..4 of the taking pipe's heat (0..2, 3..5, 6..9, 10 and above) and its
// `PipeSide` (1 Top, 2 Bottom, 3 Right, 4 Left).
extern std::int32_t intakeSoundTier;
extern std::int32_t intakeSoundSide;

extern host::hssSound effectSounds[EffectSoundCount];
extern host::hssSpeaker effectSpeaker;

// The speaker's master volume is `soundVolume` times this factor: one unit
// in the last place below 25/39, so that 39 gives 24 and 78 gives 49.
inline constexpr double kVolumeFactor = 0.641025641025641;

// Loads the 23 sounds, opens the speaker and gives every sound level 64.
void LoadEffectSounds(host::HINSTANCE instance);
// The sound an event plays with the current settings, or -1 for none.
std::int32_t EffectSoundForEvent(std::int32_t event);
void PlayEffect(std::int32_t event);
// level on the 0..64 scale, clamped, truncated toward zero.
void SetEffectsVolume(double level);
