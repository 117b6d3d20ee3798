// The reviews of the warnings, and their acknowledgement.
#include "reminder/reviews.h"

#include <fmt/core.h>

#include "tests/reminder/table_fixture.h"
#include "tests/support/damaged_pages.h"

namespace reminder {
namespace {

using runtime::DATE;

// Tests the review list from end to end: a test stores events, opens REMNDER or a review of a
// chosen day, sends keys and clicks, then reads rows, colours or the stored records. The area
// handed to TableTest starts at row 7, column 4, with 12 rows of 50 columns, and the literal row
// numbers rest on it. Given adds to what is already stored, so a later call extends the list. The
// expected dates hold for a Today() of Wednesday, 7/15/2026.
class Review : public TableTest {
 protected:
  Review() : TableTest({7, 4, 12, 50}) {}

  static Event Daily(const std::string& text) { return EventOf(Kind::Daily, text); }
  // W is 3, so from 7/15 an event on 7/18 is listed and one on 7/19 is not. A negative days_ahead
  // makes a past event, which is listed only when nag is "Y".
  static Event Warned(const std::string& text, int days_ahead, const char* nag = "N") {
    Event event = EventOf(Kind::OneTime, text, Today() + days_ahead);
    event.W = 3;
    event.NAG = nag;
    return event;
  }

  // refdate has to be set before REMNDER2 runs, since it is the day under review.
  void OpenDay(runtime::DayNumber day) {
    Open([day](App& app) {
      app.mem.refdate = day;
      REMNDER2(app);
    });
  }

