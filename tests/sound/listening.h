// A test's ears.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "tests/support/test_pc.h"

namespace sound {

using Sound = std::vector<host::Sample>;

/// Root mean square of both sides together.
double Level(const Sound& sound);
double Peak(const Sound& sound);
/// Of a plain tone, from the times at which it rises through zero.
double Hertz(const Sound& sound);

inline constexpr double kSilent = 0.001;
inline constexpr double kAudible = 0.02;

/// A PC with an audio device.
class Listening : public testing::Test {
 protected:
  Listening() { pc.has_audio = true; }

  /// What is heard from now on for that long.
  Sound Listen(std::chrono::milliseconds duration);

  support::TestPc pc;
};

}  // namespace sound
