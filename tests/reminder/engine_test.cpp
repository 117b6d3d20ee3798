// When each kind of event falls due, and the pass over the event file.
#include "reminder/engine.h"

#include <gmock/gmock.h>

#include "platform/runtime/picture.h"
#include "tests/support/temporary_folder.h"

namespace reminder {
namespace {

using runtime::DayNumber;
using runtime::Error;
using testing::ElementsAre;

/// In 2026, 1 March is a Sunday.
DayNumber On(int month, int day, int year = 2026) { return runtime::DATE(month, day, year); }

Event OfKind(Kind kind, Event event = {}) {
  event.FREQUENCY = Literal(kind);
  return event;
}

/// A pass on that day, and the mark and date that it must leave.
struct Pass {
  DayNumber reference;
  std::string_view mark;
  DayNumber date;
};

Event AfterPasses(Event event, std::initializer_list<Pass> passes) {
  for (const auto& [reference, mark, date] : passes) {
    SCOPED_TRACE("on " + runtime::LongDate(reference));
    event = Reviewed(event, reference).value_or(event);
    EXPECT_EQ(event.SHOW.Clipped(), mark);
    EXPECT_EQ(runtime::LongDate(event.EVENTDATE), runtime::LongDate(date));
  }
  return event;
}

Event Acknowledged(Event event) {
  event.SHOW = kAcknowledged;
  return event;
}

TEST(Engine, OneTime) {
  const DayNumber date = On(3, 10);
  const Event event = OfKind(Kind::OneTime, {.EVENTDATE = date, .W = 3});
  AfterPasses(
      event,
      {{On(3, 6), "", date}, {On(3, 7), "Y", date}, {date, "Y", date}, {On(3, 11), "", date}});
  AfterPasses(Acknowledged(event),
              {{On(3, 6), "Q", date}, {On(3, 7), "Q", date}, {On(3, 11), "", date}});

  // Moved ahead after its acknowledgement, it stays quiet until its new date has passed.
  Event moved = Acknowledged(AfterPasses(event, {{On(3, 7), "Y", date}}));
  moved.EVENTDATE = On(3, 20);
  AfterPasses(
      moved,
      {{On(3, 11), "Q", On(3, 20)}, {On(3, 20), "Q", On(3, 20)}, {On(3, 21), "", On(3, 20)}});
}

TEST(Engine, ALookAtALaterDayLeavesNoWarningUnlessTheEventNags) {
  const DayNumber date = On(3, 8);
  for (Event event :
       {OfKind(Kind::OneTime, {.EVENTDATE = date}), OfKind(Kind::SubWeekly, {.DAY = 2})}) {
    AfterPasses(event, {{date, "Y", date}, {On(3, 1), "", date}});
    event.NAG = "Y";
    AfterPasses(event, {{On(3, 1), "", date}, {date, "Y", date}, {On(3, 1), "Y", date}});
  }
}

TEST(Engine, AnnualSeesNextYearOnlyInDecember) {
  AfterPasses(OfKind(Kind::Annual, {.MONTH = 1, .DAY = 2, .W = 14}),
              {{On(12, 18), "", On(1, 2)}, {On(12, 20), "Y", On(1, 2, 2027)}});
  AfterPasses(OfKind(Kind::Annual, {.MONTH = 1, .DAY = 2, .W = 45}), {{On(11, 25), "", On(1, 2)}});
  AfterPasses(OfKind(Kind::Annual, {.MONTH = 2, .DAY = 29}), {{On(3, 1), "Y", On(3, 1)}});
  AfterPasses(OfKind(Kind::Annual, {.MONTH = 6, .DAY = 1}),
              {{On(12, 31, 2099), "", On(6, 1, 2099)}});
}

TEST(Engine, Monthly) {
  const Event event = OfKind(Kind::Monthly, {.DAY = 3, .W = 5});
  EXPECT_EQ(AfterPasses(event, {{On(5, 28), "", On(5, 3)}, {On(5, 30), "Y", On(6, 3)}}).MONTH, 6);
  EXPECT_EQ(AfterPasses(event, {{On(12, 30), "Y", On(1, 3, 2027)}}).MONTH, 1);
  EXPECT_EQ(AfterPasses(event, {{On(7, 3), "Y", On(7, 3)}}).MONTH, 7);
  const Event acknowledged = Acknowledged(AfterPasses(event, {{On(5, 30), "Y", On(6, 3)}}));
  EXPECT_FALSE(Reviewed(acknowledged, On(5, 31)));
  // Once its acknowledgement has ended, the next occurrence takes its month too.
  EXPECT_EQ(AfterPasses(acknowledged, {{On(7, 1), "Y", On(7, 3)}}).MONTH, 7);
  AfterPasses(OfKind(Kind::Monthly, {.DAY = 31, .W = 1}),
              {{On(4, 1), "", On(5, 1)}, {On(4, 30), "Y", On(5, 1)}});
}

TEST(Engine, ADayThatTheMonthLacksIsDueWhereItRollsTo) {
  const Event on_the_31st = OfKind(Kind::Monthly, {.DAY = 31});
  EXPECT_EQ(
      AfterPasses(on_the_31st,
                  {{On(4, 30), "", On(5, 1)}, {On(5, 1), "Y", On(5, 1)}, {On(5, 2), "", On(5, 31)}})
          .MONTH,
      4);
  const Event warned = OfKind(Kind::Monthly, {.DAY = 30, .W = 1});
  AfterPasses(warned, {{On(3, 1), "Y", On(3, 2)}, {On(3, 2), "Y", On(3, 2)}});
  AfterPasses(Acknowledged(AfterPasses(warned, {{On(3, 1), "Y", On(3, 2)}})),
              {{On(3, 2), "Q", On(3, 2)}, {On(3, 3), "", On(3, 30)}});

  const DayNumber july_4th = On(7, 4, 2027);  // Where June 2027 puts its fifth Sunday.
  const Event fifth_sunday = OfKind(Kind::SubWeekly, {.DAY = 5, .DAYNO = 0, .W = 5});
  AfterPasses(fifth_sunday, {{On(6, 29, 2027), "Y", july_4th},
                             {On(7, 1, 2027), "Y", july_4th},
                             {july_4th, "Y", july_4th},
                             {On(7, 5, 2027), "", On(8, 1, 2027)}});
  // December 2026 has four Fridays, and January 2027 begins with one.
  AfterPasses(OfKind(Kind::SubWeekly, {.DAY = 5, .DAYNO = 5}),
              {{On(1, 1, 2027), "Y", On(1, 1, 2027)}, {On(1, 2, 2027), "", On(1, 29, 2027)}});
}

TEST(Engine, Weekly) {
  AfterPasses(OfKind(Kind::Weekly, {.DAYNO = 5, .W = 3}),
              {{On(3, 5), "", On(3, 5)}, {On(3, 6), "Y", On(3, 6)}, {On(3, 7), "", On(3, 7)}});
  AfterPasses(OfKind(Kind::Weekly, {.DAYNO = 5, .NAG = "Y"}), {{On(3, 2), "Y", On(3, 2)}});
}

// Also the same day of another month or year, and a day before it, as a look at a picked day is.
TEST(Engine, DailyIsAcknowledgedForItsOwnDayOnly) {
  const Event event = AfterPasses(OfKind(Kind::Daily), {{On(12, 20), "Y", On(12, 20)}});
  for (const DayNumber other : {On(12, 21), On(1, 20, 2027), On(12, 20, 2027), On(11, 20)}) {
    const Event after =
        AfterPasses(Acknowledged(event), {{On(12, 20), "Q", On(12, 20)}, {other, "Y", other}});
    EXPECT_EQ(after.DAY, runtime::DAY(other));
    EXPECT_EQ(after.MONTH, runtime::MONTH(other));
  }
}

TEST(Engine, SubWeekly) {
  const Event second_sunday = OfKind(Kind::SubWeekly, {.DAY = 2, .DAYNO = 0, .W = 12});
  AfterPasses(second_sunday, {{On(3, 1), "Y", On(3, 8)},
                              {On(3, 30), "", On(3, 8)},
                              {On(3, 31), "Y", On(4, 12)},
                              {On(12, 30), "Y", On(1, 10, 2027)}});
  AfterPasses(Acknowledged(AfterPasses(second_sunday, {{On(3, 1), "Y", On(3, 8)}})),
              {{On(3, 8), "Q", On(3, 8)}, {On(3, 9), "", On(3, 8)}, {On(3, 31), "Y", On(4, 12)}});
  // February's fifth Friday is in March.
  AfterPasses(OfKind(Kind::SubWeekly, {.DAY = 5, .DAYNO = 5}), {{On(3, 1), "", On(3, 6)}});
}

TEST(Engine, ASubWeeklyAcknowledgementEndsWithItsOccurrence) {
  // April 2027 has five Fridays. May's fifth is 4 June, and June's is 2 July.
  const DayNumber april_30 = On(4, 30, 2027);
  const DayNumber june_4 = On(6, 4, 2027);
  for (const char* nag : {"N", "Y"}) {
    SCOPED_TRACE(nag);
    const Event fifth_friday = OfKind(Kind::SubWeekly, {.DAY = 5, .DAYNO = 5, .W = 2, .NAG = nag});
    const Event acknowledged =
        Acknowledged(AfterPasses(fifth_friday, {{On(4, 29, 2027), "Y", april_30}}));
    AfterPasses(acknowledged, {{april_30, "Q", april_30}, {On(6, 2, 2027), "Y", june_4}});
    const Event after =
        AfterPasses(acknowledged, {{On(5, 1, 2027), "", june_4}, {On(6, 3, 2027), "Y", june_4}});
    EXPECT_EQ(after.NAGDATE, nag == std::string("Y") ? april_30 : 0);
    AfterPasses(Acknowledged(after),
                {{june_4, "Q", june_4}, {On(6, 30, 2027), "Y", On(7, 2, 2027)}});
  }
}

// An acknowledgement holds for its own occurrence, also where no pass came between it and the
// warning of the next one.
TEST(Engine, AnAcknowledgementEndsWithItsOccurrenceThoughNoPassSawItEnd) {
  struct Case {
    Event event;
    Pass warned;
    Pass next;
  };
  const Case cases[] = {
      {OfKind(Kind::Monthly, {.DAY = 3, .W = 5}),
       {On(5, 30), "Y", On(6, 3)},
       {On(7, 1), "Y", On(7, 3)}},
      {OfKind(Kind::Annual, {.MONTH = 3, .DAY = 10, .W = 3}),
       {On(3, 8), "Y", On(3, 10)},
       {On(3, 8, 2027), "Y", On(3, 10, 2027)}},
      {OfKind(Kind::Incremental, {.ORIGINDATE = On(3, 1), .W = 3, .INCREMENT = 10}),
       {On(3, 9), "Y", On(3, 11)},
       {On(3, 19), "Y", On(3, 21)}},
  };
  for (const auto& [event, warned, next] : cases) {
    SCOPED_TRACE(event.FREQUENCY.Clipped());
    const Event acknowledged = Acknowledged(AfterPasses(event, {warned}));
    AfterPasses(acknowledged, {{warned.date, "Q", warned.date}});
    AfterPasses(acknowledged, {next});
  }
}

TEST(Engine, Incremental) {
  AfterPasses(OfKind(Kind::Incremental, {.ORIGINDATE = On(3, 1), .W = 3, .INCREMENT = 10}),
              {{On(2, 19), "", On(3, 1)},
               {On(2, 26), "Y", On(3, 1)},
               {On(3, 5), "", On(3, 1)},
               {On(3, 9), "Y", On(3, 11)},
               {On(3, 11), "Y", On(3, 11)},
               {On(3, 12), "", On(3, 11)}});
  AfterPasses(OfKind(Kind::Incremental, {.ORIGINDATE = On(3, 1)}), {{On(3, 5), "Y", On(3, 5)}});
}

TEST(Engine, NaggingLastsFourteenDaysOrUntilAcknowledged) {
  const DayNumber date = On(6, 10);
  Event event = OfKind(Kind::Annual, {.MONTH = 6, .DAY = 10, .W = 7, .NAG = "Y"});
  AfterPasses(event, {{On(1, 1), "Y", date}, {On(6, 24), "Y", date}, {On(6, 25), "", date}});

  event = Acknowledged(AfterPasses(event, {{On(6, 3), "Y", date}}));
  event = AfterPasses(event, {{date, "Q", date}, {On(6, 11), "", date}, {On(6, 12), "", date}});
  EXPECT_EQ(event.NAGDATE, date);
  EXPECT_EQ(event.NAGFLAG, 1);

  const DayNumber next = On(6, 10, 2027);
  AfterPasses(event, {{next - 8, "", next}, {next - 7, "Y", next}, {next + 30, "Y", next}});
}

TEST(Engine, AnEventOfNoKindIsLeftAlone) {
  EXPECT_FALSE(Reviewed({.FREQUENCY = "daily", .SHOW = kDue}, On(3, 1)));
}

class EventsOnFile : public testing::Test {
 protected:
  std::vector<std::string> TextsBy(runtime::KeyNumber key) {
    std::vector<std::string> texts;
    for (file.Set(key); file.Next() == Error::None;) texts.push_back(eve.EVENT.Clipped());
    return texts;
  }

