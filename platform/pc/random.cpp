#include "platform/pc/random.h"

#include <chrono>

namespace pc {

Random::Random(std::optional<std::uint64_t> fixed_seed)
    : fixed_(fixed_seed.has_value()), engine_(fixed_seed.value_or(0)) {
  SeedFromClock();
}

void Random::SeedFromClock() {
  if (!fixed_) engine_.seed(std::chrono::system_clock::now().time_since_epoch().count());
}

int Random::Below(int limit) {
  // With 64 bits to draw from, the remainder's bias is far too small to be seen.
  return limit > 0 ? static_cast<int>(engine_() % limit) : 0;
}

}  // namespace pc
