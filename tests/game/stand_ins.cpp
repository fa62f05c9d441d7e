// Stand-ins for the operations that the game screen, the sound effects and
// the drawing layer supply in the program. Each records its call.
#include "tests/game/stand_ins.h"

#include "game/game_variables.h"
#include "game/hi_scores.h"
#include "game/play_state.h"
#include "platform/sound_effects.h"
#include "shell/layers.h"

namespace game_test {

std::vector<Call> calls;
std::function<void()> onRepaint;

std::vector<Call> CallsNamed(const std::string& name) {
  std::vector<Call> found;
  for (const Call& call : calls) {
    if (call.name == name) found.push_back(call);
  }
  return found;
}

void ResetWorld() {
  play = PlayState{};
  gameVariables = GameVariables{};
  for (HiScoreTable* table :
       {&hiScoresEasy, &hiScoresHard, &hiScoresPanic, &hiScoresHeat, &hiScoresChroma}) {
    *table = HiScoreTable{};
  }
  screen = ScreenMainMenu;
  screenInitialised = 0;
  overlay = OverlayNone;
  overlayOnlyRepaint = 0;
  modal = ModalNone;
  modalOnlyRepaint = 0;
  calls.clear();
  onRepaint = nullptr;
}

}  // namespace game_test

using game_test::calls;

void PlayEffect(std::int32_t event) { calls.push_back({"PlayEffect", {event}}); }
