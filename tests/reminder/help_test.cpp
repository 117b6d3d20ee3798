// The shipped help: no screen is without its help lines or its topic.
#include <set>

#include "tests/reminder/program_fixture.h"

namespace reminder {
namespace {

class Help : public ProgramTest {
 protected:
  Help() {
    pc.on_show = [this] {
      if (Screen().find("TorvoHelp") != std::string::npos) missing.insert(pc.Row(24));
    };
  }
  ~Help() override { EXPECT_THAT(missing, IsEmpty()); }

  void StartWithEveryKind() {
    std::vector<Event> events;
    for (int kind = 0; kind < std::ssize(kKindLiterals); ++kind) {
      events.push_back(EventOf(static_cast<Kind>(kind), "Something", Today()));
      events.back().DAYOFWEEK = "Wednesday";
      events.back().DAY = 3;
    }
    Given(events);
    Start();
  }

  /// F1 shows the topic of that title, and Esc closes it.
  void ExpectTopic(const std::string& title) {
    Press(Key::F1);
    EXPECT_THAT(pc.Row(3), HasSubstr("─ " + title));
    Press(Key::Esc);
  }

  void ExpectPage(const std::string& words) { EXPECT_THAT(pc.Row(23), HasSubstr(words)); }

  void GoDownTo(const std::string& label) {
    for (int step = 0; step < 20 && app->yoh.LABELNAME != label; ++step) Press(Key::Down);
    ASSERT_EQ(app->yoh.LABELNAME.Clipped(), label) << Screen();
  }

  std::set<std::string> missing;
};

TEST_F(Help, TheMenusAndTheCalendarHaveTheirs) {
  StartWithEveryKind();
  ExpectTopic("Tocsinkeeper");
  Press({Key::Right, Key::Right, Key::Right});
  Type("q");
  ExpectTopic("Menus");
  Press(Key::Left);
  GoDownTo("CHOICE6");
  ExpectTopic("The Utilities menu");
  Type("r");
  ExpectPage("These are due");
  ExpectTopic("The review");
  Press({Key::Esc, Key::Left});
  GoDownTo("CHOICE10");
  ExpectTopic("The Events menu");
  Press({Key::Left, Key::Enter, Key::F1});
  ExpectTopic("The calendar");
  Press(Key::Enter);
  ExpectPage("the day you picked");
  ExpectTopic("The review");
}

TEST_F(Help, EveryKindsTableAndFormHaveTheirs) {
  constexpr const char* kScreens[][3] = {{"o", "One-time events", "A one-time event"},
                                         {"a", "Annual events", "An annual event"},
                                         {"m", "Monthly events", "A monthly event"},
                                         {"w", "Weekly events", "A weekly event"},
                                         {"s", "Sub-weekly events", "A sub-weekly event"},
                                         {"i", "Incremental events", "An incremental event"},
                                         {"d", "Daily events", "Daily events"}};
  StartWithEveryKind();
  Type("e");
  for (const auto& [letter, table, form] : kScreens) {
    Type(letter);
    ExpectPage(table);
    ExpectTopic(table);
    Press(Key::Enter);
    ExpectTopic(form);
    GoDownTo("EVE:NOTES3");
    Press({Key::F7, Key::Del});
    ExpectPage("Delete this event");
    Press({Key::Esc, Key::Esc});
  }
}

TEST_F(Help, TheViewsAndTheirFormsHaveTheirs) {
  StartWithEveryKind();
  Type("e");
  for (const char* keys : {"v", "c", "f\r123145\r"}) {
    Type(keys);
    ExpectTopic("The views");
    Press(CtrlKey('Q'));
    ExpectTopic("Menus, searches");
    GoDownTo("EVE:INCREMENT");
    Type("77\r");
    ExpectTopic("Choosing from a list");
    Type("x");
    Press(Key::PgDn);
    EXPECT_EQ(app->yoh.LABELNAME.Clipped(), "EMPTY");
    Press(Key::Esc);
  }
}

TEST_F(Help, TheOutputMenuAndItsFormsHaveTheirs) {
  StartWithEveryKind();
  Type("ud");
  ExpectPage("Shows the report");
  Type("p");
  ExpectPage("How many copies");
  Press(Key::Tab);
  ExpectPage("Choose the port");
  for (const char* port : {"LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3", "COM4"}) Click(port);
  Press({Key::Tab, Key::Tab, Key::F7});  // Leaving the form ends the report.
  Type("dd");
  ExpectPage("The name of the file");
  ExpectTopic("Menus, searches and reports");
}

}  // namespace
}  // namespace reminder
