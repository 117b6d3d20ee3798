// What all fuzzing shares: the length of a round, its dice, its PC, and the watch for hangs.
//
// CTest runs short rounds that are always the same. ./fuzz asks for long ones through variables.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "tests/support/test_pc.h"

namespace fuzz {

/// The number in a variable of this process, if it is set.
std::optional<long> Setting(const char* variable);

/// Seeded by FUZZ_SEED, or with 1.
class Dice {
 public:
  /// From 0 up to but not including `limit`.
  int Below(std::size_t limit) { return static_cast<int>(engine_() % limit); }
  bool OneIn(int chances) { return Below(chances) == 0; }
  template <typename Things>
  const auto& Among(const Things& things) {
    return things[Below(std::size(things))];
  }

 private:
  std::mt19937_64 engine_{static_cast<std::uint64_t>(Setting("FUZZ_SEED").value_or(1))};
};

/// It takes the shipped files from PC_DATA if that is set, so that a long round can run on a copy
/// while the build goes on changing.
class FuzzPc : public support::TestPc {
 public:
  FuzzPc();

  std::string Shipped(const std::string& name) const;
};

/// Aborts the process, which makes the sanitizers show where it was, if one step takes minutes.
class Watchdog {
 public:
  Watchdog();
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void NextStep() const;
};

}  // namespace fuzz
