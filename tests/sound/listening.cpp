/*
 * Turns what the test PC plays into numbers: `Listen` lets time pass and takes out what was
 * recorded, and the other functions measure its loudness, its peak or its pitch.
 */
#include "tests/sound/listening.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sound {

double Level(const Sound& sound) {
  double sum = 0;
  for (const auto [left, right] : sound) sum += (left * left + right * right) / 2;
  return sound.empty() ? 0 : std::sqrt(sum / sound.size());
}

double Peak(const Sound& sound) {
  float peak = 0;
  for (const auto [left, right] : sound) peak = std::max({peak, std::abs(left), std::abs(right)});
  return peak;
}

double Hertz(const Sound& sound) {
  std::vector<double> rises;
  for (std::size_t i = 1; i < sound.size(); ++i) {
    if (sound[i - 1].left < 0 && sound[i].left >= 0) rises.push_back(i);
  }
  // n rises enclose n - 1 whole periods; fewer than two enclose none, and the answer is 0.
  if (rises.size() < 2) return 0;
  return (rises.size() - 1) * host::kSampleRate / (rises.back() - rises.front());
}

Sound Listening::Listen(std::chrono::milliseconds duration) {
  pc.Pass(duration);
  pc.machine().Idle(pc.Now() + duration);
  return std::exchange(pc.recording, {});
}

}  // namespace sound
