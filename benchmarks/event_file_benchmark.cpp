// The event file and the engine's pass, at 1,000, 10,000 and 100,000 events.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <stdexcept>

#include "benchmarks/process_figures.h"
#include "platform/runtime/cipher.h"
#include "platform/runtime/database.h"
#include "reminder/engine.h"
#include "tests/support/temporary_folder.h"
#include "tools/events/sample_events.h"

namespace {

using reminder::Event;
using runtime::Error;

// Times opening, searching, reading, reviewing and adding on one event file per size, with a bare
// database loop and the `remind` program as yardsticks. EventsFor builds the file for a size on
// first use and hands the same one, closed, to later benchmarks, so whatever one of them leaves in
// the file, in `eve` or in `today` is there for the next. Work done before a benchmark's loop is
// not timed. A failing file operation goes through Check, whose exception no benchmark here
// catches.
constexpr int kPage = 12;

void Check(Error error) {
  if (error != Error::None) throw std::runtime_error(std::string(ErrorText(error)));
}

/// A closed event file whose key has been derived, and which was reviewed `today`.
struct Events {
  explicit Events(int count) {
    Check(file.Create());
    Check(file.AddAll(tools::SampleEvents(count, today)));
    Review();
  }

  /// With the opening and closing that go with it in the program.
  void Review() {
    // The constructor may come here with the file still open from Create, so opening depends on
    // its state.
    if (!file.IsOpen()) Check(file.Open());
    Check(ReviewAll(file, today));
    file.Close();
  }

  void ReadPage(runtime::KeyNumber key) {
    file.SetAt(key);
    // AtEnd is tested before each Next, so a page that starts three events before the end takes
    // three reads, not twelve.
    for (int row = 0; row < kPage && !file.AtEnd(); ++row) Check(file.Next());
  }

