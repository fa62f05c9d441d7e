// A stored record the store tests share.
#pragma once

#include "platform/text_tables.h"
#include "records/game_variables.h"
#include "records/play_state.h"

namespace store_test {

// A set-up program with a HARD game in progress, every value in range.
inline GameVariables SavedHardGame() {
  GameVariables v{};
  v.settingsInitialised = 1;
  v.gamesPlayed = 12;
  v.soundVolume = 39;
  v.helpEnabled = 0;
  v.useKeys = 1;
  v.soundOn = 1;
  v.gameMode = GameHard;
  v.gameSpeed = 2;
  v.score = 4321;
  v.level = 3;
  v.paintColour = BallBlue;
  v.paintReserve = 50;
  for (int i = 0; i < 36; ++i) v.boardColours[i] = i % 8;
  v.boardLetters[35] = 7;
  v.ballStyle = 3;
  v.topPipeHeat[2] = 10;
  v.leftPipeHeat[6] = 4;
  v.wordSlots[9] = 1;
  v.panicClock = 77;
  v.language = Portuguese;
  return v;
}

}  // namespace store_test
