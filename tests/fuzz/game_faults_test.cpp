// The real games, in a window: killed or on a full disk while they save.
#include <gmock/gmock.h>

#include <csignal>

#include "puzzle/file_names.h"
#include "puzzle/score_tables.h"
#include "tests/fuzz/fault.h"
#include "tests/support/desktop.h"
#include "trivia/settings.h"

namespace fuzz {
namespace {

using support::Eventually;
using enum Fault::Harm;

TEST(Faults, ScoreFile) {
  support::Desktop desktop;
  const pc::Files files({}, {}, desktop.folder.path());
  const std::string drive_c = "PC_DRIVE_C='" + desktop.folder.path().string() + "' ";
  ASSERT_FALSE(files.MakeDirectory(puzzle::kMakerDirectory));
  ASSERT_FALSE(files.MakeDirectory(puzzle::kGameDirectory));
  files.Replace(puzzle::kConfigFile, "sound=\r\noff\r\n");
  // Any game at all earns the second place.
  puzzle::ScoreTables old;
  for (puzzle::ScoreTable& table : old) {
    table.entries.fill({"Bob", 1, -1});
    table.Insert(1, {"Ada", 9, 9000});
  }

  ForEachFault({{FullOnce, "write"}}, {Kill, FullOnce}, [&](const Fault& fault) {
    WriteScoreTables(files, old);
    desktop.Launch("holmfeld", drive_c + fault.Tracer({files.PathOf(puzzle::kScoreFile)}));
    // From whichever screen, these lead through a game that is given up to a name that is entered.
    ASSERT_TRUE(Eventually([&] {
      desktop.Keys("1 Escape y Return");
      return fault.Began();
    }));
    desktop.program().Signal(SIGTERM);
    const std::optional<int> exit_code = desktop.program().ExitCode();
    ASSERT_TRUE(Eventually([&] { return fault.Ended(); }));

    const puzzle::ScoreTables now = puzzle::ReadScoreTables(files);
    puzzle::ScoreTables entered = old;
    entered[0].Insert(2, {now[0].At(2).name, 1, 0});
    EXPECT_TRUE(now == entered || (now == old && exit_code != 0));
  });
}

TEST(Faults, SettingsFile) {
  support::Desktop desktop;
  const pc::Files files(desktop.folder.path(), {}, {});
  const trivia::Settings old{.PlayerCount = 2, .PlayerNames = {"Ada", "Bob", "Cy", "Di"}};
  trivia::Settings changed = old;
  changed.TrueFalseMode = true;

  ForEachFault({{FullOnce, "fsync"}}, {Kill, FullOnce}, [&](const Fault& fault) {
    SaveSettings(files, old);
    desktop.Launch("laurel -", fault.Tracer({files.PathOf(trivia::kSettingsFile)}));
    desktop.Keys("o b s t d");
    const auto saved = [&] { return trivia::LoadSettings(files) == changed; };
    ASSERT_TRUE(Eventually([&] { return saved() || fault.Struck(); }));
    EXPECT_THAT(trivia::LoadSettings(files), testing::AnyOf(old, changed));
    if (!fault.Kills()) {
      // Only if a box tells of the failure does OK stay in the set-up, where Disk saves again.
      desktop.Keys("o d");
      EXPECT_TRUE(Eventually(saved));
    }
    desktop.program().Signal(SIGTERM);
    ASSERT_TRUE(Eventually([&] { return fault.Ended(); }));
  });
}

}  // namespace
}  // namespace fuzz
