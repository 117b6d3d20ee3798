// The whole reminder on a scripted PC.
#include "tests/reminder/program_fixture.h"

#include <utility>

#include "platform/host/code_page.h"
#include "reminder/program.h"

namespace reminder {

using runtime::Error;

// Month and day are taken from the date as well, because the kinds that recur read them. The
// fields that are not named keep their defaults.
Event ProgramTest::EventOf(Kind kind, const std::string& text, runtime::DayNumber date) {
  return {.EVENT = text,
          .EVENTDATE = date,
          .FREQUENCY = Literal(kind),
          .MONTH = runtime::MONTH(date),
          .DAY = runtime::DAY(date)};
}

void ProgramTest::Given(const std::vector<Event>& events) {
  Event eve;
  EventFile file(pc.machine().files, pc.environment, eve);
  // A failing Open is taken to mean that there is no file yet. A failed ASSERT leaves just this
  // function, and the test goes on.
  if (file.Open() != Error::None) {
    ASSERT_EQ(file.Create(), Error::None);
  }
  ASSERT_EQ(file.AddAll(events), Error::None);
}

std::vector<Event> ProgramTest::StoredEvents() {
  Event eve;
  EventFile file(pc.machine().files, pc.environment, eve);
  EXPECT_EQ(file.Open(), Error::None);
  std::vector<Event> events;
  // Next fills the event that the file was given. A read error stops the loop as the end does, so
  // a damaged file gives a shorter list. The check above is an EXPECT since ASSERT cannot be used
  // where a value is returned.
  for (file.Set(); file.Next() == Error::None;) events.push_back(eve);
  return events;
}

// The procedure is empty here, which is fine as long as MAIN does not call it: calling an empty
// std::function throws.
void ProgramTest::Boot() { StartAt("MAIN", {}); }

void ProgramTest::Start() {
  Boot();
  Type(" ");
}

void ProgramTest::Open(const std::function<void(App&)>& procedure) { StartAt("TESTED", procedure); }

void ProgramTest::StartAt(const std::string& main, const std::function<void(App&)>& procedure) {
  // The running program uses the state, so it is stopped before the state is destroyed. The lambda
  // copies its arguments, for the program goes on after this call has returned.
  pc.Stop();
  app.reset();
  pc.Reboot();
  pc.Start([this, main, procedure](pc::Machine& machine) {
    app.emplace(machine);
    app->procedures.Define("TESTED", [this, procedure] { procedure(*app); });
    reminder::Run(*app, main);
  });
}

void ProgramTest::Press(Key key) { pc.Press(runtime::Encode(key).value()); }

void ProgramTest::Press(std::initializer_list<Key> keys) {
  for (const Key key : keys) Press(key);
}

void ProgramTest::Click(const std::string& text, pc::Button button) {
  for (int row = runtime::kRows - app->zuv.helplines; row >= 1; --row) {
    // Read from the screen's memory, where the mouse pointer hides nothing.
    std::string line;
    for (int column = 1; column <= runtime::kColumns; ++column) {
      line += static_cast<char>(pc.machine().video.text.At({row, column}).character);
    }
    // The text is converted to the code page, where a character is one byte, so an index in the
    // line is a column less one: index 9 is column 10.
    const std::size_t column = line.rfind(host::FromUtf8(text));
    if (column != std::string::npos) return pc.ClickCell(row, static_cast<int>(column) + 1, button);
  }
  FAIL() << "no \"" << text << "\" on\n" << Screen();
}

// Takes the tones away as it counts them, so the next call starts from none.
int ProgramTest::Beeps() { return static_cast<int>(std::exchange(pc.tones, {}).size()); }

}  // namespace reminder
