// Random numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace pc {

/// A generator that gives the same numbers on every host for the same seed.
class Random {
 public:
  /// With a fixed seed a whole run can be repeated; without one it is seeded from the clock.
  explicit Random(std::optional<std::uint64_t> fixed_seed = std::nullopt);

  /// A fixed seed stands in for the clock, and is one higher each time. So what follows does not
  /// depend on how many numbers an animation has drawn before.
  void SeedFromClock();

  /// A number from 0 to `limit` - 1, each as likely; 0 when `limit` is not positive.
  int Below(int limit);
  /// A number from `low` to `high`, both included.
  int Between(int low, int high) { return low + Below(high - low + 1); }

 private:
  std::optional<std::uint64_t> next_seed_;
  std::mt19937_64 engine_;
};

}  // namespace pc
