// What the benchmarks start the program from: a resumed EASY game whose
// upper half is empty, so balls are fed and fall from the first tick on,
// and a program that opens on its main menu. Their registry file's text is
// swirly::test::RegistryTextWith.
#pragma once

#include "records/game_variables.h"
#include "records/play_state.h"

namespace bench {

inline GameVariables MainMenuVariables() {
  GameVariables v{};
  v.settingsInitialised = 1;
  v.soundVolume = 100;
  v.soundOn = 1;
  v.gameSpeed = 1;
  v.level = 1;
  v.ballStyle = 1;
  v.panicClock = 99;
  return v;
}

inline GameVariables ResumedGameVariables() {
  GameVariables v = MainMenuVariables();
  v.gameMode = GameEasy;
  v.paintColour = 1;
  v.paintReserve = 40;
  for (int cell = 18; cell < 36; ++cell) v.boardColours[cell] = (cell % 6 + 2 * (cell / 6)) % 6 + 1;
  return v;
}

}  // namespace bench
