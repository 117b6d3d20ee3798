// Query by example: the operators, the query form and the range form.
#include "reminder/search_forms.h"
#include "tests/reminder/program_fixture.h"

namespace reminder {
namespace {

using toolkit::Operator;
using toolkit::QueryMode;
using toolkit::Value;
using enum toolkit::Operator;

// Equality and Contains ignore case, but order goes by character codes: "a" comes after "Z", and
// "10" before "9". A number that is zero counts as empty, though "0 to 60" does not. Blanks before
// the entry are dropped, and an entry of nothing but blanks is contained in no text. A range
// without an end passes nothing, even a field that lies after its start.
TEST(Conditions, TextsCompareAsTheirOperatorSays) {
  const struct {
    const char* field;
    Operator op;
    const char* entry;
    bool passes;
  } kCases[] = {{"Dentist", Anything, "x", true},
                {"Dentist", Exact, "DENTIST", true},
                {"Dentist at 9", Exact, "Dentist", false},
                {"Dentist", Other, "dentist", false},
                {"", Empty, "", true},
                {"0.0", Empty, "", true},
                {"0 to 60", Empty, "", false},
                {"Dentist", NotEmpty, "", true},
                {"The Dentist", Contains, "  dent", true},
                {"The Dentist", ContainsInCase, "dent", false},
                {"The Dentist", ContainsInCase, "Dent", true},
                {"The Dentist", Contains, " ", false},
                {"a", Greater, "Z", true},
                {"10", Greater, "9", false},
                {"ab", AtLeast, "ab", true},
                {"ab", Less, "ab", false},
                {"ab", AtMost, "abc", true},
                {"a", Range, "Z", false}};
  for (const auto& [field, op, entry, passes] : kCases) {
    runtime::Text<20> text = field;
    EXPECT_EQ(toolkit::QBETEST(text.chars(), {op, {.text = entry}}), passes)
        << field << ' ' << static_cast<char>(op) << ' ' << entry;
  }
}

TEST(Conditions, NumbersCompareAsNumbersAndContainAsDigits) {
  // Gives back the numbers that meet the condition, so one expectation shows both what passes and
  // what does not.
  const auto passing = [](const toolkit::Condition& condition) {
    std::vector<int> numbers{0, 4, 5, 10, 20, 21};
    std::erase_if(numbers, [&](int number) { return !QBETEST(&number, condition); });
    return numbers;
  };
  // Both ends belong to the range. Contains looks at the digits instead: 1 is found in 10 and 21,
  // though neither equals it.
  EXPECT_THAT(passing({Range, {5, "5"}, Value{20, "20"}}), ElementsAre(5, 10, 20));
  EXPECT_THAT(passing({Range, {5, "5"}, Value{}}), IsEmpty());
  EXPECT_THAT(passing({Greater, {5, "5"}}), ElementsAre(10, 20, 21));
  EXPECT_THAT(passing({Contains, {1, "1"}}), ElementsAre(10, 21));
  EXPECT_THAT(passing({Empty}), ElementsAre(0));
}

class QueryForm : public ProgramTest {
 protected:
  void OpenQuery(QueryMode mode = QueryMode::Stored, const Event& record = {}) {
    // The mode and the record are copied into the lambda. The form leaves its conditions in the
    // program's state, which Meets uses after the program has ended.
    Open([this, mode, record](App& app) {
      app.eve = record;
      completed = QBE_FORM(app, mode);
    });
  }

  bool Meets(const Event& event) {
    app->eve = event;
    return MeetsQuery(*app);
  }

