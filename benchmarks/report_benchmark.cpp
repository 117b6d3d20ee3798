// The date-sorted report, from the program's start until it is on the screen.
#include <benchmark/benchmark.h>

#include <chrono>

#include "reminder/program.h"
#include "tests/support/test_pc.h"
#include "tools/events/sample_events.h"

namespace {

using runtime::Error;
using Clock = std::chrono::steady_clock;

/// Its clock also moves while the program works, and it paints every frame, so that the progress
/// window costs what it does on a screen.
class WatchedPc : public support::TestPc {
 public:
  host::Instant Now() override { return TestPc::Now() + Worked(); }

  std::optional<host::Event> NextEvent(host::Instant deadline, host::Waiting waiting) override {
    const bool endless = deadline == host::Instant::max();
    return TestPc::NextEvent(endless ? deadline : deadline - Worked(), waiting);
  }

  void Show(const host::Frame& frame) override {
    TestPc::Show(frame);
    benchmark::DoNotOptimize(Picture());
    ++frames;
  }

  int frames = 0;

 private:
  host::Duration Worked() const {
    return std::chrono::duration_cast<host::Duration>(Clock::now() - started_);
  }

  Clock::time_point started_ = Clock::now();
};

bool MakeEvents(support::TestPc& pc, int count) {
  reminder::App app(pc.machine());
  return app.events.Create() == Error::None &&
         app.events.AddAll(tools::SampleEvents(count, app.Today())) == Error::None;
}

void DateSortedReport(benchmark::State& state) {
  WatchedPc pc;
  if (!MakeEvents(pc, state.range())) return state.SkipWithError("no event file");
  bool shown = false;
  for ([[maybe_unused]] auto _ : state) {
    pc.Type("s");
    reminder::App app(pc.machine());
    try {
      Run(app, "DATEPRIN");
    } catch (const pc::Break&) {
      // The script ends in the viewer.
      shown = pc.Row(1).starts_with("EVENT");
    }
  }
  if (!shown) state.SkipWithError("the report is not on the screen");
  state.counters["frames"] = benchmark::Counter(pc.frames, benchmark::Counter::kAvgIterations);
}

// Once, so that the engine's pass is the first of its day.
BENCHMARK(DateSortedReport)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
