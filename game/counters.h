// Counting into the stored record.
#pragma once

#include <cstdint>

// Adds to a counter of the record (`score`, `gamesPlayed`), stopping at the
// int32 limits: a stored counter near the top never wraps round.
void AddToCounter(std::int32_t& counter, std::int32_t amount);
