// The table template, through the tables of one kind.
#include "reminder/kind_tables.h"

#include <filesystem>

#include "platform/runtime/database.h"
#include "tests/reminder/table_fixture.h"
#include "tests/support/damaged_pages.h"

namespace reminder {
namespace {

using namespace std::chrono_literals;
using host::MouseEvent;
using runtime::Error;
using toolkit::Action;

// Stores events, opens a table, through the menu or in place of it, drives it with keys and mouse,
// and checks the screen, the program's state and the file. By the expectations below the list has
// six rows, screen rows 7 to 12. Fifteen events therefore scroll while three leave the page short,
// and the bar behaves differently at the end of a short page.
class KindTables : public TableTest {
 protected:
  KindTables() : TableTest({7, 3, 6, 40}) {}

  /// With other kinds before and after them in the key.
  void OpenOnNumbered(int count) {
    // Rent and Choir are stored although the table must not list them: a table that ran past
    // either end of its own kind would show one of them.
    Given({EventOf(Kind::Monthly, "Rent"), EventOf(Kind::Weekly, "Choir")});
    GivenNumbered(Kind::OneTime, count);
    Open(ONETIME);
  }

  /// As a failing disk may: every read of a record fails, though the file opens.
  void ZeroThePageOfTheRecordsRoot() {
    // SQLite itself is asked where the table begins and how large a page is, so the damage hits
    // the right bytes whatever the layout of the file.
    runtime::Database data(pc.folder / "EVENT.dat", runtime::Database::Access::Read);
    const auto root = data.Integer("SELECT rootpage FROM sqlite_master WHERE name = 'records'");
    const auto size = data.Integer("PRAGMA page_size");
    std::string bytes = pc.folder.Read("EVENT.dat");
    // SQLite counts pages from 1, so page n begins at byte (n - 1) * size: root 2 with pages of
    // 4096 bytes clears bytes 4096 to 8191. The header and the schema are on page 1, which is not
    // the root of a table, so the file still opens.
    std::fill_n(bytes.begin() + (root - 1) * size, size, '\0');
    pc.folder.Write("EVENT.dat", bytes);
  }
};

TEST_F(KindTables, EachListsItsKindWithItsColumnsAndDetails) {
  struct Case {
    Kind kind;
    const char* menu_keys;
    const char* columns;
    const char* detail;
  };
  Start();
  Type("e");
  for (const Case& each : {
           Case{Kind::OneTime, "o", "   07/15/26         9 ▲", "Event Date : 07/15/26"},
           Case{Kind::Annual, "a", "    3 / 2           9 ▲", "Original Date: 03/02/99"},
           Case{Kind::Monthly, "m", "       2            9 ▲", "Event Day of Month:  2"},
           Case{Kind::Weekly, "w", "     Friday    ▲", "Event Day: Friday"},
           Case{Kind::Daily, "d", "    07/15/26        9 ▲", "Time: 08:30"},
           Case{Kind::SubWeekly, "s", "  #2 Friday         9  ", "is to happen:  2"},
           Case{Kind::Incremental, "i", "   14  03/02/99     9 ▲", "(Number of Days):   14"},
       }) {
    // One event carries the fields of the seven kinds at once, and each table must pick out its
    // own. The events pile up from round to round under the same text, so from the second round on
    // an empty row 8 shows that the other kinds are left out.
    Given({{.EVENT = "Sample",
            .EVENTDATE = Today(),
            .ORIGINDATE = runtime::DATE(3, 2, 1999),
            .FREQUENCY = Literal(each.kind),
            .NOTES3 = "Third line",
            .MONTH = 3,
            .DAY = 2,
            .DAYOFWEEK = "Friday",
            .W = 9,
            .INCREMENT = 14,
            .TIME = runtime::TimeAt(8, 30)}});
    Type(each.menu_keys);
    EXPECT_THAT(pc.Row(7), HasSubstr(runtime::Left(" Sample", 50) + each.columns));
    EXPECT_THAT(pc.Row(8), Not(HasSubstr("Sample")));
    EXPECT_THAT(Screen(), HasSubstr(each.detail));
    EXPECT_THAT(pc.Row(20), HasSubstr("Third line"));
    // Esc leads back to the open pull-down, which is why the next round types just the letter of
    // its kind.
    Press(Key::Esc);
  }
}

TEST_F(KindTables, KeysMoveTheBarThroughTheRange) {
  struct Step {
    Key key;
    const char* top;
    const char* bar;
    const char* marks;
  };
  OpenOnNumbered(15);
  // The last page is 10 to 15. PgDn keeps the bar's place on the page: from top 02 and bar 06 it
  // goes to 08 and 12. The next would start at 14, so it stops at top 10 with the bar in the same
  // place, on 14; one more, with no page left, takes the bar to 15. Up on the top row scrolls by
  // one, from 10 to 09, and PgUp then goes back six, to 03.
  for (const auto& [key, top, bar, marks] : {
           Step{Key::Up, "01", "01", "↓"},
           Step{Key::End, "01", "06", "↓"},
           Step{Key::Down, "02", "07", "↑↓"},
           Step{Key::Left, "02", "06", "↑↓"},
           Step{Key::PgDn, "08", "12", "↑↓"},
           Step{Key::PgDn, "10", "14", "↑"},
           Step{Key::PgDn, "10", "15", "↑"},
           Step{Key::Right, "10", "15", "↑"},
           Step{Key::Home, "10", "10", "↑"},
           Step{Key::Up, "09", "09", "↑↓"},
           Step{Key::PgUp, "03", "03", "↑↓"},
           Step{Key::CtrlPgDn, "10", "15", "↑"},
           Step{Key::CtrlPgUp, "01", "01", "↓"},
       }) {
    Press(key);
    EXPECT_EQ(Listed().front(), std::string("Event ") + top);
    EXPECT_EQ(Highlighted(), std::string("Event ") + bar);
    EXPECT_THAT(pc.Row(16), HasSubstr(Highlighted()));
    EXPECT_EQ(Marks(1), marks);
  }
}

TEST_F(KindTables, AShortPageWrapsDownwardsOnlyAndTakesAnyLetterCase) {
  Given({{.EVENT = "Shouted", .FREQUENCY = "ONE-TIME"}});
  OpenOnNumbered(2);
  EXPECT_THAT(Listed(), ElementsAre("Shouted", "Event 01", "Event 02"));
  // End goes to Event 02, Down wraps to Shouted, and Up stays there. Without the wrap the bar
  // would end on Event 01, and with a wrap upwards on Event 02. On a full page Down stays on the
  // last entry instead.
  Press({Key::End, Key::Down, Key::Up});
  EXPECT_EQ(Highlighted(), "Shouted");
  EXPECT_EQ(Marks(1), "");
}

TEST_F(KindTables, EqualTextsAreEachReachedOnce) {
  std::vector<Event> twins;
  twins.reserve(9);
  // Nine twins are more than a page, so the table has to scroll among equal texts. The date is
  // what tells them apart.
  for (int day = 0; day < 9; ++day) twins.push_back(EventOf(Kind::OneTime, "Twin", Today() + day));
  Given(twins);
  Open(ONETIME);
  for (const Event& twin : twins) {
    EXPECT_THAT(pc.Row(17), HasSubstr(Format(runtime::kDate, twin.EVENTDATE)));
    Press(Key::Down);
  }
  // The ninth Down stays on the last twin, with the fourth at the top of the page. Fewer than six
  // lie above it, so PgUp has to stop at the first one, of 07/15/26.
  Press(Key::PgUp);
  EXPECT_THAT(pc.Row(7), HasSubstr("07/15/26"));
}

TEST_F(KindTables, TheLocatorSearchesWhenTheTypingPauses) {
  OpenOnNumbered(20);
  // The clock stands 50 ms before midnight, so the pause of 150 ms runs across the change of date.
  pc.SetWallClock(std::chrono::local_days{std::chrono::July / 16 / 2026} - 50ms);
  Type("Event 1");
  EXPECT_THAT(pc.Row(14), HasSubstr("Locate Event: Event 1"));
  EXPECT_EQ(Highlighted(), "Event 01");
  pc.Pass(150ms);
  // "Event 01" sorts before "Event 1", so the first entry that is not before the typed text is
  // Event 10, and it goes to the top of the page.
  EXPECT_EQ(Listed().front(), "Event 10");
  EXPECT_THAT(pc.Row(16), HasSubstr("Event 10"));
  // The backspace takes away the 1 and leaves "Event zz", which sorts after the whole list. The
  // bar then goes to the last entry.
  Locate("\bzz");
  EXPECT_EQ(Highlighted(), "Event 20");

  Press(Key::Home);
  EXPECT_THAT(pc.Row(14), Not(HasSubstr("zz")));
  // Enter follows without a pause. The search must be made up before the record is opened, or the
  // form would show the entry where the bar stood.
  Type("Event 03\r");
  EXPECT_THAT(Screen(), HasSubstr("Editing an existing record"));
  EXPECT_EQ(app->eve.EVENT, "Event 03");
}

TEST_F(KindTables, AddsChangesAndDeletesThroughTheForm) {
  OpenOnNumbered(7);
  Press(Key::Ins);
  Type("Fair");
  Press(Key::F2);
  EXPECT_EQ(Highlighted(), "Fair");
  // Events are read back in the order of adding, so the last is the new one. Nobody typed its
  // kind: it comes from the table.
  EXPECT_EQ(StoredEvents().back().kind(), Kind::OneTime);

  Press({Key::CtrlPgUp, Key::Down, Key::Enter, Key::Home});
  // Home in the form puts the cursor before "Event 02", and the typing is inserted there. The
  // changed entry leaves second place and is sorted in behind Event 04, at index 3, and the bar
  // follows it.
  Type("Event 04 or ");
  Press(Key::CtrlEnter);
  EXPECT_EQ(Listed().at(3), "Event 04 or Event 02");
  EXPECT_EQ(Highlighted(), "Event 04 or Event 02");

  Press({Key::Home, Key::Del, Key::Esc});
  EXPECT_EQ(Highlighted(), "Event 01");
  // Esc kept the record, and Enter deletes it. The bar takes the entry that moves up. Seven events
  // remain for six rows, hence the arrow for more below.
  Press({Key::Del, Key::Enter});
  EXPECT_EQ(Highlighted(), "Event 03");
  EXPECT_EQ(Marks(1), "↓");
}

TEST_F(KindTables, AnEmptyTableOpensTheAddFormAndLeavesIfNothingIsAdded) {
  Open(DAILY);
  Type("Water the ferns");
  Press(Key::F2);
  EXPECT_THAT(Listed(), ElementsAre("Water the ferns"));
  // Deleting the sole event empties the table again, so the add form must come back just as it did
  // on opening. Leaving that form with F7 ends the table, and with it the program.
  Press({Key::Del, Key::Enter});
  EXPECT_THAT(Screen(), HasSubstr("Adding a new record"));
  Press(Key::F7);
  EXPECT_EQ(pc.exit_code(), 0);
  EXPECT_THAT(StoredEvents(), IsEmpty());
}

TEST_F(KindTables, TheButtonsOnlyShowTheirKeys) {
  OpenOnNumbered(2);
  const std::size_t stored = StoredEvents().size();
  for (const char* button : {"Add", "Edit", "Del", "Help", "Done"}) {
    Click(button);
    // "record" would come from the title of a form, "DELETE" from the question before a deletion
    // and "Esc: close" from the help.
    EXPECT_THAT(Screen(), AllOf(HasSubstr("Event 02"), Not(HasSubstr("record")),
                                Not(HasSubstr("DELETE")), Not(HasSubstr("Esc: close"))))
        << button;
  }
  EXPECT_FALSE(Ended());
  EXPECT_EQ(StoredEvents().size(), stored);
}

TEST_F(KindTables, OnlyTwoQuickClicksOnOneEntryOpenIt) {
  OpenOnNumbered(3);
  // Row 12 is below the three entries. Clicks there move the bar to the last entry but do not open
  // it, however quick they are.
  pc.ClickCell(12, 60);
  pc.ClickCell(12, 60);
  EXPECT_EQ(Highlighted(), "Event 03");
  // The first two clicks are quick but on different entries, and the third comes 300 ms too late
  // for the second. It does count as the first of a new pair, which the fourth completes.
  pc.ClickCell(7, 60);
  pc.ClickCell(8, 60);
  pc.Pass(300ms);
  pc.ClickCell(8, 60);
  EXPECT_THAT(Screen(), Not(HasSubstr("Editing")));
  pc.ClickCell(8, 60);
  EXPECT_THAT(Screen(), HasSubstr("Editing"));
  EXPECT_EQ(app->eve.EVENT, "Event 02");
}

TEST_F(KindTables, TheScrollBarRepeatsWhileItIsHeld) {
  OpenOnNumbered(20);
  pc.ClickCell(11, 74);
  EXPECT_EQ(Highlighted(), "Event 07");
  // Points count from zero and cells from one, so this is the corner of row 12, column 74.
  const host::Point down_arrow{73 * host::kPointsPerCell, 11 * host::kPointsPerCell};
  pc.Send(MouseEvent{MouseEvent::Kind::Press, down_arrow, pc::Button::Left});
  pc.Pass(600ms);
  pc.Send(MouseEvent{MouseEvent::Kind::Release, down_arrow, pc::Button::Left});
  // The bar went from 07 to 10 while the button was held, further than one step of the arrow. A
  // second more after the release must add nothing.
  pc.Pass(1s);
  EXPECT_EQ(Highlighted(), "Event 10");
  pc.ClickCell(9, 30, pc::Button::Right);
  EXPECT_TRUE(Ended());
}

TEST_F(KindTables, ALookupStartsOnTheCallersRecordAndPicksOne) {
  GivenNumbered(Kind::OneTime, 9);
  const auto look_up = [](App& app) {
    // The table reads its start and its purpose from the shared state, so both are set before it
    // is called.
    app.eve = EventOf(Kind::OneTime, "Event 03");
    app.zuv.action = Action::Lookup;
    ONETIME(app);
  };
  Open(look_up);
  Press({Key::Down, Key::F2, Key::F2, Key::Enter});
  EXPECT_EQ(app->eve.EVENT, "Event 04");
  // A cleared action tells the caller that a record was picked. Left at Lookup, with Esc as the
  // key, it tells that none was, even when the user left with F7.
  EXPECT_EQ(app->zuv.action, Action::None);

  Open(look_up);
  Press(Key::F7);
  EXPECT_EQ(app->zuv.action, Action::Lookup);
  EXPECT_EQ(app->key_code, Key::Esc);
}

TEST_F(KindTables, AnotherStationsChangesShowWhenTheBarMeetsThem) {
  OpenOnNumbered(3);
  // The lambdas return nothing because ASSERT_EQ can be used only in functions that return void.
  const auto remove = [](EventFile& file, Event&) { ASSERT_EQ(file.Delete(), Error::None); };
  AtAnotherStation("Event 02", [](EventFile& file, Event& eve) {
    eve.EVENT = "Moved";
    ASSERT_EQ(file.Put(), Error::None);
  });
  Press(Key::Down);
  EXPECT_THAT(Listed(), ElementsAre("Event 01", "Event 03", "Moved"));

  // The bar is now on Event 03, which has just gone. Del must refresh the list and not ask about a
  // record that is no longer there.
  AtAnotherStation("Event 03", remove);
  Press(Key::Del);
  EXPECT_THAT(Listed(), ElementsAre("Event 01", "Moved"));
  EXPECT_THAT(Screen(), Not(HasSubstr("DELETE")));
}

TEST_F(KindTables, ADamagedRecordHidesNoOther) {
  GivenNumbered(Kind::OneTime, 8);
  // The numbers are those of the records, not of the events' names: the two that go missing are
  // Event 03 and Event 08. The six left fill the page exactly, so Down on the last does not wrap.
  runtime::Database(pc.folder / "EVENT.dat", runtime::Database::Access::ReadWrite)
      .Script("UPDATE records SET sealed = x'00' WHERE number IN (1, 6)");
  Open(ONETIME);
  EXPECT_THAT(Screen(), HasSubstr("The list is incomplete: 2 RECORDS ARE DAMAGED"));
  Press(Key::Enter);
  EXPECT_THAT(Listed(),
              ElementsAre("Event 01", "Event 02", "Event 04", "Event 05", "Event 06", "Event 07"));
  Press({Key::CtrlPgDn, Key::Down});
  EXPECT_THAT(Screen(), Not(HasSubstr("incomplete"))) << "told once";
  EXPECT_EQ(Highlighted(), "Event 07");
}

// Keys made again from a damaged page know nothing of the records on it, so the making says it.
TEST_F(KindTables, KeysMadeAgainSayWhatTheyCouldNotRead) {
  using support::PageDamage;
  for (const PageDamage damage :
       {PageDamage::Zeroed, PageDamage::CopyOfAnEarlierPage, PageDamage::CopyOfALaterPage}) {
    SCOPED_TRACE(support::NameOf(damage));
    // The program must have ended before its files are removed. The data and the keys both go, so
    // that each kind of damage starts from a new file.
    pc.Stop();
    for (const auto& entry : std::filesystem::directory_iterator(pc.folder.path())) {
      if (entry.path().filename().string().starts_with("EVENT.")) {
        std::filesystem::remove(entry.path());
      }
    }
    GivenNumbered(Kind::OneTime, 40);
    const std::vector<support::LeafPage> leaves =
        support::LeavesOfTheRecords(pc.folder / "EVENT.dat");
    // With four leaves the second has a neighbour on either side, as both kinds of copied page
    // need.
    ASSERT_EQ(leaves.size(), 4U);
    const int lost = support::Damage(pc.folder / "EVENT.dat", leaves, 1, damage);
    // Without its key files the table has to make them from the damaged records. The first and the
    // last event lie beyond the damage and must still be reached.
    for (const char* key : {"EVENT.k01", "EVENT.k02", "EVENT.k03", "EVENT.k04"}) {
      std::filesystem::remove(pc.folder / key);
    }
    Open(ONETIME);
    EXPECT_THAT(Screen(), HasSubstr(std::to_string(lost) + " RECORDS ARE DAMAGED"));
    Press(Key::Enter);
    EXPECT_EQ(Listed().front(), "Event 01");
    Press(Key::CtrlPgDn);
    EXPECT_EQ(Highlighted(), "Event 40");
  }
}

TEST_F(KindTables, AListThatCannotBeReadIsToldAndNeverTakenForAnEmptyFile) {
  GivenNumbered(Kind::OneTime, 3);
  ZeroThePageOfTheRecordsRoot();
  Start();
  // No record can be read here, yet the count says 3. An empty kind table would open the add form,
  // so the failure has to be told apart from emptiness.
  for (const char* keys : {"eo", "ev"}) {  // a kind table, which would add; a mixed view
    Type(keys);
    EXPECT_THAT(Screen(), HasSubstr("The list is incomplete: 3 RECORDS ARE DAMAGED")) << keys;
    Press(Key::Enter);
    EXPECT_THAT(Screen(), HasSubstr("Onetime")) << "back in the menu";
    EXPECT_THAT(Screen(), Not(HasSubstr("Adding a new record")));
    EXPECT_THAT(Screen(), Not(HasSubstr("nothing to list")));
    Press(Key::Esc);
  }
}

}  // namespace
}  // namespace reminder
