/*
 * Checks which sound each game event selects and how a volume setting turns into a level.
 * EffectSoundForEvent takes just the event; tier, side, stereo flag and ball style reach it
 * through globals, which the test sets before each call.
 */
#include "platform/sound_effects.h"

#include <gtest/gtest.h>

#include "records/game_variables.h"
#include "records/play_state.h"

namespace {

// One row of the table: the event, the four global values in force and the expected sound, where
// -1 stands for silence.
struct SoundCase {
  std::int32_t event;
  std::int32_t tier;
  std::int32_t side;
  std::uint8_t stereo;
  std::int32_t style;
  std::int32_t sound;
  const char* reason;
};

TEST(SoundEffects, EachEventPlaysItsSound) {
  // A side-specific intake sound is expected only with stereo on and a left or right pipe;
  // otherwise the tier's plain sound is.
  const SoundCase cases[] = {
      {EffectBallLanded, 0, 0, 0, 1, SoundBallLanded, "landing heard with Shiny balls"},
      {EffectBallLanded, 0, 0, 0, 2, -1, "Moon balls land silently"},
      {EffectBallLanded, 0, 0, 0, 3, -1, "Rock balls land silently"},
      {EffectFeedDrop, 0, 0, 0, 3, SoundFeedDrop, "the feed drop plays in every style"},
      {EffectPipeIntake, 2, PipeRight, 1, 1, SoundIntakeTier2Right, "stereo, right pipe"},
      {EffectPipeIntake, 2, PipeLeft, 1, 1, SoundIntakeTier2Left, "stereo, left pipe"},
      {EffectPipeIntake, 2, PipeTop, 1, 1, SoundIntakeTier2, "stereo, top pipe is mono"},
      {EffectPipeIntake, 1, PipeBottom, 1, 1, SoundIntakeTier1, "stereo, bottom pipe is mono"},
      {EffectPipeIntake, 4, PipeLeft, 0, 1, SoundIntakeTier4, "mono: the left pipe at heat 10"},
      {EffectPipeIntake, 1, PipeLeft, 1, 1, SoundIntakeTier1Left, "tier 1 left"},
      {EffectPipeIntake, 3, PipeRight, 1, 1, SoundIntakeTier3Right, "tier 3 right"},
      {EffectPipeIntake, 4, PipeRight, 1, 1, SoundIntakeTier4Right, "tier 4 right"},
      {EffectPipeIntake, 0, PipeTop, 0, 1, -1, "no tier, no sound"},
      {EffectPipeIntake, 5, PipeTop, 0, 1, -1, "a tier past 4 plays nothing"},
      {EffectTapRefused, 0, 0, 0, 1, SoundTapRefused, "refused tap"},
      {EffectBallPainted, 0, 0, 0, 1, SoundBallPainted, "painted ball"},
      {EffectLevelUp, 0, 0, 0, 1, SoundLevelUp, "level up"},
      {EffectGameOver, 0, 0, 0, 1, SoundGameOver, "game over"},
      {EffectMarkerBonus, 0, 0, 0, 1, SoundMarkerBonus, "marker bonus"},
      {EffectLetterLit, 0, 0, 0, 1, SoundLetterLit, "letter lit"},
      {EffectWordComplete, 0, 0, 0, 1, SoundWordComplete, "word complete"},
      {EffectDrip, 0, 0, 0, 1, -1, "the drip is silent"},
      {9, 0, 0, 0, 1, -1, "no event 9"},
      {10, 0, 0, 0, 1, -1, "no event 10"},
      {11, 0, 0, 0, 1, -1, "no event 11"},
  };
  for (const SoundCase& c : cases) {
    // All four are written for every row, even where the event ignores them, so no row depends on
    // the one before.
    intakeSoundTier = c.tier;
    intakeSoundSide = c.side;
    gameVariables.stereoSound = c.stereo;
    gameVariables.ballStyle = c.style;
    EXPECT_EQ(EffectSoundForEvent(c.event), c.sound) << c.reason;
  }
}

TEST(SoundEffects, TheVolumeFactorMatchesTheSliderTable) {
  const struct {
    std::int32_t setting;
    // The rows pin the factor down closely: 100 giving 64 needs at least 0.64, while 39 giving 24
    // needs less than 25 / 39, about 0.641.
    unsigned expected;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {39, 24}, {78, 49}, {99, 63}, {100, 64}};
  for (const auto& c : cases) {
    double level = c.setting * kVolumeFactor;
    if (level > 64.0) level = 64.0;
    // The cast drops the fraction instead of rounding, which is why setting 1 gives 0.
    EXPECT_EQ(static_cast<unsigned>(level), c.expected) << c.setting;
  }
}

}  // namespace
