// Reading a table off the screen.
#pragma once

#include "tests/reminder/program_fixture.h"

namespace reminder {

class TableTest : public ProgramTest {
 protected:
  /// The area is where the list has its event texts.
  explicit TableTest(pc::Area texts) : texts_(texts) {}

  /// "Event 01", "Event 02" and so on, on the days from today.
  void GivenNumbered(Kind kind, int count);

  std::vector<std::string> Listed() const;
  /// The text under the bar.
  std::string Highlighted() const;
  /// The more marks in that column: "↑", "↓", both or none.
  std::string Marks(int column) const;

  /// Types into the locator, and waits for its search.
  void Locate(std::string_view text);
  /// Does something to the event with that text as another station would.
  void AtAnotherStation(const std::string& text,
                        const std::function<void(EventFile&, Event&)>& act);

  pc::Area texts_;

 private:
  std::string TextOn(int row) const;
};

}  // namespace reminder
