// The real reminder along its main road, in a window and in a terminal.
#include "reminder/program.h"
#include "tests/system/twins.h"

namespace support {
namespace {

using host::Pressed;
using host::Scan;
using testing::HasSubstr;
using testing::Not;

// Each key is spelled three ways: as the keystroke for the scripted PC, by its name for the
// window, and by its tmux name for the terminal.
const NamedKey kEsc{Pressed(Scan::Esc), "Escape", "Escape"};
const NamedKey kIns{Pressed(Scan::Ins), "KP_Insert", "Insert"};
// Terminals commonly send the same code for Ctrl+Enter as for Enter, so there another key, F2,
// does the saving.
const NamedKey kSave{Pressed(Scan::Enter, host::Modifier::Ctrl), "ctrl+Return", "F2"};
const NamedKey kFirstPage{Pressed(Scan::PgUp, host::Modifier::Ctrl), "ctrl+Prior", "C-PageUp"};
const NamedKey kAcknowledge{host::Alt('Q'), "alt+q", "M-q"};

void Reminder(pc::Machine& machine) {
  reminder::App app(machine);
  reminder::Run(app);
}

void AddTwoEventsAndAcknowledgeOne(Twins& user) {
  user.Type(" ");
  user.Type("ed");  // An empty table opens its form.
  user.Type("Water the ferns");
  user.Press(kSave);
  user.Press(kIns);
  user.Type("Feed the cat");
  user.Press(kSave);
  user.Press(kEsc);

  user.ClickText("Utilities");
  user.Type("r");
  user.Press(kFirstPage);
  EXPECT_THAT(user.twin.Text(), HasSubstr("Feed the cat"));
  // The check before this key found the event on the screen, so its absence afterwards is the
  // key's doing.
  user.Press(kAcknowledge);
  EXPECT_THAT(user.twin.Text(),
              AllOf(HasSubstr("Water the ferns"), Not(HasSubstr("Feed the cat"))));
  user.Press(kEsc);

  user.ClickText("Quit");
  user.ExpectCleanExitAfter("e");
  // An SQLite file begins with the format's name in plain text. Finding that also rules out a
  // missing file, which reads as empty, and the absence of "ferns" shows that the event's text is
  // not stored readably.
  EXPECT_THAT(user.real_folder().Read("EVENT.dat"),
              AllOf(HasSubstr("SQLite"), Not(HasSubstr("ferns"))));
}

TEST(Reminder, InAWindow) {
  WindowTwins user;
  user.Start("tocsinkp", Reminder);
  AddTwoEventsAndAcknowledgeOne(user);
}

TEST(Reminder, InATerminal) {
  TerminalTwins user;
  user.Start(Reminder);
  AddTwoEventsAndAcknowledgeOne(user);
}

}  // namespace
}  // namespace support
