// What ./bench makes of the benchmarks' figures: a table, and whether every target was met.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>

#include "tests/support/process.h"

namespace support {
namespace {

/// The table and the exit code for these benchmark figures, in the JSON that the benchmarks print.
std::string Table(const std::string& figures, const std::string& targets) {
  const TemporaryFolder folder;
  folder.Write("figures.json", figures);
  return Output(fmt::format("awk -f '{}/benchmarks/table.awk' '{}' '{}' 2>&1; echo $?", SOURCE_DIR,
                            (folder / "figures.json").string(), targets));
}

std::string Figure(const std::string& name, double milliseconds) {
  return fmt::format("\"name\": \"{}/real_time\",\n\"real_time\": {},\n", name, milliseconds);
}

TEST(Bench, PassesOnlyWhenEveryTargetIsMetAndEveryFigureMeasured) {
  const TemporaryFolder folder;
  folder.Write("targets.txt",
               "Pace\n"
               "the review | Review | 10 ms\n"
               "the review, over the loop | Review over Loop |\n");
  const std::string targets = (folder / "targets.txt").string();
  const std::pair<std::string, std::string> cases[] = {
      {Figure("Review", 4) + Figure("Loop", 2), "2.00 +for comparison\n0\n"},
      {Figure("Review", 40) + Figure("Loop", 2), "20.00 +for comparison\n1\n"},
      {Figure("Review", 4), "missing +MISSED\n1\n"},
  };
  for (const auto& [figures, end] : cases) {
    EXPECT_THAT(Table(figures, targets), testing::ContainsRegex(end)) << figures;
  }
}

// A figure that the reminder cannot reach by its file layout and its durable commit is shown, and
// fails nothing.
TEST(Bench, ComparesTheFirstReviewWithRemindWithoutATarget) {
  const std::string table =
      Table(Figure("FirstReviewOfADay/100000", 800) + Figure("Remind/100000", 170),
            SOURCE_DIR "/benchmarks/targets.txt");
  EXPECT_THAT(table, testing::ContainsRegex("a day's first review, over remind +[^\n]* 4.71 +"
                                            "for comparison\n"));
}

}  // namespace
}  // namespace support