  // Members are built in this order and destroyed in reverse: the environment needs the folder's
  // path, and the file needs the folder, the environment and `eve`.
  support::TemporaryFolder folder;
  pc::Environment environment{
      .variables = {{"HOME", folder.path()}, {"TOCSINKP_OWNER", "FORmeasures"}}};
  // A fixed day rather than the clock's, so that runs on different days do the same work.
  runtime::DayNumber today = runtime::DATE(7, 15, 2026);
  Event eve;
  reminder::EventFile file{pc::Files(folder.path(), {}, {}), environment, eve};
};

Events& EventsFor(const benchmark::State& state) {
  static std::map<int, Events> made;
  const int count = static_cast<int>(state.range());
  // The first `count` is the map's key and the second the constructor's argument. Nothing is built
  // if the key exists, so the costly filling happens once per size.
  Events& events = made.try_emplace(count, count).first->second;
  // PositionAndPage and DurableAdd leave the file open, and the next benchmark must not depend on
  // that.
  events.file.Close();
  return events;
}

void Open(benchmark::State& state) {
  Events& events = EventsFor(state);
  for ([[maybe_unused]] auto _ : state) {
    Check(events.file.Open());
    events.file.Close();
  }
}

void PositionAndPage(benchmark::State& state) {
  Events& events = EventsFor(state);
  // These are the arguments the constructor filled the file with, as long as `today` has not been
  // advanced.
  const std::vector<Event> sought = tools::SampleEvents(state.range(), events.today);
  Check(events.file.Open());
  std::size_t next = 0;
  for ([[maybe_unused]] auto _ : state) {
    // Each round seeks another event and wraps round at the end: with 1,000 events, round 1,001
    // seeks the first again. `eve` must be set before ReadPage, which positions by it.
    events.eve = sought[next++ % sought.size()];
    events.ReadPage(reminder::EVENT_KEY);
  }
}

void ReadAllByKey(benchmark::State& state) {
  Events& events = EventsFor(state);
  for ([[maybe_unused]] auto _ : state) {
    // Opening and closing are part of this figure, unlike that of PositionAndPage.
    Check(events.file.Open());
    events.file.Set(reminder::K_DATE);
    while (!events.file.AtEnd()) Check(events.file.Next());
    events.file.Close();
  }
}

/// What a review is held against: SQLite as it comes, the cipher, and nothing else.
void BareLoop(benchmark::State& state) {
  Events& events = EventsFor(state);
  runtime::Database database(events.folder / events.file.name(), runtime::Database::Access::Read);
  // The owner comes from the same environment that the event file was given, and Unlock must
  // follow before any record is unsealed.
  runtime::Cipher cipher(runtime::Owner(events.environment, "TOCSINKP_OWNER"));
  for (auto head = database.Select("SELECT salt, proof FROM head"); head.Next();) {
    const auto [salt, proof] = std::pair(head.Blob(0), head.Blob(1));
    cipher.Unlock({{salt.begin(), salt.end()}, {proof.begin(), proof.end()}});
  }
  // One buffer serves all rows, so the loop does not allocate one for each record.
  pc::Bytes record(Event::kSize);
  for ([[maybe_unused]] auto _ : state) {
    for (auto row = database.Select("SELECT number, sealed FROM records"); row.Next();) {
      // The record's number goes in along with its sealed bytes. A failure throws, so a round
      // cannot look fast by passing over records.
      if (!cipher.Unseal(row.Integer(0), row.Blob(1), record)) Check(Error::DamagedRecord);
    }
  }
}

/// One line of a plain reminder file for `remind`, with the same warning window. It has no nagging.
std::string ReminderLine(const Event& event) {
  using runtime::DAY;
  using runtime::MONTH;
  using runtime::YEAR;
  const auto date = [](runtime::DayNumber day) {
    return fmt::format("{} {} {}", DAY(day), runtime::MonthName(MONTH(day)).substr(0, 3),
                       YEAR(day));
  };
  const std::string weekday(runtime::WeekdayName(event.DAYNO).substr(0, 3));
  std::string when;
  switch (*event.kind()) {
    case reminder::Kind::OneTime: when = date(event.EVENTDATE); break;
    case reminder::Kind::Annual:
      when = fmt::format("{} {}", event.DAY, runtime::MonthName(event.MONTH).substr(0, 3));
      break;
    case reminder::Kind::Monthly: when = std::to_string(event.DAY); break;
    case reminder::Kind::Weekly: when = weekday; break;
    case reminder::Kind::Daily: break;
    // `remind` takes a weekday with a day of the month as the first such weekday on or after that
    // day. DAY 2 gives 7 * 2 - 6 = 8, hence the second one of the month.
    case reminder::Kind::SubWeekly: when = fmt::format("{} {}", weekday, 7 * event.DAY - 6); break;
    case reminder::Kind::Incremental:
      when = fmt::format("{} *{}", date(event.ORIGINDATE), event.INCREMENT);
      break;
  }
  return fmt::format("REM {} +{} AT {:02}:{:02} MSG {}\n", when, event.W, runtime::Hour(event.TIME),
                     runtime::Minute(event.TIME), event.EVENT.Clipped());
}

/// `remind` telling the warnings of the same events on the same day, from a plain text file.
void Remind(benchmark::State& state) {
  const Events& events = EventsFor(state);
  const std::filesystem::path reminders = events.folder / "reminders";
  {
    // The inner block closes the stream, so all lines are in the file before `remind` reads it.
    std::ofstream file(reminders);
    for (const Event& event : tools::SampleEvents(state.range(), events.today)) {
      file << ReminderLine(event);
    }
  }
  const std::string day = fmt::format("{}-{:02}-{:02}", runtime::YEAR(events.today),
                                      runtime::MONTH(events.today), runtime::DAY(events.today));
  // The day is passed because `remind` would otherwise take the clock's. With -q it does not queue
  // timed reminders in the background.
  std::vector<std::string> words{"remind", "-q", reminders.string(), day};
  // The pointers lead into `words`, which must stay unchanged while they are used; a null pointer
  // ends the list.
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  for ([[maybe_unused]] auto _ : state) {
    pid_t child = 0;
    int status = 0;
    // A nonzero status covers both a failing exit code and death by a signal. The loop is left
    // with `break`, not `return`, so that the file actions are still destroyed.
    if (posix_spawnp(&child, "remind", &actions, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
      state.SkipWithError("remind did not run");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}

void RepeatedReview(benchmark::State& state) {
  Events& events = EventsFor(state);
  for ([[maybe_unused]] auto _ : state) events.Review();
}

void FirstReviewOfADay(benchmark::State& state) {
  Events& events = EventsFor(state);
  for ([[maybe_unused]] auto _ : state) {
    // The new day stays in the shared Events, so five rounds move every later benchmark of this
    // size on by five days.
    ++events.today;
    events.Review();
  }
}

/// The keys take in a new record when they are next used, so that belongs to the figure.
void DurableAdd(benchmark::State& state) {
  Events& events = EventsFor(state);
  Check(events.file.Open());
  for ([[maybe_unused]] auto _ : state) {
    Check(events.file.Add());
    Check(events.file.Get(reminder::EVENT_KEY));
  }
}

/// The whole process at its largest, over the two operations that need the most.
void MemoryOfReviewAndPack(benchmark::State& state) {
  Events& events = EventsFor(state);
  // Heap pages freed by earlier benchmarks go back to the system first, because the reset sets the
  // peak to what is resident at that moment.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";  // Resets the peak.
  for ([[maybe_unused]] auto _ : state) {
    ++events.today;
    events.Review();
    // Review has closed the file, so Pack needs it opened again.
    Check(events.file.Open());
    Check(events.file.Pack());
  }
  state.counters["peak_MB"] = benchmarks::PeakMegabytes();
}

void Sizes(benchmark::internal::Benchmark* figure) {
  figure->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}

// Benchmarks run in the order of registration by default. Those that advance the day or add
// records come last, so the others measure the file as it was built.
BENCHMARK(Open)->Apply(Sizes);
BENCHMARK(PositionAndPage)->Apply(Sizes);
BENCHMARK(ReadAllByKey)->Apply(Sizes);
BENCHMARK(BareLoop)->Apply(Sizes);
BENCHMARK(Remind)->Apply(Sizes);
BENCHMARK(RepeatedReview)->Apply(Sizes);
BENCHMARK(FirstReviewOfADay)->Apply(Sizes)->Iterations(5);
// A fixed count bounds the growth of the shared file: 1,000 events become 1,100.
BENCHMARK(DurableAdd)->Apply(Sizes)->Iterations(100);
BENCHMARK(MemoryOfReviewAndPack)->Apply(Sizes)->Iterations(1);

}  // namespace
