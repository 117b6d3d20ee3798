// The real reminder, in a terminal: killed, on a full disk, and beside a second one.
#include <fmt/core.h>

#include <future>

#include "reminder/event.h"
#include "tests/fuzz/fault.h"
#include "tests/fuzz/round.h"
#include "tests/support/tmux.h"

namespace fuzz {
namespace {

using reminder::Event;
using runtime::Error;
using support::Eventually;
using support::Tmux;
using testing::UnorderedElementsAreArray;
using enum Fault::Harm;

constexpr int kSavedBefore = 20;
constexpr const char* kMenuBar = "Utilities";
constexpr const char* kDailyTable = "Update Daily Events only";

/// A folder that is also the user's home, and its event file as another station sees it.
struct Station {
  /// Daily events that no review has marked yet, and the room of as many deleted ones.
  void Fill() {
    std::vector<Event> events(2 * kSavedBefore, {.FREQUENCY = Literal(reminder::Kind::Daily)});
    for (int i = 0; i < kSavedBefore; ++i) {
      saved.push_back(fmt::format("Older {:02}", i));
      events[i].EVENT = saved.back();
    }
    ASSERT_EQ(file.Create(), Error::None);
    ASSERT_EQ(file.AddAll(events), Error::None);
    for (file.SetAt(kSavedBefore + 1); file.Next() == Error::None;) {
      ASSERT_EQ(file.Delete(), Error::None);
    }
    file.Close();
  }

  /// The texts of all events, or of those that are marked as due.
  std::vector<std::string> Stored(runtime::KeyNumber key = reminder::EVENT_KEY) {
    std::vector<std::string> texts;
    EXPECT_EQ(file.Open(), Error::None);
    for (file.Set(key); file.Next() == Error::None;) {
      if (key != reminder::SHOW_KEY || eve.SHOW == reminder::kDue) {
        texts.push_back(eve.EVENT.Clipped());
      }
    }
    file.Close();
    return texts;
  }

  std::uintmax_t Size() const { return std::filesystem::file_size(folder / file.name()); }

  const support::TemporaryFolder folder;
  const pc::Environment environment{.variables = {{"HOME", folder.path()}}};
  Event eve;
  reminder::EventFile file{pc::Files(folder.path(), {}, {}), environment, eve};
  std::vector<std::string> saved;
};

/// A user who waits for each screen, and gives up once the program has died or complained.
class User {
 public:
  explicit User(const Station& station, const Fault* fault = nullptr) : fault_(fault) {
    terminal_.LaunchReminderIn(station.folder, fault ? fault->Tracer(station.file.OwnPaths()) : "");
    Until([&] { return !terminal_.IsPlain(); });
    Press("Space", kMenuBar);
  }

  bool Sees(const std::string& text) const {
    return terminal_.Screen().find(text) != std::string::npos;
  }
  /// By the error screen or by a message box.
  bool WasTold() const { return Sees("Error Text:") || Sees("Press Enter"); }

  /// False if the user has given up.
  bool Until(const std::function<bool()>& condition) {
    bool met = false;
    const auto over = [&] { return WasTold() || (fault_ != nullptr && fault_->Ended()); };
    if (going_on_) {
      EXPECT_TRUE(Eventually([&] { return (met = condition()) || over(); })) << terminal_.Screen();
    }
    return going_on_ = met;
  }

  bool Press(const std::string& keys, const std::string& awaited) {
    if (going_on_) terminal_.Keys(keys);
    return Until([&] { return Sees(awaited); });
  }

  /// In a table: opens the form with that key, types at the start of the text, and saves.
  bool Enter(const std::string& key, const std::string& typed) {
    Press(key, "Cancel");
    Press("Home " + typed, typed);
    return Press("F2", "Done");
  }

  /// By Ctrl-C, after which the key files are written.
  void Leave() {
    terminal_.Keys("C-c");
    EXPECT_TRUE(
        Eventually([&] { return fault_ != nullptr ? fault_->Ended() : Sees("ended with 0"); }));
  }

 private:
  const Tmux terminal_{80, 25};
  const Fault* fault_;
  bool going_on_ = true;
};

/// Starts the program once more, which is where a journal is played back and keys are rebuilt.
std::vector<std::string> AtNextStart(Station& station) {
  User user(station);
  EXPECT_TRUE(user.Press("e d", kDailyTable));
  EXPECT_TRUE(station.saved.empty() || user.Until([&] { return user.Sees(station.saved[0]); }));
  user.Leave();
  return station.Stored();
}

void SaveOne(Station& station, const Fault& fault) {
  User user(station, &fault);
  user.Press("e d", kDailyTable);
  const bool acknowledged = user.Enter("IC", "Water");
  user.Leave();
  const std::vector<std::string> stored = AtNextStart(station);
  if (acknowledged || stored.size() > station.saved.size()) station.saved.emplace_back("Water");
  EXPECT_EQ(stored, station.saved);
}

const std::vector<Fault::Harm> kHarms = {Kill, FullOnce, FullFromThenOn};

TEST(Faults, FirstSave) {
  ForEachFault({{Kill, "renameat2", 2}}, kHarms, [](const Fault& fault) {
    Station station;
    SaveOne(station, fault);
  });
}

TEST(Faults, Save) {
  ForEachFault({{Kill, "unlink"}, {FullOnce, "fdatasync"}}, kHarms, [](const Fault& fault) {
    Station station;
    station.Fill();
    SaveOne(station, fault);
  });
}

TEST(Faults, Review) {
  ForEachFault({{FullFromThenOn, "pwrite64", 3}}, kHarms, [](const Fault& fault) {
    Station station;
    station.Fill();
    User user(station, &fault);
    const bool listed = user.Press("u r", station.saved[0]);
    user.Leave();
    EXPECT_EQ(AtNextStart(station), station.saved);
    const std::vector<std::string> due = station.Stored(reminder::SHOW_KEY);
    EXPECT_TRUE(due == station.saved || (due.empty() && !listed));
  });
}

TEST(Faults, Pack) {
  ForEachFault({{Kill, "unlink", 5}, {FullOnce, "pwrite64"}}, kHarms, [](const Fault& fault) {
    Station station;
    station.Fill();
    const std::uintmax_t before = station.Size();
    User user(station, &fault);
    user.Press("u p", "");
    const bool packed = user.Until([&] { return station.Size() < before; });
    user.Leave();
    EXPECT_EQ(AtNextStart(station), station.saved);
    EXPECT_TRUE(!packed || station.Size() < before);
  });
}

TEST(Faults, TwoRemindersEditAtOnce) {
  const int rounds = Setting("FUZZ_FAULTS") ? 40 : 3;
  Station station;
  const auto work = [&](char name, const char* chore, const char* chore_screen) {
    User user(station);
    std::vector<std::string> texts;
    for (int round = 0; round < rounds; ++round) {
      const std::string text = fmt::format("{}{:02}", name, round);
      user.Press("e d", kDailyTable);
      user.Enter("IC", text);
      user.Enter("Enter", "changed-");
      texts.push_back("changed-" + text);
      user.Press("F7", "Chronological");
      user.Press("F7", kMenuBar);
      user.Press(chore, chore_screen);
    }
    user.Leave();
    return texts;
  };
  auto other = std::async(std::launch::async, work, 'A', "u p F7", kMenuBar);
  std::vector<std::string> texts = work('B', "u r F7 F7", kMenuBar);
  for (std::string& text : other.get()) texts.push_back(std::move(text));
  EXPECT_THAT(station.Stored(), UnorderedElementsAreArray(texts));
}

}  // namespace
}  // namespace fuzz
