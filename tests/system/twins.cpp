/*
 * Gives the same input to a real program and to its simulated twin, and fails the test where their
 * screens part. A step goes to the real program first and then to the twin. Compare then asks
 * Agree, which a window answers by pixels and a terminal by text. The last keys skip Compare, as
 * no screen is left, and the way the program ended is checked instead.
 */
#include "tests/system/twins.h"

#include "platform/host/code_page.h"

namespace support {
namespace {

bool IsText(const host::Frame& frame) { return std::holds_alternative<host::TextFrame>(frame); }

/// The twin's screen as a terminal shows it: there the pointer is the character under it, inverted.
std::string TerminalText(const TestPc& twin) {
  const std::optional<host::TextPointer>& pointer = std::get<host::TextFrame>(twin.frame()).pointer;
  std::string text;
  for (int row = 1; row <= host::kTextRows; ++row) {
    std::string line = host::FromUtf8(twin.Row(row));
    // Cells are counted from 0 along the rows: with 80 columns, cell 165 lies in row 3 at index 5.
    if (pointer && pointer->cell / host::kTextColumns == row - 1) {
      const std::size_t column = pointer->cell % host::kTextColumns;
      // The row may end before the pointer, so it is padded up to it. Blanks left at the end are
      // cut off again below, and a wholly blank line becomes empty, as npos + 1 is 0.
      line.resize(std::max(line.size(), column + 1), ' ');
      line[column] = static_cast<char>(pointer->covered.character);
      line.erase(line.find_last_not_of(' ') + 1);
    }
    text += host::ToUtf8(line) + "\n";
  }
  return text;
}

}  // namespace

Twins::Twins() {
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  twin.SetWallClock(host::LocalTime{now.time_since_epoch() + NoonOffset()});
}

void Twins::Type(const std::string& text) {
  RealType(text);
  twin.Type(text);
  Compare();
}

void Twins::Press(const NamedKey& key) {
  RealPress(key);
  twin.Press(key.stroke);
  Compare();
}

void Twins::ClickText(const std::string& text) {
  for (int row = 1; row <= host::kTextRows; ++row) {
    // The search runs on the converted row, where an index is also a column counted from 0.
    const std::size_t index = host::FromUtf8(twin.Row(row)).find(text);
    if (index == std::string::npos) continue;
    const pc::Position cell{row, static_cast<int>(index) + 1};
    RealClick(cell);
    twin.ClickCell(cell.row, cell.column);
    return Compare();
  }
  FAIL() << "no " << text << " to click on in\n" << twin.Text();
}

void Twins::Compare() {
  // Once they have parted, waiting for every further step to fail tells nothing new.
  if (testing::Test::HasFailure()) return;
  EXPECT_TRUE(Agree());
}

void WindowTwins::Start(const std::string& command, const pc::Program& program) {
  desktop.Launch(command);
  twin.Start(program);
}

void WindowTwins::Click(host::Point pixel) {
  desktop.Click(twin.Picture(), pixel);
  twin.Click(pixel);
  Compare();
}

void WindowTwins::RealClick(pc::Position cell) {
  desktop.Click(twin.Picture(),
                {(cell.column - 1) * host::kGlyphWidth, (cell.row - 1) * host::kMaxGlyphHeight});
}

void WindowTwins::ExpectCleanExitAfter(const std::string& text) {
  desktop.Type(text);
  twin.Type(text);
  EXPECT_EQ(desktop.program().ExitCode(), 0);
  EXPECT_EQ(twin.exit_code(), 0);
}

// The top row of a text screen is left out of both comparisons: it shows the time.

testing::AssertionResult WindowTwins::Agree() {
  const bool text = IsText(twin.frame());
  // One glyph's height is the top text row. Graphics are compared whole.
  if (desktop.Shows(twin.Picture(), text ? host::kMaxGlyphHeight : 0)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the window differs\n" << (text ? twin.Text() : "");
}

testing::AssertionResult TerminalTwins::Agree() {
  const std::string text = TerminalText(twin);
  // Begins with the newline that ends row 1. There is always one, as TerminalText ends each row
  // with it.
  return terminal_.Shows(text.substr(text.find('\n')));
}

void TerminalTwins::Start(const pc::Program& reminder) {
  terminal_.LaunchReminder();
  twin.environment.variables["PC_ADAPTER"] = "cga";
  twin.Start(reminder);
  // Holds the first step back until the program has changed the terminal.
  ASSERT_TRUE(Eventually([&] { return !terminal_.IsPlain(); }));
}

void TerminalTwins::ExpectCleanExitAfter(const std::string& text) {
  terminal_.Type(text);
  twin.Type(text);
  EXPECT_TRUE(terminal_.Shows("ended with 0 as before"));
  EXPECT_TRUE(terminal_.IsPlain());
}

}  // namespace support
