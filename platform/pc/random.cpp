#include "platform/pc/random.h"

#include <chrono>

namespace pc {
namespace {

std::uint64_t Clock() { return std::chrono::system_clock::now().time_since_epoch().count(); }

}  // namespace

Random::Random(std::optional<std::uint64_t> fixed_seed)
    : next_seed_(fixed_seed), engine_(fixed_seed.value_or(Clock())) {}

void Random::SeedFromClock() { engine_.seed(next_seed_ ? (*next_seed_)++ : Clock()); }

int Random::Below(int limit) {
  // With 64 bits to draw from, the remainder's bias is far too small to be seen.
  return limit > 0 ? static_cast<int>(engine_() % limit) : 0;
}

}  // namespace pc
