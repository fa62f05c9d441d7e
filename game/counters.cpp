/*
 * Sums in 64 bits before clamping, so 2147483000 plus 5000 ends at 2147483647 instead of
 * overflowing.
 */
#include "game/counters.h"

#include <algorithm>
#include <limits>

void AddToCounter(std::int32_t& counter, std::int32_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(counter) + amount;
  counter = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
