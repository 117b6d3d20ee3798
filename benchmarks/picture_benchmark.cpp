// How long laurel takes to load and draw each of its pictures. The target is 10 ms.
#include <benchmark/benchmark.h>

#include "tests/support/test_pc.h"
#include "trivia/picture.h"

namespace {

void LoadPicture(benchmark::State& state, const char* name) {
  support::TestPc pc;
  while (state.KeepRunning()) {
    if (!trivia::LoadPicture(pc.machine(), name)) state.SkipWithError("the picture did not load");
  }
}

BENCHMARK_CAPTURE(LoadPicture, title, "neon2.pic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadPicture, menu, "laur4.pic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadPicture, board, "laur1.pic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadPicture, awards, "laur5.pic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadPicture, videos, "laur6.pic")->Unit(benchmark::kMillisecond);

}  // namespace
