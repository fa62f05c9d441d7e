// Every random choice of the game: a uniform integer in [0, k) from the
// handheld's generator, seeded by the new-game reset. The scaling
// rand() * k / RandRange is what makes a seed replay the same game.
#pragma once

#include <cstdint>

#include "host/crt.h"

inline std::int32_t RandomBelow(std::int32_t k) { return host::rand() * k / host::RandRange; }
