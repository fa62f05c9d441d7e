// The stored record of a set-up program, which the tests and the benchmarks
// boot on (its registry file's text is RegistryTextWith). A test changes
// only the fields its case is about.
#pragma once

#include <cstdint>

#include "platform/text_tables.h"
#include "records/game_variables.h"
#include "records/play_state.h"

namespace swirly::test {

// A language chosen and no game stored: the program opens on its main menu,
// in English, effects on at half volume, help and keys off, the first speed,
// level and ball style, blue paint.
inline GameVariables SetUpProgram() {
  GameVariables v{};
  v.settingsInitialised = 1;
  v.soundVolume = 50;
  v.soundOn = 1;
  v.gameSpeed = 1;
  v.level = 1;
  v.ballStyle = 1;
  v.paintColour = BallBlue;
  v.language = English;
  return v;
}

// A board with no run of three next to any pipe and every cell filled: a
// repeating pattern of the six colours. Rows shift by two colours, so
// neither a row nor a column repeats a colour within three cells.
inline void FillWithoutRuns(std::int32_t (&colours)[36]) {
  for (std::int32_t cell = 0; cell < 36; ++cell) {
    colours[cell] = (cell % 6 + 2 * (cell / 6)) % 6 + 1;
  }
}

// A set-up program in the middle of a game of `mode` at `speed`, on a full
// board that holds no run: the feed, the falls and the run detection stay
// idle until a test changes the board. Red paint, 1000 points.
inline GameVariables SavedGame(std::int32_t mode, std::int32_t speed) {
  GameVariables v = SetUpProgram();
  v.gameMode = mode;
  v.gameSpeed = speed;
  v.score = 1000;
  v.paintColour = BallRed;
  v.paintReserve = 40;
  FillWithoutRuns(v.boardColours);
  v.panicClock = 99;
  return v;
}

// A HARD game in progress with every setting off its usual value and every
// kind of game field set, all in range: a record whose round trip shows.
inline GameVariables SavedHardGame() {
  GameVariables v = SetUpProgram();
  v.gamesPlayed = 12;
  v.soundVolume = 39;
  v.useKeys = 1;
  v.gameMode = GameHard;
  v.gameSpeed = 2;
  v.score = 4321;
  v.level = 3;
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

}  // namespace swirly::test
