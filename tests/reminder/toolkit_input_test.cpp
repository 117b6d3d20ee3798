// The idle procedure, the mouse's labels and bars, the memory form, and each adapter's look.
#include "platform/host/code_page.h"
#include "reminder/toolkit/after_input.h"
#include "reminder/toolkit/button_bar.h"
#include "reminder/toolkit/form.h"
#include "reminder/toolkit/message.h"
#include "reminder/toolkit/mouse.h"
#include "reminder/toolkit/scroll_bar.h"
#include "tests/reminder/program_fixture.h"

namespace reminder {
namespace {

using namespace std::chrono_literals;
using toolkit::Action;

// Drives the toolkit's input and drawing parts through small screens made for the purpose.
// OpenKeyLog runs an endless loop in which a key or click passes through the scroll bar and then
// the button bar, and what they leave in key_code is added to keys. The tests then compare keys
// with the input they sent, so a click that no bar claims shows up as kMouseClick. Time passes
// only as a test asks for it through pc.
class Toolkit : public ProgramTest {
 protected:
  /// A screen with a button bar and a scroll bar that notes the keys it gets.
  void OpenKeyLog(const std::function<void(App&)>& first = [](App&) {}) {
    // The program goes on after OpenKeyLog returns, so first is captured by copy; a reference to
    // the default argument would dangle.
    Open([this, first](App& app) {
      const toolkit::ButtonBar bar(app, {"Add", "Edit", "Del", "~Refresh"}, {"Done", "Help"});
      app.screen.Show({10, 10}, "Del");
      first(app);
      while (true) {
        AskWithPointer(app);
        POLLBAR(app, {2, 80}, 10, pc::Button::Left);
        GETICONS(app);
        keys.push_back(app.key_code);
        CLEARBTNPRS(app);
      }
    });
  }

