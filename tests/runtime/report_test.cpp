// The bytes of a report.
#include "platform/runtime/report.h"

#include <gtest/gtest.h>

#include "tests/runtime/child_process.h"
#include "tests/support/temporary_folder.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;

// Prints bands to a report in a temporary folder and compares the file byte for byte. The report
// counts in the fixture's page and line, which the test resets and reads directly.
class Reports : public testing::Test {
 protected:
  support::TemporaryFolder folder;
  pc::Files files{folder.path(), {}, {}};
  int page = 0;
  int line = 0;
};

TEST_F(Reports, PagesArePaddedDownToTheirFooters) {
  folder.Write("R.TMP", "left over");
  Report first(files, {.length = 59}, page, line);
  ASSERT_EQ(first.Open("R.TMP"), Error::None);
  ASSERT_EQ(first.Print({}), Error::None);
  ASSERT_EQ(first.Close(), Error::None);
  EXPECT_EQ(folder.Read("R.TMP"), "\r");

  page = 0;
  // The number stands in column 3 of the second line, so each footer is a blank line and then two
  // spaces and the number.
  const auto footer = [](int number) { return Band(2).Put(2, 3, std::to_string(number)); };
  Report report(files, {4, [](int) { return Band(); }, footer}, page, line);
  // The plus sign appends, so the "\r" of the first report stays in front.
  ASSERT_EQ(report.Open("+R.TMP"), Error::None);
  const Band two_lines = Band(2).Put(1, 4, "b ").Put(1, 1, "a").Put(2, 2, "c");
  for (const Band& band : {two_lines, two_lines, Band(), Band(1).Put(1, 1, "d")}) {
    ASSERT_EQ(report.Print(band), Error::None);
  }
  EXPECT_EQ(std::pair(page, line), std::pair(2, 2));
  ASSERT_EQ(report.Close(), Error::None);
  ASSERT_EQ(report.Close(), Error::None);

  // Each page has four lines of body and two of footer. Page 1 is filled by the two bands of two
  // lines; page 2 has only "d" and gets three empty lines before its footer. The empty band adds a
  // carriage return but takes no line.
  EXPECT_EQ(folder.Read("R.TMP"),
            "\r"
            "\ra  b \n\r c\r\n\ra  b \n\r c\r\n\r\r\r\n\r  1\r\n\r\f\r"
            "\rd\r\n\r\r\n\n\n\n\r  2\r\n\r\f\r");
  EXPECT_EQ(fs::status(folder / "R.TMP").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Reports, FailuresAreReported) {
  Report report(files, {}, page, line);
  EXPECT_EQ(report.Open("nowhere/R.TMP"), Error::FileNotFound);
  // The failed Open is remembered and returned again.
  EXPECT_EQ(report.Print({}), Error::FileNotFound);

  EXPECT_TRUE(PassesInChild([&] {
    // The limit holds for the whole process, hence the child. The line is 35 bytes long, yet the
    // failure shows only when Close writes it out.
    LimitFileSize(10);
    ASSERT_EQ(report.Open("R.TMP"), Error::None);
    ASSERT_EQ(report.Print(Band(1).Put(1, 20, "beyond the limit")), Error::None);
    EXPECT_EQ(report.Close(), Error::DiskFull);
  }));
}

}  // namespace
}  // namespace runtime
