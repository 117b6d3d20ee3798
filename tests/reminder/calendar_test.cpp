// The month calendar and its grid.
#include "reminder/calendar.h"

#include "tests/reminder/program_fixture.h"

namespace reminder {
namespace {

using runtime::DATE;

class Calendar : public ProgramTest {
 protected:
  void OpenOn(runtime::DayNumber day) {
    Open([day](App& app) {
      app.mem.refdate = day;
      CALENDA(app);
    });
  }
};

TEST_F(Calendar, ShowsTodaysMonthAndGivesTheMenuBack) {
  Start();
  Type("c\r");
  EXPECT_THAT(pc.Row(7), HasSubstr("JUL 2026"));
  EXPECT_EQ(pc.Row(9), "       █              1   2   3   4   █░");
  Click("Cancel");
  EXPECT_THAT(pc.Row(6), HasSubstr("▐      Calendar     ▌"));
}

TEST_F(Calendar, KeysMoveWithinTheLimits) {
  struct Case {
    runtime::DayNumber from;
    Key key;
    runtime::DayNumber to;
  };
  for (const Case& each : {
           Case{DATE(1, 31, 2000), Key::PgDn, DATE(2, 29, 2000)},
           Case{DATE(3, 31, 1900), Key::PgUp, DATE(2, 28, 1900)},
           Case{DATE(12, 31, 2026), Key::Right, DATE(1, 1, 2027)},
           Case{DATE(7, 3, 2026), Key::Up, DATE(6, 26, 2026)},
           Case{DATE(12, 3, 2099), Key::End, runtime::kLastDay},
           Case{DATE(12, 28, 2099), Key::Down, DATE(12, 28, 2099)},
           Case{DATE(6, 9, 1801), Key::CtrlPgUp, DATE(1, 9, 1801)},
       }) {
    OpenOn(each.from);
    Press({each.key, Key::Enter});
    EXPECT_EQ(app->mem.refdate, each.to);
  }
}

TEST_F(Calendar, AClickPicksADayAndTheCalendarComesBackOnIt) {
  Given({EventOf(Kind::OneTime, "Regatta", DATE(7, 24, 2027))});
  OpenOn(0);
  Click("Year +");
  pc.ClickCell(9, 10);
  EXPECT_EQ(app->mem.refdate, 0);
  Click("23");
  EXPECT_EQ(app->mem.refdate, DATE(7, 23, 2027));
  Press({Key::Right, Key::Enter});
  EXPECT_THAT(pc.Row(3), HasSubstr("Reminder for 07/24/27"));
  EXPECT_THAT(pc.Row(7), HasSubstr("* Regatta"));
  Press({Key::Esc, Key::Right, Key::Esc});
  EXPECT_TRUE(Ended());
  EXPECT_EQ(app->mem.refdate, DATE(7, 24, 2027));
}

}  // namespace
}  // namespace reminder