  // Empty until the form has returned, then whether it was completed or given up.
  std::optional<bool> completed;
};

TEST_F(QueryForm, AnEventMustMeetEveryConditionAndALongTextIsKeptWhole) {
  const std::string text = "Take the winter tyres to the garage in the village";
  OpenQuery();
  Type(text + "\r");
  EXPECT_THAT(Screen(), HasSubstr("QBE String Selection"));
  // Enter opened the list of operators and this letter picks the exact match. The text has 50
  // characters and must stay whole behind the sign.
  Type("x");
  EXPECT_THAT(pc.Row(7), HasSubstr("=" + text));
  Press(Key::Down);
  Type("071526\r");
  EXPECT_THAT(Screen(), HasSubstr("using \"07/15/26\""));
  Type("l");
  Press(Key::F2);

  EXPECT_EQ(completed, true);
  EXPECT_TRUE(Meets(EventOf(Kind::OneTime, text, Today() + 1)));
  EXPECT_FALSE(Meets(EventOf(Kind::OneTime, text, Today())));
  // The first 30 characters alone must fail. A condition that had been cut to that length would
  // let them pass.
  EXPECT_FALSE(Meets(EventOf(Kind::OneTime, text.substr(0, 30), Today() + 1)));
}

TEST_F(QueryForm, ARangeOfDatesTakesItsEndWithTheDayFirst) {
  OpenQuery();
  pc.ClickCell(8, 55);
  Type("071526\rr");
  EXPECT_THAT(pc.Row(14), HasSubstr("FROM: 15/07/26"));
  // The end is typed with the day first: 2 August, 18 days after 15 July. Read with the month
  // first it would be 8 February, before the start, and no day would pass.
  Type("020826\r");
  Press(Key::PgDn);
  for (const auto& [days, passes] : {std::pair{-1, false}, {0, true}, {18, true}, {19, false}}) {
    EXPECT_EQ(Meets(EventOf(Kind::OneTime, "x", Today() + days)), passes) << days;
  }
}

TEST_F(QueryForm, ARecordGivesValuesThatMatchAnythingUntilAnOperatorIsChosen) {
  OpenQuery(QueryMode::Record, {.EVENT = "Dentist", .TIME = runtime::TimeAt(9, 30)});
  EXPECT_THAT(pc.Row(7), HasSubstr("*Dentist"));
  // Two Downs lead to the time, the one field that gets an operator. It lets 9:00 pass and not
  // 10:00, while "Baker" passes because the text still matches anything. Three Ups go past the
  // first field, which completes the form.
  Press({Key::Down, Key::Down, Key::Enter});
  Type("e");
  Press({Key::Up, Key::Up, Key::Up});
  EXPECT_EQ(completed, true);
  EXPECT_TRUE(Meets({.EVENT = "Baker", .TIME = runtime::TimeAt(9, 0)}));
  EXPECT_FALSE(Meets({.EVENT = "Dentist", .TIME = runtime::TimeAt(10, 0)}));
}

TEST_F(QueryForm, EscGivesUpTheListThenTheTypingThenTheForm) {
  OpenQuery();
  // Esc closes the list before an operator is chosen, so there is no condition yet, but the typed
  // text stays.
  Type("abc\r\x1b");
  EXPECT_THAT(app->zuv.qbetable, IsEmpty());
  // The operator c takes effect at once, and Esc undoes just the xyz typed after it. That
  // condition outlives the form: at the end "xyz" fails because it does not contain "abc".
  Type("\rcxyz\x1b");
  EXPECT_THAT(pc.Row(7), HasSubstr("cabc "));
  Press(Key::CtrlEsc);
  EXPECT_FALSE(Ended());
  Press(Key::Esc);
  EXPECT_EQ(completed, false);
  EXPECT_FALSE(Meets({.EVENT = "xyz"}));
}

TEST_F(QueryForm, TheRangeFormKeepsWhatWasEnteredBeforeItWasLeft) {
  Open(RANGEFRM);
  Type("071526\r0801");
  // Esc gives up the half-typed end and F7 the form. The first date was entered and stays, and the
  // second is still zero.
  Press({Key::Esc, Key::F7});
  EXPECT_TRUE(Ended());
  EXPECT_EQ(app->mem.lowdate, Today());
  EXPECT_EQ(app->mem.highdate, 0);
}

}  // namespace
}  // namespace reminder
