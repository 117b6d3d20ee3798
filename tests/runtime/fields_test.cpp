// Fields and the accept step.
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/runtime/text.h"
#include "tests/support/test_pc.h"

namespace runtime {
namespace {

class Entry : public testing::Test {
 protected:
  /// Edits one field and stores it. '<', '>', '^', '$', '#' and '@' stand for Left, Right, Home,
  /// End, Del and Ins.
  void Edit(const Field& field, std::string_view keys) {
    // In the same order as the characters searched below, since the place found there is the index
    // here.
    constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Home, Key::End, Key::Del, Key::Ins};
    for (const char key : keys) {
      const std::size_t special = std::string_view("<>^$#@").find(key);
      pc.Press(special == std::string_view::npos ? host::Typed(key) : *Encode(kKeys[special]));
    }
    // The keys are already waiting, so Accept runs through without a pause. The variable gets its
    // new value from Store, after the field has been accepted.
    Window window(runtime, {.at = Position{}, .fields = {field}});
    window.fields().Accept();
    window.fields().Store();
  }

  support::TestPc pc;
  // Made from the machine of pc, which therefore has to be declared first.
  Runtime runtime{pc.machine()};
};

TEST_F(Entry, ATextIsEditedAsPeopleExpect) {
  // Typing at once replaces the text, while moving first keeps it and inserts. Ins switches to
  // typing over, hence xyc. In the last case d and e fill the five places, f and g are dropped,
  // and Backspace takes the e.
  const std::pair<const char*, const char*> cases[] = {
      {"x\r", "x"},       {"^x\r", "xabc"}, {"$x\r", "abcx"},  {">#\r", "ac"},
      {"$\b<x\r", "axb"}, {"@xy\r", "xyc"}, {"$^\b\r", "abc"}, {"$defg\b\r", "abcd"},
  };
  for (const auto& [keys, expected] : cases) {
    Text<5> text = "abc";
    Edit({.picture = Characters(5), .variable = text.chars()}, keys);
    EXPECT_EQ(text.Clipped(), expected) << keys;
  }
}

TEST_F(Entry, TypingFirstReplacesADateTimeOrNumber) {
  struct Case {
    Picture picture;
    int before;
    const char* keys;
    int after;
  };
  // Shown as 12/25/01, which would read as 2001. An entry that only moves the cursor must
  // therefore leave the value alone, while changing the day to 31 reads the whole text anew and
  // gives 2001.
  const DayNumber old_date = DATE(12, 25, 1901);
  for (const Case& each : {
           Case{Digits(2), 45, "7\r", 7},
           Case{Digits(2), 45, ">7\r", 47},
           Case{kDate, old_date, "1/5/27\r", DATE(1, 5, 2027)},
           Case{kDate, old_date, "010527\r", DATE(1, 5, 2027)},
           Case{kDate, old_date, ">>31\r", DATE(12, 31, 2001)},
           Case{kDate, old_date, "$<\r", old_date},
           Case{kDate, old_date, "########\r", 0},
           Case{kTime, TimeAt(23, 59), "930\r", TimeAt(9, 30)},
           Case{kTime, TimeAt(23, 59), "1405\r", TimeAt(14, 5)},
           Case{kTime, TimeAt(23, 59), "1:05\r", TimeAt(1, 5)},
       }) {
    int value = each.before;
    Edit({.picture = each.picture, .variable = &value}, each.keys);
    EXPECT_EQ(value, each.after) << each.keys;
  }
  EXPECT_TRUE(pc.tones.empty());
}

TEST_F(Entry, AnImpossibleValueBeepsAndKeepsTheField) {
  int time = 0;
  // The refused 25:00 beeps and stays in the field. Home and 23 then type over the hour, leaving
  // 23:00.
  Edit({.picture = kTime, .variable = &time}, "25:00\r^23\r");
  EXPECT_EQ(time, TimeAt(23, 0));
  EXPECT_EQ(pc.tones.size(), 1U);
}

TEST_F(Entry, AnOptionTakesTheTextOfItsChosenItem) {
  // The letter of an item chooses it in either case. Blank and the arrows step through the items
  // and go round at the ends, so two blanks are back at N and Left from N gives Y. The x fits no
  // item and changes nothing.
  for (const auto& [keys, expected] :
       {std::pair{"\r", "N"}, {"y\r", "Y"}, {">\r", "Y"}, {"  \r", "N"}, {"<x\r", "Y"}}) {
    Text<1> nag;
    Edit({.kind = Field::Kind::Option,
          .picture = Characters(1),
          .variable = nag.chars(),
          .items = {{{1, 3}, "N"}, {{1, 5}, "Y"}}},
         keys);
    EXPECT_EQ(nag.Clipped(), expected) << keys;
  }
}

}  // namespace
}  // namespace runtime
