#include "tests/fuzz/edges/edges.h"

#include <cstdint>

namespace {

constexpr std::uintptr_t kSlots = 1 << 20;

bool seen[kSlots];
int count = 0;
std::uintptr_t previous = 0;

}  // namespace

int fuzz::EdgesSeen() { return count; }

/// The compiler calls it, by this name, in every block. Places count from the function's own, so
/// that a run does not depend on where the program was loaded.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" __attribute__((no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc() {
  const std::uintptr_t place = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) -
                               reinterpret_cast<std::uintptr_t>(&__sanitizer_cov_trace_pc);
  bool& edge = seen[(place ^ previous) % kSlots];
  previous = place * 31;
  if (edge) return;
  edge = true;
  ++count;
}
