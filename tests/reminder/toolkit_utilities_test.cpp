// The toolkit's library: routines that are there for any program, whether this one needs them.
#include "reminder/toolkit/keystrokes.h"
#include "reminder/toolkit/mouse.h"
#include "reminder/toolkit/pick_list.h"
#include "reminder/toolkit/screen_words.h"
#include "reminder/toolkit/utilities.h"
#include "tests/reminder/program_fixture.h"

namespace reminder {
namespace {

using namespace runtime::literals;
using runtime::Error;
using toolkit::Backward;
using toolkit::Queued;

// Kit() makes the program on its first call and hands out the same one afterwards, so several
// calls within a test share its state. Tests of routines that wait for keys run them inside Open
// instead.
class Utilities : public ProgramTest {
 protected:
  /// For routines that do not wait.
  App& Kit() { return app ? *app : app.emplace(pc.machine()); }

  // The fields have neither picture nor variable. They are there so that a routine has field
  // numbers to select.
  static runtime::WindowLayout ThreeFields() {
    return {.at = pc::Position{}, .fields = std::vector<runtime::Field>(3)};
  }
};

TEST_F(Utilities, AskOkIsYesOnlyWhenYesWasGiven) {
  std::vector<bool> answers;
  // The loop has no end of its own: the program stands waiting in a question while the test looks
  // at the screen and presses keys, and each answer brings up the next question.
  Open([&](App& app) {
    while (true) answers.push_back(ASK_OK(app, "Really  ", "Title"));
  });
  EXPECT_THAT(pc.Row(14), HasSubstr(" Really? "));
  EXPECT_THAT(pc.Row(16), HasSubstr("YES/NO"));
  Press(Key::F1);
  EXPECT_THAT(pc.Row(3), HasSubstr("Yes or no"));
  // The first answer recorded is a yes, so neither Escape counts as a no.
  Type("\x1b\x1b\rn\r");
  Press({Key::F7, Key::F2});
  EXPECT_THAT(answers, ElementsAre(true, false, false, true));
}

TEST_F(Utilities, CheckBoxesToggleAndSelFollowsTheDirection) {
  App& kit = Kit();
  const runtime::Window window(kit, ThreeFields());
  runtime::Text<3> text;
  int number = 0;
  CHECKB(kit, text.chars());
  EXPECT_TRUE(text.IsBlank());
  kit.zuv.returnfield = 2;
  CHECKB(kit, text.chars(), "on");
  EXPECT_EQ(text.Clipped(), "on");
  EXPECT_EQ(kit.fields().selected(), 2);
  // The second call with the same mark takes it away again, hence 1 and then 0.
  for (const int expected : {1, 0}) {
    CHECKB(kit, &number, "1", 3);
    EXPECT_EQ(number, expected);
  }

  // Going backward, the second of the two fields is taken. The call for EditLines does not match
  // the direction Yes, and so selects neither 1 nor 3.
  kit.zuv.backward = Backward::Yes;
  SEL(kit, 1, 2);
  EXPECT_EQ(kit.fields().selected(), 2);
  SEL(kit, 1, 3, Backward::EditLines);
  EXPECT_EQ(kit.fields().selected(), 2);
}

TEST_F(Utilities, AStampHoldsTheTimeAsItsFraction) {
  // The test's clock stands at noon, half a day. The tolerance is a millionth of a day, about 0.09
  // seconds.
  EXPECT_NEAR(STARDATE(Kit()), Today() + 0.5, 1e-6);
  // Six hours are 21600 of the 86400 seconds of a day, which is 0.25.
  EXPECT_DOUBLE_EQ(STARDATE(Kit(), 100, 0, 6 * 3600), 100.25);
  EXPECT_DOUBLE_EQ(STARTIME(Kit(), 100.25), runtime::TimeAt(6, 0));
}

TEST_F(Utilities, SysincNumbersARecordAndLeavesNoOtherBehind) {
  Given({EventOf(Kind::OneTime, "a", 70), EventOf(Kind::OneTime, "b", 50)});
  App& kit = Kit();
  ASSERT_EQ(kit.events.Open(), Error::None);
  kit.eve = EventOf(Kind::OneTime, "new", 99);
  // The number is one above the highest date on file, 70 + 1. The 99 in the record buffer has no
  // part in it, the buffer's text survives the search, and no record is added.
  toolkit::SYSINC(kit.events, K_DATE, kit.eve.EVENTDATE);
  EXPECT_EQ(kit.eve.EVENT.Clipped(), "new");
  EXPECT_EQ(kit.eve.EVENTDATE, 71);
  EXPECT_EQ(kit.events.Records(), 2);

  ASSERT_EQ(kit.events.Get(1), Error::None);
  // Record 1, dated 70, is now the current one and is left out of the count, so the highest of the
  // others decides: 50 + 1. The file still stands at that record afterwards.
  toolkit::SYSINC(kit.events, K_DATE, kit.eve.EVENTDATE);
  EXPECT_EQ(kit.eve.EVENTDATE, 51);
  EXPECT_EQ(kit.events.Pointer(), 1);
}

TEST_F(Utilities, AisetNeverLosesTheCurrentLinesToAnOlderBackup) {
  const pc::Files& files = pc.machine().files;
  // An older backup is in place to show that it gives way to the lines that are current before the
  // change.
  files.Replace("set.bak", "older\r\n");
  files.Replace("set.zuv", "kept\r\nl_abc old\r\n");
  // The label is found whatever its case, and blanks after the name and the value are dropped. A
  // label that is not there yet, such as XY below, is added at the end.
  toolkit::AISET(files, "set  ", "ABC", "7  ");
  EXPECT_EQ(files.ReadText("set.bak", support::kAnySize), "kept\r\nl_abc old\r\n");
  toolkit::AISET(files, "set", "XY", "12");
  EXPECT_EQ(files.ReadText("set.zuv", support::kAnySize),
            "kept\r\nL_ABC         equate( '7' )\r\nL_XY          equate( '12' )\r\n");
}

TEST_F(Utilities, AisetFollowsALinkedSettingsFileButNoLinkAtItsBackup) {
  namespace fs = std::filesystem;
  const pc::Files& files = pc.machine().files;
  const support::TemporaryFolder elsewhere;
  elsewhere.Write("settings", "l_abc old\r\n");
  elsewhere.Write(".profile", "theirs");
  // The two links are treated differently: the settings are changed in the file that the link
  // leads to, while the backup takes the place of its link and leaves that link's target as it
  // was.
  fs::create_symlink(elsewhere / "settings", files.PathOf("set.zuv"));
  fs::create_symlink(elsewhere / ".profile", files.PathOf("set.bak"));
  toolkit::AISET(files, "set", "ABC", "7");
  EXPECT_EQ(elsewhere.Read("settings"), "L_ABC         equate( '7' )\r\n");
  EXPECT_EQ(elsewhere.Read(".profile"), "theirs");
  EXPECT_EQ(files.ReadText("set.bak", support::kAnySize), "l_abc old\r\n");
}

TEST_F(Utilities, TextsAreQueuedInOrderAndKeysPressedOrQueued) {
  App& kit = Kit();
  STUFFSTR(kit, "lost");
  // Alone throws out what was queued before, and First puts its text ahead of the C. The -5 shows
  // up as a -8005 after each of its characters.
  STUFFSTR(kit, "C  ", Queued::Alone);
  STUFFSTR(kit, "AB", Queued::First, -5);
  PRESS(kit, Key::Left);
  EXPECT_THAT(kit.zuv.stuffqueue, ElementsAre('A', -8005, 'B', -8005, 'C', Code(Key::Left)));
  // The next key that the keyboard gives is the pressed one, not the w of the text put there just
  // before.
  for (const Key key : {Key::Esc, AltKey('A'), Key::F10, runtime::CharacterKey('A')}) {
    PUTKBD(kit, "waiting");
    PRESS(kit, key);
    EXPECT_EQ(runtime::Decode(kit.machine.keyboard.Take().value()), key);
  }
}

TEST_F(Utilities, EitherShiftKeyDoesForBoth) {
  using namespace host;
  EXPECT_FALSE(FFSHIFTSTATE(Kit(), 0));
  pc.shift_flags = kLeftShift | kCtrlHeld;
  // The left key alone answers for both Shift flags. Of the others, all that are asked for must be
  // held: Ctrl without Alt is not enough.
  EXPECT_TRUE(FFSHIFTSTATE(Kit(), kLeftShift | kRightShift | kCtrlHeld));
  EXPECT_FALSE(FFSHIFTSTATE(Kit(), kRightShift));
  EXPECT_FALSE(FFSHIFTSTATE(Kit(), kCtrlHeld | kAltHeld));
}

TEST_F(Utilities, APressOnAFunctionKeysLabelPressesIt) {
  Open([](App& app) {
    app.screen.Show({10, 10}, "│F4│"_cp);
    AskWithPointer(app);
    // Reads the label under the pointer and passes its key on, so the Ask that follows returns F4
    // with no key pressed by the test.
    F_KEY_TEST(app);
    EXPECT_EQ(app.Ask(), Key::F4);
  });
  Click("F4");
  EXPECT_TRUE(Ended());
}

TEST_F(Utilities, GetoptCollectsTheWordsBetweenMarks) {
  App& kit = Kit();
  toolkit::OptionTable table;
  kit.screen.Show({5, 10}, "■Save as■Quit│"_cp);
  // The positions run from right to left: column 20 lies in Quit, column 13 in Save as, and column
  // 1 in no word. The table keeps the words in the order of these calls, and the last call adds
  // none.
  for (const auto& [column, pointed_row] : {std::pair{20, 3}, {13, 2}, {1, 1}}) {
    kit.screen.SetOutputPosition({5, column});
    GETOPT(kit, table, pointed_row);
    EXPECT_EQ(runtime::Decode(kit.machine.keyboard.Take().value()),
              pointed_row == 1 ? AltKey('-') : Key::ShiftTab);
  }
  ASSERT_EQ(table.words.size(), 2U);
  EXPECT_EQ(table.words[0].text, "Quit");
  EXPECT_EQ(table.words[1].text, "Save as");
  // The mark is at column 10, so its word starts at 11.
  EXPECT_EQ(table.words[1].area.column, 11);
  EXPECT_EQ(kit.screen.CharacterAt({5, 10}), "·"_cp[0]);
}

TEST_F(Utilities, ANumberedListOpensOnlyForANumberThatIsNoItem) {
  std::vector<int> positions{2, 7, 7};
  Open([&](App& app) {
    const runtime::Window window(app, ThreeFields());
    for (int& position : positions) POPLISTN(app, {"Red|Green|Blue", "Colour"}, position);
  });
  // Two keys do for three calls. Position 2 is an item already and opens nothing; the first 7
  // opens the list, where r alone picks Red, item 1; Escape leaves the second 7 as it was.
  Type("r\x1b");
  EXPECT_TRUE(Ended());
  EXPECT_THAT(positions, ElementsAre(2, 1, 7));
}

}  // namespace
}  // namespace reminder