  support::TemporaryFolder folder;
  Event eve;
  EventFile file{pc::Files(folder.path(), {}, {}), {.variables = {{"HOME", folder.path()}}}, eve};
};

TEST_F(EventsOnFile, APassKeepsAllFourKeysInOrder) {
  ASSERT_EQ(file.Create(), Error::None);
  ASSERT_EQ(file.AddAll({OfKind(Kind::OneTime, {.EVENT = "Far", .EVENTDATE = On(9, 1)}),
                         OfKind(Kind::Daily, {.EVENT = "Lunch", .TIME = runtime::TimeAt(12, 0)}),
                         OfKind(Kind::Daily, {.EVENT = "Wake", .TIME = runtime::TimeAt(7, 0)}),
                         OfKind(Kind::Annual, {.EVENT = "Soon", .MONTH = 3, .DAY = 2, .W = 1})}),
            Error::None);
  ASSERT_EQ(ReviewAll(file, On(3, 1)), Error::None);
  EXPECT_THAT(TextsBy(EVENT_KEY), ElementsAre("Far", "Lunch", "Soon", "Wake"));
  EXPECT_THAT(TextsBy(SHOW_KEY), ElementsAre("Far", "Wake", "Lunch", "Soon"));
  EXPECT_THAT(TextsBy(FREQ_KEY), ElementsAre("Soon", "Lunch", "Wake", "Far"));
  EXPECT_THAT(TextsBy(K_DATE), ElementsAre("Wake", "Lunch", "Soon", "Far"));
}

TEST_F(EventsOnFile, EveryFieldSurvivesTheFile) {
  const Event full{"text",      1, 2,   "kind", "one", "two", "three", 3, 4,
                   "Wednesday", 5, "Q", 6,      7,     "Y",   8,       9, 10};
  eve = full;
  ASSERT_EQ(file.Create(), Error::None);
  ASSERT_EQ(file.Add(), Error::None);
  file.Clear();
  ASSERT_EQ(file.Get(file.Pointer()), Error::None);
  EXPECT_EQ(eve, full);
}

}  // namespace
}  // namespace reminder