  // Reads the foreground of the first text column, so the bar's background does not affect the
  // answer.
  bool IsRed(int row) const {
    return pc.CellAt(row, 4).Foreground() == pc::Number(pc::Colour::LightRed);
  }
};

TEST_F(Review, ListsWhatIsDueByDateAndMarksTodayAndThePast) {
  Given({Warned("Soon", 2), Warned("Later", 4), Warned("Missed", -1, "Y"), Warned("Now", 0)});
  Start();
  Type("ur");
  // Missed is 7/14, Now 7/15 and Soon 7/17, in date order although stored otherwise. Later, on
  // 7/19, is outside its three days.
  EXPECT_THAT(Listed(), ElementsAre("Missed", "Now", "Soon"));
  EXPECT_EQ(pc.Row(8), "│* " + runtime::Left("Now", 53) + "7/15         One-time  │");
  EXPECT_THAT(pc.Row(9), HasSubstr("│  Soon"));
  EXPECT_TRUE(IsRed(7));
  // The bar moves from row 7 to row 8, which shows that the red belongs to the past event and does
  // not follow the bar.
  Press(Key::Down);
  EXPECT_TRUE(IsRed(7));
  EXPECT_FALSE(IsRed(8));
  Press(Key::Ins);
  EXPECT_THAT(Screen(), HasSubstr("Pack Data File"));
}

TEST_F(Review, TheBarShowsOnAPastEventInMonochromeToo) {
  pc.environment.variables["PC_ADAPTER"] = "mono";
  Given({Warned("Missed", -1, "Y"), Warned("Now", 0)});
  Open(REMNDER);
  EXPECT_NE(pc.CellAt(7, 4).Background(), pc.CellAt(8, 4).Background());
}

TEST_F(Review, TheDateColumnNamesTheOccurrence) {
  // Counted from Wednesday 7/15: DAY 3 with DAYNO 5 is the third Friday, 7/17; 7/6 plus an
  // INCREMENT of 10 is 7/16; the monthly 7/9 is past and is listed through its NAG.
  for (const auto& [event, text] : std::vector<std::pair<Event, const char*>>{
           {{.FREQUENCY = "Weekly", .DAYOFWEEK = "Wednesday", .DAYNO = 3}, " Wednesday "},
           {{.FREQUENCY = "sub-week", .DAY = 3, .DAYNO = 5, .W = 5}, " 7/17 "},
           {{.ORIGINDATE = DATE(7, 6, 2026), .FREQUENCY = "Incrmntl", .W = 1, .INCREMENT = 10},
            " 7/16 "},
           {{.FREQUENCY = "Monthly", .DAY = 9, .NAG = "Y"}, " 7/9 "},
       }) {
    Given({event});
    Open(REMNDER);
    EXPECT_THAT(Screen(), HasSubstr(text));
  }
}

TEST_F(Review, AcknowledgingDropsTheWarningAndTheLastOneEndsTheReview) {
  Given({Warned("Dentist", 0), Daily("Water the ferns")});
  Open(REMNDER);
  Press(AltKey('Q'));
  EXPECT_THAT(Listed(), ElementsAre("Water the ferns"));
  Press(AltKey('Q'));
  EXPECT_EQ(pc.exit_code(), 0);
  EXPECT_EQ(StoredEvents().front().SHOW, kAcknowledged);

  // With both acknowledged there is nothing to list, so the review ends at once. A day later the
  // daily event is due afresh, while Dentist is past with a NAG of "N".
  Open(REMNDER);
  EXPECT_EQ(pc.exit_code(), 0);
  OpenDay(Today() + 1);
  EXPECT_THAT(Listed(), ElementsAre("Water the ferns"));
}

// Acknowledged today, the 15th, a daily event is due again on the 15th of the next month.
TEST_F(Review, ADailyAcknowledgementHoldsForItsOwnDayOnly) {
  Given({Daily("Water the ferns")});
  Open(REMNDER);
  Press(AltKey('Q'));
  OpenDay(DATE(8, 15, 2026));
  EXPECT_THAT(Listed(), ElementsAre("Water the ferns"));
}

TEST_F(Review, DelDeletesAtOnceButNotInADayReviewNorByItsButton) {
  Given({Daily("Ferns"), Daily("Fish")});
  OpenDay(Today());
  Press(Key::Del);
  EXPECT_THAT(Listed(), ElementsAre("Ferns", "Fish"));
  Open(REMNDER);
  // A click on this legend arrives as a plain mouse click, not as the Del key, so both events
  // stay.
  Click("Del");
  EXPECT_THAT(Listed(), ElementsAre("Ferns", "Fish"));
  Press(Key::Del);
  EXPECT_THAT(Listed(), ElementsAre("Fish"));
  Press(Key::Del);
  EXPECT_EQ(pc.exit_code(), 0);
  EXPECT_THAT(StoredEvents(), IsEmpty());
}

TEST_F(Review, AfterAFormTheEngineRunsAndTheBarKeepsToTheEvent) {
  Given({Warned("Dentist", 0), Warned("Vet", 1)});
  GivenNumbered(Kind::Daily, 14);
  Open(REMNDER);
  // Dentist moves to 7/17, behind the 14 daily events and Vet on 7/16. That makes 16 events for 12
  // rows, so the bar stands on the last page, with more rows only above it.
  Type("\r\t071726");
  Press(Key::F2);
  EXPECT_EQ(Highlighted(), "Dentist");
  EXPECT_EQ(Marks(78), "↑");
  // 8/17 is beyond the three days, so Dentist leaves the list and Vet becomes its last row.
  Type("\r\t081726");
  Press(Key::F2);
  EXPECT_EQ(Listed().back(), "Vet");

  Given({Warned("Zoo", 3)});
  Press({Key::Enter, Key::F7, Key::CtrlPgDn});
  EXPECT_EQ(Highlighted(), "Zoo");
}

TEST_F(Review, RefreshReadsAgainWithoutTheEngine) {
  Given({Daily("Ferns")});
  Open(REMNDER);
  Event marked = Warned("Marked elsewhere", 1);
  // Refresh goes by the stored SHOW: the event already marked kDue appears, while the new daily
  // one has no such mark and stays out, though it falls on today.
  marked.SHOW = kDue;
  Given({marked, Daily("Not reviewed")});
  Click("Refresh");
  EXPECT_THAT(Listed(), ElementsAre("Ferns", "Marked elsewhere"));
}

TEST_F(Review, ADayThatTheMonthLacksIsShownAndDueWhereItRollsTo) {
  Event rent = EventOf(Kind::Monthly, "Rent");
  // June has 30 days, so day 31 rolls to 7/1. June's Wednesdays are the 3rd, 10th, 17th and 24th,
  // so a fifth one is 7/1 as well. Seen from 6/29, both are two days ahead and carry no star.
  rent.DAY = 31;
  rent.W = 3;
  Event choir = EventOf(Kind::SubWeekly, "Choir");  // July 2026 begins on a Wednesday.
  choir.DAY = 5;
  choir.DAYNO = 3;
  choir.W = 3;
  Given({rent, choir});
  for (const runtime::DayNumber day : {DATE(6, 29, 2026), DATE(7, 1, 2026)}) {
    SCOPED_TRACE(runtime::LongDate(day));
    OpenDay(day);
    const std::string mark = day == DATE(7, 1, 2026) ? "*" : " ";
    EXPECT_THAT(pc.Row(7), HasSubstr(mark + " " + runtime::Left("Choir", 53) + "7/1 "));
    EXPECT_THAT(pc.Row(8), HasSubstr(mark + " " + runtime::Left("Rent", 53) + "7/1 "));
  }
}

TEST_F(Review, ALookAtALaterDayLeavesNoWarningBehind) {
  Given({Warned("Regatta", 60), Warned("Dentist", 0)});
  // This day is 9/12, one day before Regatta. The ordinary review afterwards must count from today
  // again and drop it.
  OpenDay(Today() + 59);
  EXPECT_THAT(Listed(), ElementsAre("Regatta"));
  EXPECT_THAT(Screen(), Not(HasSubstr("Done")));
  Open(REMNDER);
  EXPECT_THAT(Listed(), ElementsAre("Dentist"));
}

TEST_F(Review, ADamagedPageCostsOnlyTheWarningsOnIt) {
  std::vector<Event> events;
  std::vector<std::string> names;
  for (int i = 0; i < 60; ++i) {
    names.push_back(fmt::format("Ferns {:02}", i));
    events.push_back(Daily(names.back()));
  }
  using support::PageDamage;
  const std::pair<PageDamage, const char*> cases[] = {
      {PageDamage::Zeroed, "first"},
      {PageDamage::Zeroed, "middle"},
      {PageDamage::Zeroed, "last"},
      {PageDamage::CopyOfAnEarlierPage, "last"},
      {PageDamage::CopyOfALaterPage, "first"},
  };
  for (const auto& [damage, leaf] : cases) {
    SCOPED_TRACE(fmt::format("{} leaf, {}", leaf, support::NameOf(damage)));
    pc.Stop();
    // Given adds records, so the data file and its keys must go before each case; otherwise the 60
    // events would pile up.
    for (const char* file : {"EVENT.dat", "EVENT.k01", "EVENT.k02", "EVENT.k03", "EVENT.k04"})
      std::filesystem::remove(pc.folder / file);
    Given(events);
    const std::vector<support::LeafPage> leaves =
        support::LeavesOfTheRecords(pc.folder / "EVENT.dat");
    // With three leaves or more, the first, middle and last are different pages.
    ASSERT_GE(leaves.size(), 3U);
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    const std::size_t damaged = leaf == std::string("first")  ? 0
                                : leaf == std::string("last") ? leaves.size() - 1
                                                              : leaves.size() / 2;
    // The records were added in order, so the pages before it hold the first of them.
    std::size_t first_lost = 0;
    for (std::size_t i = 0; i < damaged; ++i) first_lost += leaves[i].records;
    const int lost = support::Damage(pc.folder / "EVENT.dat", leaves, damaged, damage);
    std::vector<std::string> sound = names;
    // If 20 records precede the damaged leaf and 18 are lost, Ferns 20 to Ferns 37 are taken out
    // of the expected names.
    sound.erase(sound.begin() + first_lost, sound.begin() + first_lost + lost);

    Open(REMNDER);
    EXPECT_THAT(Screen(), HasSubstr(fmt::format("{} RECORDS ARE DAMAGED", lost)));
    Press(Key::Enter);
    EXPECT_THAT(Listed(), testing::ElementsAreArray(sound.begin(), sound.begin() + 12));
    Press(Key::CtrlPgDn);
    EXPECT_THAT(Screen(),
                HasSubstr(fmt::format("The list is incomplete: {} RECORDS ARE DAMAGED", lost)));
    Press(Key::Enter);
    EXPECT_EQ(Listed().back(), sound.back());
  }
}

}  // namespace
}  // namespace reminder
