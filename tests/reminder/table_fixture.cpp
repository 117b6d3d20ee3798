// Reading a table off the screen.
#include "tests/reminder/table_fixture.h"

#include <fmt/core.h>

namespace reminder {

// Stores numbered events and reads the table back from the screen's cells, within the area in
// texts_. Listed and Highlighted both get their strings from TextOn, so they compare trimmed text.
// GivenNumbered stores the highest number first: for a count of 3, Event 03 on the day after
// tomorrow comes before Event 01 on today, so a list in date order cannot come from storage order.
void TableTest::GivenNumbered(Kind kind, int count) {
  std::vector<Event> events;
  for (int number = count; number >= 1; --number) {
    events.push_back(EventOf(kind, fmt::format("Event {:02}", number), Today() + number - 1));
  }
  Given(events);
}

std::string TableTest::TextOn(int row) const {
  std::string text;
  for (int column = 0; column < texts_.columns; ++column) {
    text += static_cast<char>(pc.CellAt(row, texts_.column + column).character);
  }
  return std::string(runtime::Trim(text));
}

std::vector<std::string> TableTest::Listed() const {
  std::vector<std::string> texts;
  for (int row = texts_.row; row < texts_.row + texts_.rows; ++row) {
    // Blank rows are skipped, so the result can be shorter than the area and does not tell which
    // row a text was on.
    if (!TextOn(row).empty()) texts.push_back(TextOn(row));
  }
  return texts;
}

std::string TableTest::Highlighted() const {
  for (int row = texts_.row; row < texts_.row + texts_.rows; ++row) {
    const int background = pc.CellAt(row, texts_.column).Background();
    if (background == pc::Number(pc::Colour::LightGrey)) return TextOn(row);
  }
  return "";
}

// The up mark is looked for only in the area's top row and the down mark only in its bottom row.
std::string TableTest::Marks(int column) const {
  const bool up = pc.CellAt(texts_.row, column).character == '\x18';
  const bool down = pc.CellAt(texts_.row + texts_.rows - 1, column).character == '\x19';
  return std::string(up ? "↑" : "") + (down ? "↓" : "");
}

void TableTest::Locate(std::string_view text) {
  Type(text);
  pc.Pass(std::chrono::milliseconds(150));
}

void TableTest::AtAnotherStation(const std::string& text,
                                 const std::function<void(EventFile&, Event&)>& act) {
  Event eve{.EVENT = text};
  EventFile file(pc.machine().files, pc.environment, eve);
  // A failed ASSERT returns from this helper only: act is not run, but the calling test goes on.
  ASSERT_EQ(file.Open(), runtime::Error::None);
  ASSERT_EQ(file.Get(EVENT_KEY), runtime::Error::None);
  act(file, eve);
}

}  // namespace reminder
