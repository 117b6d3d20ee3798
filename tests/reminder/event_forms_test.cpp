// The update forms, and with them the form template, the pick lists and the date picker.
#include "reminder/event_forms.h"

#include "tests/reminder/program_fixture.h"

namespace reminder {
namespace {

using runtime::DATE;
using runtime::TimeAt;
using toolkit::Action;

class EventForms : public ProgramTest {
 protected:
  void Add(Kind kind) {
    Open([kind](App& app) {
      app.eve = {.FREQUENCY = Literal(kind)};
      app.zuv.action = Action::Add;
      UpdateEvent(app, kind);
    });
  }

  /// Opens the form on a stored event, as a table would after Ctrl-Enter.
  void Edit(const Event& event, Action action = Action::Change) {
    Given({event});
    Open([action](App& app) {
      const toolkit::Frame table(app, toolkit::Generic("TABLE", app.UsesEvents()));
      ASSERT_EQ(app.events.Get(1), runtime::Error::None);
      app.key_code = Key::CtrlEnter;
      app.zuv.action = action;
      UpdateEvent(app, *app.eve.kind());
    });
  }

  Event Saved() {
    EXPECT_TRUE(Ended()) << Screen();
    EXPECT_EQ(app->zuv.action, Action::None);
    return StoredEvents().at(StoredEvents().size() - 1);
  }

