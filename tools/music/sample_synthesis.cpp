/*
 * Adds up sine partials point by point and scales the sum to signed 8-bit values. Synthesise has
 * PlanOf turn the instrument's head into one Plan, which each AddPartial call shares while it adds
 * to a common wave. The wave is a lead-in followed by the loop. Rise, fall and vibrato depth have
 * all settled when the loop begins, so it can repeat.
 */
#include "tools/music/sample_synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace music {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoHertz = 5;
constexpr int kLongestMilliseconds = 3000;

/// The shape of a sample in time. Lengths are in points.
struct Plan {
  double rate = 0;
  int lead_in = 0;
  int loop = 0;
  /// The fundamental's, and the vibrato's, in a point.
  double cycles = 0;
  double vibrato_cycles = 0;
  /// How far the vibrato moves the fundamental, in cycles.
  double vibrato_swing = 0;
};

int Even(double points) { return 2 * std::lround(points / 2); }

Plan PlanOf(const Statement& head, double rate) {
  const double hertz = 440 * std::exp2((head.Pitch("root") - 69) / 12.0);
  Plan plan{.rate = rate,
            .lead_in = Even(head.Number("length", 10, kLongestMilliseconds) * rate / 1000),
            .cycles = hertz / rate};
  // A missing loop counts as 0, which escapes the lower limit. That limit of 200 keeps the vibrato
  // at one cycle or more, so the division by `vibrato_cycles` holds.
  const double loop_seconds = head.Number("loop", 200, kLongestMilliseconds, 0) / 1000.0;
  if (loop_seconds == 0) return plan;

  // The pitch gives way to the loop: at 8000 points a second, c4 (261.63 Hz) with loop=200 makes
  // 52.3 cycles, taken as 52 in 1590 points.
  const double whole_cycles = std::round(hertz * loop_seconds);
  plan.loop = Even(whole_cycles / plan.cycles);
  plan.cycles = whole_cycles / plan.loop;
  plan.vibrato_cycles = std::round(kVibratoHertz * loop_seconds) / plan.loop;
  const double depth = std::exp2(head.Number("vibrato", 0, 100, 0) / 1200.0) - 1;
  // Frequency is the slope of the phase, so the swing is divided by the steepest slope of the
  // vibrato's sine to make the peak deviation `depth`.
  plan.vibrato_swing = depth * plan.cycles / (kTurn * plan.vibrato_cycles);
  return plan;
}

void AddPartial(std::vector<double>& wave, const Statement& partial, const Plan& plan) {
  if (partial.Word(0) != "partial") partial.line.Fail("this is no partial");
  const auto points = [&](const char* name) {
    return partial.Number(name, 1, kLongestMilliseconds) * plan.rate / 1000;
  };
  const int harmonic = partial.Number("harmonic", 1, 0.5 / plan.cycles);
  const double level = partial.Number("level", 1, 100);
  const double attack = points("attack");
  const double decay = points("decay");
  const bool loops = plan.loop > 0;
  const double sustain = loops ? partial.Number("sustain", 0, 100) / 100.0 : 0;
  const double detuning = loops ? partial.Number("beats", -9, 9, 0) * 1.0 / plan.loop : 0;

  for (std::size_t point = 0; point < wave.size(); ++point) {
    const double time = point;
    const double progress = std::min(time / plan.lead_in, 1.0);
    const double rise =
        std::sin(std::min(time / std::min<double>(attack, plan.lead_in), 1.0) * kTurn / 4);
    // The power brings the fall to exactly 0 at the end of the lead-in, however long the decay.
    const double fall = std::exp(-time / decay) * (1 - std::pow(progress, 4));
    const double vibrato =
        progress * plan.vibrato_swing * std::sin(kTurn * plan.vibrato_cycles * time);
    const double phase = harmonic * (plan.cycles * time + vibrato) + detuning * time;
    wave[point] += level * rise * (sustain + (1 - sustain) * fall) * std::sin(kTurn * phase);
  }
}

}  // namespace

Sample Synthesise(const Instrument& instrument, double rate) {
  if (instrument.body.empty()) instrument.head.line.Fail("an instrument needs a partial");
  const Plan plan = PlanOf(instrument.head, rate);
  std::vector<double> wave(plan.lead_in + plan.loop);
  for (const Statement& partial : instrument.body) AddPartial(wave, partial, plan);

  const auto [lowest, highest] = std::ranges::minmax(wave);
  // The largest point becomes 127 or -127, so levels matter only against each other: a lone
  // partial sounds alike at level=40 and level=100.
  const double scale = 127 / std::max(-lowest, highest);
  Sample sample{.loop_length = plan.loop};
  for (const double value : wave) sample.points.push_back(std::lround(value * scale));
  // A player repeats the first two points of a sample that has no loop.
  sample.points[1] = 0;
  return sample;
}

}  // namespace music
