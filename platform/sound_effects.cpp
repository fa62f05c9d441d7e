/*
 * Maps game events to loaded sounds and plays them through one shared speaker. PlayEffect asks
 * EffectSoundForEvent for an index, which depends on the current settings and, for a pipe intake,
 * on the two intake globals, so those must be set before the call. LoadEffectSounds has to run
 * before anything can be heard.
 */
#include "platform/sound_effects.h"

#include "records/game_variables.h"
#include "records/play_state.h"
#include "resources/resource_ids.h"

using namespace host;

std::int32_t intakeSoundTier = 0;
std::int32_t intakeSoundSide = 0;

// Built before the entry runs and destroyed after it returns: the sounds
// first, then the speaker, so the speaker goes first at the end.
hssSound effectSounds[EffectSoundCount];
hssSpeaker effectSpeaker;

namespace {

struct IntakeSounds {
  // Right comes before left here, the reverse of the EffectSound numbering; keep the rows below in
  // this order.
  std::int32_t mono, right, left;
};
constexpr IntakeSounds kIntakeByTier[] = {
    {SoundIntakeTier1, SoundIntakeTier1Right, SoundIntakeTier1Left},
    {SoundIntakeTier2, SoundIntakeTier2Right, SoundIntakeTier2Left},
    {SoundIntakeTier3, SoundIntakeTier3Right, SoundIntakeTier3Left},
    {SoundIntakeTier4, SoundIntakeTier4Right, SoundIntakeTier4Left},
};

}  // namespace

std::int32_t EffectSoundForEvent(std::int32_t event) {
  switch (event) {
    case EffectBallLanded:
      return gameVariables.ballStyle == 1 ? SoundBallLanded : -1;
    case EffectFeedDrop:
      return SoundFeedDrop;
    case EffectPipeIntake: {
      // Tier 0, the initial value, gives silence and keeps the index below within 0..3.
      if (intakeSoundTier < 1 || intakeSoundTier > 4) return -1;
      const IntakeSounds& s = kIntakeByTier[intakeSoundTier - 1];
      // Top and bottom pipes have no side sound, so they fall through to mono even in stereo.
      if (gameVariables.stereoSound == 1) {
        if (intakeSoundSide == PipeRight) return s.right;
        if (intakeSoundSide == PipeLeft) return s.left;
      }
      return s.mono;
    }
    case EffectTapRefused:
      return SoundTapRefused;
    case EffectBallPainted:
      return SoundBallPainted;
    case EffectLevelUp:
      return SoundLevelUp;
    case EffectGameOver:
      return SoundGameOver;
    case EffectMarkerBonus:
      return SoundMarkerBonus;
    case EffectLetterLit:
      return SoundLetterLit;
    case EffectWordComplete:
      return SoundWordComplete;
    default:
      return -1;
  }
}

void LoadEffectSounds(HINSTANCE instance) {
  for (std::int32_t i = 0; i < EffectSoundCount; ++i) {
    effectSounds[i].load(instance, resid::kEffectWaveIds[static_cast<std::size_t>(i)], 0);
  }
  effectSpeaker.open(22050, 8, true, 3, 8);
  for (hssSound& sound : effectSounds) sound.volume(64);
}

void PlayEffect(std::int32_t event) {
  if (gameVariables.soundOn != 1) return;
  const std::int32_t sound = EffectSoundForEvent(event);
  // -1 means silence and must not reach the array index.
  if (sound < 0) return;
  effectSpeaker.playSound(&effectSounds[sound], 0x10000000);
}

void SetEffectsVolume(double level) {
  // Clamping comes before the cast because converting a negative double to unsigned is undefined.
  // A soundVolume of 100 times kVolumeFactor is about 64.1, which becomes 64.
  if (level < 0.0) {
    level = 0.0;
  } else if (level > 64.0) {
    level = 64.0;
  }
  effectSpeaker.volumeSounds(static_cast<unsigned int>(level));
}
