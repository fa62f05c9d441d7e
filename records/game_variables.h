// The settings-and-saved-game record, stored raw as the registry value
// "GameVariables" (628 bytes, little-endian, padding and reserved bytes
// kept as read).
//
// The game fields (`score` to `hotPipeFlags`) are the stored part of the
// play state: the rules read and write them here and nowhere else. The
// store reads and writes the whole record as bytes, so its layout is fixed
// to the byte and checked below; do not reorder or resize a field.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::int32_t PanicClockStart = 99;

struct GameVariables {
  std::int16_t settingsInitialised;  // 0 first run; 1 once a language was chosen
  std::uint8_t padding1[2];
  std::int32_t gamesPlayed;  // games started
  std::uint8_t reserved1[24];
  std::int32_t soundVolume;       // effects volume 0..100
  std::uint8_t helpEnabled;       // 1: a mode button first opens the mode help
  std::uint8_t useKeys;           // 1: the hardware keys drive the cursors
  std::uint8_t reserved2;         // written 0 by the first-run defaults
  std::uint8_t soundOn;           // 1: effects play
  std::int32_t gameMode;          // GameMode of the game in progress, 0 none
  std::int32_t reserved3;         // written 0 when a game ends
  std::int32_t gameSpeed;         // GameSpeed 1..3
  std::int32_t score;             // points
  std::int32_t level;             // 1..9, multiplier of the awards
  std::uint8_t feedResetRequest;  // 1: the lanes apply their start stagger next
  std::uint8_t padding2[3];
  std::int32_t paintColour;        // BallColour of the next paint, 1..7
  std::int32_t paintReserve;       // paint gauge units, 0..76 between steps
  std::int32_t boardColours[36];   // BallColour by CellIndex
  std::int32_t boardLetters[36];   // LetterCode by CellIndex
  std::int32_t ballStyle;          // BallStyle 1..3
  std::int32_t topPipeHeat[7];     // heat 0..10 by column 1..6; [0] unused
  std::int32_t bottomPipeHeat[7];  // by column 1..6
  std::int32_t leftPipeHeat[7];    // by row 1..6
  std::int32_t rightPipeHeat[7];   // by row 1..6
  std::int32_t wordSlots[10];      // word positions 1..9 lit (1) or not; [0] unused
  std::int32_t panicClock;         // PANIC countdown PanicClockStart..0
  std::int32_t hotPipeFlags[25];   // HEAT: hot pipes by HotPipeIndex 1..24; [0] unused
  std::uint8_t stereoSound;        // 1: stereo intake sounds
  std::uint8_t padding3[3];
  std::int32_t language;  // Language 0..6
};

extern GameVariables gameVariables;

static_assert(sizeof(GameVariables) == 628);
static_assert(offsetof(GameVariables, settingsInitialised) == 0);
static_assert(offsetof(GameVariables, padding1) == 2);
static_assert(offsetof(GameVariables, gamesPlayed) == 4);
static_assert(offsetof(GameVariables, reserved1) == 8);
static_assert(offsetof(GameVariables, soundVolume) == 32);
static_assert(offsetof(GameVariables, helpEnabled) == 36);
static_assert(offsetof(GameVariables, useKeys) == 37);
static_assert(offsetof(GameVariables, reserved2) == 38);
static_assert(offsetof(GameVariables, soundOn) == 39);
static_assert(offsetof(GameVariables, gameMode) == 40);
static_assert(offsetof(GameVariables, reserved3) == 44);
static_assert(offsetof(GameVariables, gameSpeed) == 48);
static_assert(offsetof(GameVariables, score) == 52);
static_assert(offsetof(GameVariables, level) == 56);
static_assert(offsetof(GameVariables, feedResetRequest) == 60);
static_assert(offsetof(GameVariables, padding2) == 61);
static_assert(offsetof(GameVariables, paintColour) == 64);
static_assert(offsetof(GameVariables, paintReserve) == 68);
static_assert(offsetof(GameVariables, boardColours) == 72);
static_assert(offsetof(GameVariables, boardLetters) == 216);
static_assert(offsetof(GameVariables, ballStyle) == 360);
static_assert(offsetof(GameVariables, topPipeHeat) == 364);
static_assert(offsetof(GameVariables, bottomPipeHeat) == 392);
static_assert(offsetof(GameVariables, leftPipeHeat) == 420);
static_assert(offsetof(GameVariables, rightPipeHeat) == 448);
static_assert(offsetof(GameVariables, wordSlots) == 476);
static_assert(offsetof(GameVariables, panicClock) == 516);
static_assert(offsetof(GameVariables, hotPipeFlags) == 520);
static_assert(offsetof(GameVariables, stereoSound) == 620);
static_assert(offsetof(GameVariables, padding3) == 621);
static_assert(offsetof(GameVariables, language) == 624);
