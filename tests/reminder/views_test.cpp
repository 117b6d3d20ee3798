// The views of all kinds together, and the table's query keys.
#include "reminder/views.h"

#include <fmt/core.h>

#include "tests/reminder/table_fixture.h"

namespace reminder {
namespace {

using runtime::DATE;

// Column 5 is where EVENTS shows its texts. Views that put the date first show them further right,
// and the fixture reads the list from the column set in texts_.
class Views : public TableTest {
 protected:
  Views() : TableTest({5, 5, 12, 44}) {}

  // Today is July 15, 2026, so Ferns comes first by date. The order given here is neither that of
  // the texts nor that of the dates, so a sorted list must be the work of the view.
  void GivenAMix() {
    Given({EventOf(Kind::OneTime, "Dentist", DATE(8, 3, 2026)),
           EventOf(Kind::Annual, "Ann's birthday", DATE(9, 1, 2026)),
           EventOf(Kind::Daily, "Ferns", Today()),
           EventOf(Kind::OneTime, "Fair", DATE(7, 20, 2026))});
  }

  void OpenByDate(void (*view)(App&)) {
    // The column stays set for the rest of the test; going back to EVENTS afterwards means setting
    // it to 5 again.
    texts_.column = 21;
    Open(view);
  }

  /// In the query form, on its first field.
  void AskForTextsWith(const std::string& part) {
    // Enter completes the text, c chooses the comparison "contains", and PgDn runs the query. With
    // an empty part the field keeps what the form already showed.
    Type(part + "\r");
    Type("c");
    Press(Key::PgDn);
  }
};

TEST_F(Views, ListAllKindsByTextOrByDateAndOnlyChange) {
  GivenAMix();
  Start();
  Type("ev");
  // Neither key may do anything here, as this view adds and deletes no events.
  Press({Key::Ins, Key::Del});
  EXPECT_THAT(Listed(), ElementsAre("Ann's birthday", "Dentist", "Fair", "Ferns"));
  EXPECT_THAT(pc.Row(5), HasSubstr("Annual   09/01/26"));
  EXPECT_THAT(pc.Row(22), Not(HasSubstr("Add")));

  OpenByDate(CHRONTBL);
  EXPECT_THAT(Listed(), ElementsAre("Ferns", "Fair", "Dentist", "Ann's birthday"));
  // Fair is second by date. Its form opens with Enter, Tab goes on to the date, and August 10
  // moves the event behind Dentist on August 3. The highlight follows it there.
  Press(Key::Down);
  Type("\r\t081026");
  Press(Key::F2);
  EXPECT_THAT(Listed(), ElementsAre("Ferns", "Dentist", "Fair", "Ann's birthday"));
  EXPECT_EQ(Highlighted(), "Fair");
}

TEST_F(Views, AnEventOfNoKnownKindIsListedButOpensNoForm) {
  // The kind is written in capitals, which is not how the program spells it, so there is no form
  // that would fit.
  Given({{.EVENT = "Odd", .FREQUENCY = "ANNUAL"}});
  Open(EVENTS);
  Press(Key::Enter);
  EXPECT_EQ(Highlighted(), "Odd");
  EXPECT_THAT(Screen(), Not(HasSubstr("Editing")));
}

TEST_F(Views, AnEmptyViewStaysForHelpAndLeavesOnAnyOtherKey) {
  Open(EVENTS);
  // Escape closes the help here and not the view. A key pressed in the view itself ends it, and
  // the program then sees Escape whichever key it was.
  Press({Key::F1, Key::Esc});
  EXPECT_FALSE(Ended());
  Type("x");
  EXPECT_TRUE(Ended());
  EXPECT_EQ(app->key_code, Key::Esc);
}

TEST_F(Views, TheDateLocatorWaitsForAWholeDateAndTakesNoMore) {
  GivenNumbered(Kind::OneTime, 30);
  OpenByDate(CHRONTBL);
  Press(Key::Down);
  // An unfinished date moves nothing. The next characters complete 07/25/26, and the 9 after it is
  // dropped. Event 01 is dated today, July 15, so July 25 is Event 11.
  Locate("07/2");
  EXPECT_EQ(Highlighted(), "Event 02");
  Locate("5/269");
  EXPECT_THAT(pc.Row(19), HasSubstr("Lookup Event Date: 07/25/26 "));
  EXPECT_EQ(Highlighted(), "Event 11");
}

TEST_F(Views, ARangeHoldsItsTwoDatesAndNothingBeyond) {
  GivenNumbered(Kind::OneTime, 30);
  OpenByDate(FILTABLE);
  // July 17 to July 31 are Events 03 to 17. These 15 are more than the 12 rows hold, so the arrow
  // tells of more below.
  Type("071726\r073126\r");
  EXPECT_EQ(Listed().front(), "Event 03");
  EXPECT_EQ(Marks(76), "↓");
  Press({Key::PgDn, Key::PgDn, Key::Down});
  EXPECT_EQ(Highlighted(), "Event 17");
  // A text beyond the last event leaves the highlight within the range.
  Locate("Z");
  EXPECT_EQ(Highlighted(), "Event 17");
  EXPECT_EQ(Marks(4), "↑");

  Open(FILTABLE);
  // A range whose end comes before its start is not turned round: it lists nothing.
  Type("073126\r071726\r");
  EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(Views, TheQueryKeysSwitchAndWipeTheFilter) {
  GivenAMix();
  Open(EVENTS);
  // With no filter set, this key opens the query form. Escape gives it up, and all four events
  // stay listed.
  Press({CtrlKey('Q'), Key::Esc, Key::End});
  EXPECT_EQ(Listed().size(), 4);
  Click("QBE");
  AskForTextsWith("n");
  EXPECT_THAT(Listed(), ElementsAre("Ann's birthday", "Dentist", "Ferns"));
  // Once there is a filter, the same key turns it off and on again without asking.
  Press(CtrlKey('Q'));
  EXPECT_EQ(Listed().size(), 4);
  Press(CtrlKey('Q'));
  EXPECT_EQ(Listed().size(), 3);

  Press(CtrlKey('S'));
  AskForTextsWith("en");
  EXPECT_THAT(Listed(), ElementsAre("Dentist"));
  // Wiping also forgets the conditions, which turning the filter off does not.
  Press(CtrlKey('W'));
  EXPECT_EQ(Listed().size(), 4);
  EXPECT_THAT(app->zuv.qbetable, IsEmpty());

  // This form comes up filled from the highlighted event, here the last one, Ferns. The empty text
  // typed into it leaves that name as the condition.
  Press({Key::End, CtrlKey('U')});
  AskForTextsWith("");
  EXPECT_THAT(Listed(), ElementsAre("Ferns"));
}

TEST_F(Views, AFilterFindsWhatLiesBeforeThePageAndEndsWithTheView) {
  GivenNumbered(Kind::OneTime, 40);
  Start();
  Type("ev");
  Press({Key::CtrlPgDn, CtrlKey('Q')});
  // The texts with a 1 are Event 01, 10 to 19, 21 and 31, which makes 13. The page shows the last
  // 12 of them, from Event 10 on, and the arrow stands for Event 01 above.
  AskForTextsWith("1");
  EXPECT_EQ(Listed().front(), "Event 10");
  EXPECT_EQ(Listed().back(), "Event 31");
  EXPECT_EQ(Marks(3), "↑");
  EXPECT_THAT(Screen(), Not(HasSubstr("Scanning")));

  Press(CtrlKey('S'));
  AskForTextsWith("none");
  EXPECT_THAT(Listed(), IsEmpty());
  // The blank leaves the empty view and v opens it anew from the menu, now without the filter.
  Type(" v");
  EXPECT_EQ(Listed().size(), 12);
}

TEST_F(Views, ARangeListsWhatLiesBetweenItsEndsOfTextDateOrNumber) {
  std::vector<Event> events;
  // Entered from the last to the first, so that ascending lists cannot come from the order of
  // entry. Each number is in the text, the date and W alike, so a range on any of the three can be
  // checked by the same names.
  for (int number = 12; number >= 1; --number) {
    events.push_back(EventOf(Kind::OneTime, fmt::format("Event {:02}", number), Today() + number));
    events.back().W = number;
  }
  Given(events);
  // Event 03 is dated July 18. The upper date is typed day first, so 200726 is July 20, Event 05.
  // The upper text is in lower case and still takes in Event 05. The last view is itself limited
  // to July 16 to 24, Events 01 to 09, before the query narrows it to 3 to 6.
  const struct {
    void (*view)(App&);
    std::string before;  ///< What the view asks first.
    std::vector<Key> to_field;
    std::string start, end;
    int row;
    std::string shown;  ///< By the form, once the range is set.
    std::vector<std::string> listed;
  } kCases[] = {
      {EVENTS,
       "",
       {},
       "Event 03",
       "event 05",
       7,
       "rEvent 03",
       {"Event 03", "Event 04", "Event 05"}},
      {CHRONTBL,
       "",
       {Key::Down},
       "071826",
       "200726",
       8,
       "r07/18/26",
       {"Event 03", "Event 04", "Event 05"}},
      {FILTABLE,
       "071626\r072426\r",
       {Key::Down, Key::Down, Key::Down, Key::Down, Key::Down},
       "3",
       "6",
       11,
       "r 3",
       {"Event 03", "Event 04", "Event 05", "Event 06"}},
  };
  for (const auto& [view, before, to_field, start, end, row, shown, listed] : kCases) {
    texts_.column = view == EVENTS ? 5 : 21;
    Open(view);
    Type(before);
    Press(CtrlKey('S'));
    for (const Key key : to_field) Press(key);
    Type(start + "\rr");
    // Reading the count also clears it, so that the next reading holds the beep for the empty
    // Enter alone.
    Beeps();
    // The lower bound is only shown: Enter alone would end the range before it begins.
    Press(Key::Enter);
    EXPECT_EQ(Beeps(), 1) << start;
    EXPECT_THAT(pc.Row(13), HasSubstr("QBE Range entry Request")) << start;
    Type(end + "\r");
    Press(Key::Down);
    EXPECT_THAT(pc.Row(row), HasSubstr(shown));
    Press(Key::F2);
    EXPECT_THAT(Listed(), testing::ElementsAreArray(listed)) << start;

    // The form comes back with the range still in it, and running it unchanged gives the same
    // list.
    Press(CtrlKey('S'));
    EXPECT_THAT(pc.Row(row), HasSubstr(shown));
    Press(Key::PgDn);
    EXPECT_THAT(Listed(), testing::ElementsAreArray(listed)) << start;
  }
}

}  // namespace
}  // namespace reminder