  const Event dentist = EventOf(Kind::OneTime, "Dentist", DATE(8, 31, 2026));
};

TEST_F(EventForms, EachKindIsAddedByTypingThroughItsFields) {
  const std::pair<const char*, Event> cases[] = {
      {"a\r12/24/26\r930\r3\ry\r1\r2\r3\r",
       {.EVENTDATE = DATE(12, 24, 2026),
        .FREQUENCY = "One-time",
        .NOTES1 = "1",
        .NOTES2 = "2",
        .NOTES3 = "3",
        .MONTH = 12,
        .DAY = 24,
        .W = 3,
        .NAG = "Y",
        .TIME = TimeAt(9, 30)}},
      {"a\r2/29/80\r\r7\r\r\r\r\r",
       {.EVENTDATE = DATE(3, 1, 2026),
        .ORIGINDATE = DATE(2, 29, 1980),
        .FREQUENCY = "Annual",
        .MONTH = 2,
        .DAY = 29,
        .W = 7,
        .NAG = "N"}},
      {"a\r31\r\r2\r\r\r\r\r", {.FREQUENCY = "Monthly", .DAY = 31, .W = 2, .NAG = "N"}},
      {"a\rthursday\r\r\r\r\r\r",
       {.FREQUENCY = "Weekly", .DAYOFWEEK = "THursday", .DAYNO = 4, .NAG = "N"}},
      {"a\r0700\r\r\r\r", {.FREQUENCY = "Daily", .TIME = TimeAt(7, 0)}},
      {"a\r\rt\r2\r1\r\r\r\r\r",
       {.FREQUENCY = "sub-week", .DAY = 2, .DAYOFWEEK = "Tuesday", .DAYNO = 2, .W = 1, .NAG = "N"}},
      {"a\r7/1/26\r\r1000\r5\r\r\r\r\r",
       {.ORIGINDATE = DATE(7, 1, 2026),
        .FREQUENCY = "Incrmntl",
        .W = 5,
        .INCREMENT = 1000,
        .NAG = "N"}},
  };
  for (auto [keys, expected] : cases) {
    SCOPED_TRACE(expected.FREQUENCY.Clipped());
    expected.EVENT = "a";
    Add(*expected.kind());
    EXPECT_THAT(Screen(), HasSubstr("Adding a new record"));
    Type(keys);
    EXPECT_EQ(Saved(), expected);
  }
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(EventForms, CtrlEnterSavesWhatTheFieldCodeWouldHaveDerived) {
  Edit(dentist);
  EXPECT_THAT(Screen(), HasSubstr("Editing an existing record"));
  Type("\r9/2/26");
  Press(Key::F2);
  EXPECT_EQ(Saved(), EventOf(Kind::OneTime, "Dentist", DATE(9, 2, 2026)));

  Add(Kind::Weekly);
  Type("Bins\rfri");
  Press(Key::CtrlEnter);
  ASSERT_FALSE(Ended()) << "saved with a day that is none";
  Press(Key::End);
  Type("day");
  Press(Key::CtrlEnter);
  EXPECT_EQ(Saved().DAYNO, 5);
}

TEST_F(EventForms, EscUndoesTheTypingThenGoesBackThenLeaves) {
  Edit(dentist);
  Type("\r1/1/30\x1b");
  EXPECT_THAT(pc.Row(17), HasSubstr("08/31/26"));
  Type("\x1bx");
  EXPECT_THAT(pc.Row(16), Not(HasSubstr("Dentist")));
  Type("\x1b\x1b");
  EXPECT_TRUE(Ended());
  EXPECT_EQ(app->zuv.action, Action::Change);
  EXPECT_THAT(StoredEvents(), ElementsAre(dentist));
}

TEST_F(EventForms, EveryWayOfCancellingWritesNothing) {
  const std::function<void()> ways[] = {[&] { Press(Key::F7); }, [&] { Press(Key::Up); },
                                        [&] { Click("Notes", pc::Button::Right); }};
  for (const auto& cancel : ways) {
    Add(Kind::Daily);
    Type("Never mind");
    cancel();
    EXPECT_TRUE(Ended());
    EXPECT_EQ(app->zuv.action, Action::Add);
  }
  EXPECT_THAT(StoredEvents(), IsEmpty());
}

TEST_F(EventForms, OnlyEnterConfirmsADeletion) {
  Edit(dentist, Action::Delete);
  EXPECT_THAT(Screen(), HasSubstr("Press ENTER to DELETE"));
  Press({Key::Up, Key::Del, Key::Down});
  pc.ClickCell(21, 78);
  EXPECT_EQ(Beeps(), 3);
  EXPECT_EQ(StoredEvents().size(), 1U);
  Press(Key::Enter);
  EXPECT_TRUE(Ended());
  EXPECT_THAT(StoredEvents(), IsEmpty());
}

TEST_F(EventForms, HelpAndStrayKeysKeepTheField) {
  Add(Kind::Daily);
  Type("a");
  for (const char* button : {"Help", "OK", "Cancel"}) Click(button);
  EXPECT_THAT(Screen(), Not(HasSubstr("Esc: close")));
  EXPECT_FALSE(Ended());
  Press(Key::F1);
  EXPECT_THAT(Screen(), HasSubstr("Esc: close"));
  Press({Key::Esc, Key::F3, Key::End});
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(pc.bells, 1);
  Type("b");
  Press(Key::F2);
  EXPECT_EQ(Saved().EVENT, "ab");
}

TEST_F(EventForms, OkStopsAtAnImpossibleDate) {
  Edit(dentist);
  Type("\r13/45/26");
  Press(Key::F2);
  EXPECT_FALSE(Ended());
  EXPECT_EQ(Beeps(), 1);
  Press(Key::Esc);
  Type("12/24/26");
  Press(Key::F2);
  EXPECT_EQ(Saved().EVENTDATE, DATE(12, 24, 2026));
}

TEST_F(EventForms, TheMouseReachesFieldsRadioItemsAndPickLists) {
  Add(Kind::Weekly);
  Type("Bins\r\r");
  Click("SUnday");
  Click("Y");
  pc.ClickCell(19, 30);
  Type("note");
  Press(Key::F2);
  const Event saved = Saved();
  EXPECT_EQ(saved.DAYOFWEEK, "SUnday");
  EXPECT_EQ(saved.NAG, "Y");
  EXPECT_EQ(saved.NOTES2, "note");
}

TEST_F(EventForms, AClickedRadioItemShowsAtOnce) {
  Edit({.FREQUENCY = Literal(Kind::OneTime), .NAG = "N"});
  pc.ClickCell(17, 78);
  EXPECT_THAT(pc.Row(17), HasSubstr("Nag? :Y"));
  EXPECT_EQ(Beeps(), 0);
}

// A monochrome screen makes dark grey bright, as bright as the chosen item being edited.
TEST_F(EventForms, OnMonochromeTheChosenRadioItemStandsOutAlsoWhileItIsEdited) {
  pc.environment.variables["PC_ADAPTER"] = "mono";
  Edit({.FREQUENCY = Literal(Kind::OneTime), .NAG = "N"});
  const auto look = [&](int column) { return pc.CellAt(17, column).attribute; };
  for (const auto& [keys, chosen, other] :
       {std::tuple{"", 76, 78}, {"\r\r\r\r", 76, 78}, {"y", 78, 76}, {"\r", 78, 76}}) {
    Type(keys);
    EXPECT_NE(look(chosen), look(other)) << keys;
  }
}

TEST_F(EventForms, ADayOutsideTheRangeOfItsHelpLineIsRefused) {
  struct Case {
    Kind kind;
    const char* to_the_day;
    const char* help;
    std::vector<const char*> refused;
    const char* held;
    int day;
  };
  const Case cases[] = {
      {Kind::Monthly, "Rent\r", "from 1 to 31", {"0", "32", "99", " "}, "31", 31},
      {Kind::SubWeekly, "Club\rFriday\r\r", "1 to 5", {"0", "6", " "}, "5", 5},
  };
  for (const Case& each : cases) {
    Add(each.kind);
    Type(each.to_the_day);
    for (const char* day : each.refused) {
      Type(day);
      Press(Key::Enter);
      EXPECT_EQ(Beeps(), 1) << day;
      EXPECT_THAT(Screen(), HasSubstr(each.help)) << day;
      Press(Key::Esc);
    }
    Type(each.held);
    Press(Key::F2);
    EXPECT_EQ(Saved().DAY, each.day);
    pc.Stop();
  }
}

// A day of the month that a new event skipped or an old record holds out of range stops the save in
// its field, and the help lines go there too.
TEST_F(EventForms, ADayOutOfRangeStopsTheSaveInItsFieldWithItsHelp) {
  const std::function<void()> opens[] = {
      [&] { Edit({.EVENT = "Rent", .FREQUENCY = Literal(Kind::Monthly), .NAG = "N"}); },
      [&] {
        Add(Kind::Monthly);
        Type("Rent");
      }};
  for (const auto& open : opens) {
    open();
    EXPECT_THAT(pc.Row(23), HasSubstr("What is to happen?"));
    Press(Key::F2);
    EXPECT_FALSE(Ended());
    EXPECT_EQ(Beeps(), 1);
    EXPECT_THAT(pc.Row(23), HasSubstr("The day of the month, from 1 to 31."));
    // The key that ends the stop only ends the pass, which a second one runs again.
    Type("1");
    Press({Key::F2, Key::F2});
    EXPECT_EQ(Saved().DAY, 1);
  }
}

TEST_F(EventForms, ThePickListsBarCancelsAndChoosesButItsHelpDoesNothing) {
  Add(Kind::Weekly);
  Type("Bins\r\r");
  Click("Help");
  EXPECT_THAT(Screen(), AllOf(HasSubstr("Day of Week"), Not(HasSubstr("Esc: close"))));
  Click("Cancel");
  EXPECT_THAT(Screen(), Not(HasSubstr("Day of Week")));
  Press({Key::F5, Key::Down});
  Click("OK");
  Press(Key::F2);
  EXPECT_EQ(Saved().DAYOFWEEK, "Tuesday");
}

TEST_F(EventForms, APickListShowsOnlyWhenItIsNeededOrAskedFor) {
  Add(Kind::SubWeekly);
  Type("Club\rxyz\r");
  EXPECT_THAT(Screen(), HasSubstr("Day of Week"));
  Press({Key::Esc, Key::Enter, Key::Up, Key::Up, Key::Enter});
  EXPECT_THAT(Screen(), HasSubstr("Event day: Saturday"));
  Type("\r3");
  Press(Key::F5);
  EXPECT_THAT(Screen(), HasSubstr("Pick Week of Month"));
  Press({Key::Down, Key::Enter, Key::F2});
  EXPECT_EQ(Saved().DAY, 4);
  EXPECT_EQ(Saved().DAYNO, 6);
}

TEST_F(EventForms, TheDateIsSteppedAndPicked) {
  Edit(dentist);
  Press({Key::Enter, Key::GrayPlus});
  EXPECT_THAT(pc.Row(17), HasSubstr("09/01/26"));
  Press({Key::GrayMinus, Key::F5});
  EXPECT_THAT(pc.Row(8), HasSubstr("AUG 2026"));
  Press({Key::PgDn, Key::CtrlPgDn, Key::Enter});
  EXPECT_THAT(pc.Row(17), HasSubstr("09/28/27"));
  Press({Key::F5, Key::Home, Key::Esc, Key::F5});
  Click("Month -");
  Click("17");
  Press(Key::F2);
  EXPECT_EQ(Saved().EVENTDATE, DATE(8, 17, 2027));
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(EventForms, APastDateBeepsButIsKeptWithItsCentury) {
  const Event old = EventOf(Kind::OneTime, "Centenary", DATE(1, 1, 1901));
  Edit(old);
  Press({Key::Enter, Key::Enter, Key::F2});
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(Saved(), old);
}

}  // namespace
}  // namespace reminder
