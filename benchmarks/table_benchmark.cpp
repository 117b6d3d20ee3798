// The view of all events in the whole reminder, from a key press until the next screen is shown.
#include <benchmark/benchmark.h>

#include <map>

#include "reminder/program.h"
#include "tests/support/test_pc.h"
#include "tools/events/sample_events.h"

namespace {

using runtime::Error;
using runtime::Key;

constexpr const char* kLastText = "Zzz";

/// The reminder, waiting in its view of all events.
struct View {
  explicit View(int count) {
    std::vector<reminder::Event> events = tools::SampleEvents(count, runtime::DATE(7, 15, 2026));
    events.back().EVENT = kLastText;
    pc.Start([&events](pc::Machine& machine) {
      reminder::App app(machine);
      if (app.events.Create() != Error::None || app.events.AddAll(events) != Error::None) return;
      app.events.Close();
      reminder::Run(app, "EVENTS");
    });
  }

  void Press(Key key) { pc.Press(runtime::Encode(key).value()); }
  bool Shows(const std::string& text) const { return pc.Text().find(text) != std::string::npos; }

  support::TestPc pc;
};

View& ViewFor(const benchmark::State& state) {
  static std::map<int, View> opened;
  const int count = static_cast<int>(state.range());
  return opened.try_emplace(count, count).first->second;
}

/// A round of seven keys, all of which but End read the file.
void MoveInTable(benchmark::State& state) {
  View& view = ViewFor(state);
  for ([[maybe_unused]] auto _ : state) {
    for (const Key key :
         {Key::CtrlPgUp, Key::End, Key::Down, Key::PgDn, Key::CtrlPgDn, Key::PgUp, Key::PgDn}) {
      view.Press(key);
    }
  }
  if (!view.Shows(kLastText)) state.SkipWithError("the view is not at its end");
}

/// Switched on at the first page, with the turning sign.
void FilterForLastRecord(benchmark::State& state) {
  constexpr Key kSwitch = runtime::CtrlKey('Q');
  View& view = ViewFor(state);
  view.Press(runtime::CtrlKey('W'));
  view.Press(kSwitch);
  view.pc.Type(std::string(kLastText) + "\rc");
  view.Press(Key::PgDn);
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    view.Press(kSwitch);
    view.Press(Key::CtrlPgUp);
    state.ResumeTiming();
    view.Press(kSwitch);
  }
  if (!view.Shows(kLastText) || view.pc.Row(6).find(" the ") != std::string::npos)
    state.SkipWithError("the filter is wrong");
  view.Press(runtime::CtrlKey('W'));
}

void Sizes(benchmark::internal::Benchmark* figure) {
  figure->RangeMultiplier(10)->Range(100, 100'000)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(MoveInTable)->Apply(Sizes);
BENCHMARK(FilterForLastRecord)->Apply(Sizes);

}  // namespace
