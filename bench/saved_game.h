// What the benchmarks start the program from: a resumed EASY game whose
// upper half is empty, so balls are fed and fall from the first tick on,
// and a program that opens on its main menu. Their registry file's text is
// swirly::test::RegistryTextWith.
#pragma once

#include "records/game_variables.h"
#include "records/play_state.h"
#include "tests/support/set_up_program.h"

namespace bench {

inline GameVariables MainMenuVariables() { return swirly::test::SetUpProgram(); }

inline GameVariables ResumedGameVariables() {
  GameVariables v = swirly::test::SavedGame(GameEasy, 1);
  v.score = 0;
  for (int cell = 0; cell < 18; ++cell) v.boardColours[cell] = BallEmpty;
  return v;
}

}  // namespace bench