  std::vector<Key> keys;
};

TEST_F(Toolkit, OnlyAButtonsHotLetterActsAsAKey) {
  OpenKeyLog();
  // Only "~Refresh" marks a hot letter, so it alone gives a key, Alt-R. The other legends, and the
  // plain "Del" at row 10, give ordinary clicks.
  for (const char* legend : {"Add", "Edit", "Del", "efresh", "Done", "Help"}) Click(legend);
  pc.ClickCell(10, 10);
  const Key click = toolkit::kMouseClick;
  // The row is turned into code page bytes so that one byte is one column: the 14 bytes from
  // offset 66 end at column 80. The right-hand buttons are laid out from the edge inwards, so
  // Done, listed first, is outermost.
  EXPECT_THAT(keys, ElementsAre(click, click, click, AltKey('R'), click, click, click));
  // The literal is split because D is a hex digit and would otherwise be read as part of the
  // escape before it.
  EXPECT_THAT(host::FromUtf8(pc.Row(22)).substr(66),
              "\xB5Help\xC6\xDB\xB5"
              "Done\xC6\xDB");
}

TEST_F(Toolkit, AMessageBoxShowsItsWholeTextAndHelpLinesOfItsOwn) {
  Open([](App& app) {
    app.screen.Show({23, 1}, "The screen's own help");
    MESSAGE(app, "The report is incomplete: DATA FILE IS DAMAGED OR OF ANOTHER KIND");
    // This wait keeps the program running after the box is closed, so that the restored help line
    // can be read.
    app.Ask();
  });
  EXPECT_THAT(pc.Row(13),
              HasSubstr("The report is incomplete: DATA FILE IS DAMAGED OR OF ANOTHER "));
  EXPECT_THAT(pc.Row(14), HasSubstr(" KIND "));
  EXPECT_THAT(pc.Row(23), HasSubstr("The box says what could not be done."));
  Press(Key::Enter);
  EXPECT_THAT(pc.Row(23), HasSubstr("The screen's own help"));
  EXPECT_FALSE(Ended());
}

TEST_F(Toolkit, TheScrollBarsRowsGiveTheirKeys) {
  OpenKeyLog();
  // Ten rows from row 2 end at row 11. The end rows step by a line, those between them page, and
  // row 6 gives no key of its own.
  for (const int row : {2, 3, 5, 6, 7, 10, 11}) pc.ClickCell(row, 80);
  EXPECT_THAT(keys, ElementsAre(Key::Up, Key::PgUp, Key::PgUp, toolkit::kMouseClick, Key::PgDn,
                                Key::PgDn, Key::Down));
}

TEST_F(Toolkit, QueuedKeysKeepTheirPausesAndLoseNothingTypedAhead) {
  OpenKeyLog([](App& app) {
    PUTKBD(app, "\t");
    STUFF(app, -8010);
    STUFF(app, Key::Down);
    // Up is put at the head of the queue, so it overtakes the two entries before it but not the
    // Tab from PUTKBD. Down stays behind the other entry and arrives only in the second wait.
    STUFF(app, Key::Up, toolkit::Queued::First);
  });
  pc.Pass(500ms);
  EXPECT_THAT(keys, ElementsAre(Key::Tab, Key::Up));
  EXPECT_THAT(pc.tones, ElementsAre(support::Tone{500, 50}));
  pc.Pass(700ms);
  EXPECT_THAT(keys, ElementsAre(Key::Tab, Key::Up, Key::Down));
}

TEST_F(Toolkit, TheBlankerComesAfterAMinuteAndUsesUpWhatEndsIt) {
  // Starting 80 seconds before midnight makes the idle time run across it: Home comes at 50
  // seconds, and the next 50 end 20 seconds into the new day.
  pc.SetWallClock(std::chrono::local_days{std::chrono::July / 16 / 2026} - 80s);
  OpenKeyLog();
  pc.Pass(50s);
  Press(Key::Home);
  pc.Pass(50s);
  EXPECT_THAT(Screen(), HasSubstr("Done"));
  // Now 80 seconds have passed since Home, so the screen is blanked. The "x" and the later right
  // click only bring it back and are not logged.
  pc.Pass(30s);
  EXPECT_THAT(Screen(), AllOf(Not(HasSubstr("Done")), HasSubstr("▓▓")));
  Type("x");
  EXPECT_THAT(Screen(), AllOf(HasSubstr("Done"), Not(HasSubstr("▓▓"))));
  pc.Pass(61s);
  pc.ClickCell(2, 1, pc::Button::Right);
  EXPECT_THAT(Screen(), HasSubstr("Done"));
  EXPECT_THAT(keys, ElementsAre(Key::Home));
}

TEST_F(Toolkit, AMemoryFormKeepsItsValuesHoweverItEnds) {
  struct Case {
    std::vector<Key> ending;
    Action action;
  };
  // Going forward past the last field, or F2, completes the form and clears the action. Backing
  // out of the first field, by Up or by Esc, leaves it at Change. The 12 is kept either way.
  for (const Case& each :
       {Case{{Key::Enter, Key::Enter}, Action::None}, Case{{Key::F2}, Action::None},
        Case{{Key::Up}, Action::Change}, Case{{Key::Enter, Key::Esc, Key::Esc}, Action::Change}}) {
    int low = 0;
    int high = 0;
    // low and high are captured by reference and live for one round only, so the program must be
    // over before the round ends.
    Open([&](App& app) {
      app.zuv.action = Action::Change;
      MemForm(app,
              {.name = "range",
               .fields = {{{.at = {5, 5}, .picture = runtime::Digits(2), .variable = &low}},
                          {{.at = {6, 5}, .picture = runtime::Digits(2), .variable = &high}}}});
    });
    Type("12");
    for (const Key key : each.ending) Press(key);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(low, 12);
    EXPECT_EQ(app->zuv.action, each.action);
    pc.Stop();
  }
}

TEST_F(Toolkit, EachAdapterHasItsOwnLook) {
  struct Case {
    const char* adapter;
    const char* novga;
    bool small_capitals;
    std::uint8_t left_cap;
    pc::Colour status_line;
    bool own_palette;
  };
  using enum pc::Colour;
  // With NOVGA set, the vga adapter keeps its small capitals but loses the button caps, the brown
  // status line and the palette of its own.
  for (const Case& each :
       {Case{"vga", "", true, 0xB5, Brown, true}, Case{"vga", "1", true, 0xDD, LightGrey, false},
        Case{"ega", "", true, 0xB5, LightGrey, false},
        Case{"cga", "", false, 0xDD, LightGrey, false},
        Case{"mono", "", false, 0xDD, LightGrey, false}}) {
    SCOPED_TRACE(std::string(each.adapter) + each.novga);
    pc.environment.variables["PC_ADAPTER"] = each.adapter;
    pc.environment.variables["NOVGA"] = each.novga;
    OpenKeyLog();
    const auto& frame = std::get<host::TextFrame>(pc.frame());
    EXPECT_EQ(frame.font.glyphs['e'][5] == 0xFE, each.small_capitals);
    EXPECT_EQ(pc.CellAt(22, 2).character, each.left_cap);
    EXPECT_EQ(pc.CellAt(1, 1).Foreground(), pc::Number(each.status_line));
    EXPECT_EQ(frame.palette != pc::ColourRegisters().Shown(), each.own_palette);
  }
}

}  // namespace
}  // namespace reminder
