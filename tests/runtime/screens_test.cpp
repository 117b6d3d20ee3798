// Key codes, windows, the key wait with its help window and idle procedure, and the program's end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "tests/support/test_pc.h"

namespace runtime {
namespace {

using namespace std::chrono_literals;
using host::Modifier;
using host::Scan;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Drives a Runtime on a test machine with scripted keys, clicks and time, and checks key codes,
// window places, help, idle calls and the order of exit procedures. Input is queued first, and Ask
// then works through it until a key is left for the caller. What was drawn is read back from the
// test machine, after a Refresh or from its on_show hook.
class Screens : public testing::Test {
 protected:
  support::TestPc pc;
  Runtime runtime{pc.machine()};
};

TEST(KeyCodes, AreTheNumbersThatTheScreensKnow) {
  // The typed plus and the gray one have different codes, 43 and 267, while Shift leaves the space
  // at 32.
  const std::pair<host::Keystroke, int> cases[] = {
      {host::Typed('a'), 97},
      {host::Typed('+'), 43},
      {host::Pressed(Scan::GrayPlus), 267},
      {host::Pressed(Scan::Del), 272},
      {host::Pressed(Scan::Up, Modifier::Shift), 262},
      {host::Pressed(Scan::Space, Modifier::Shift), 32},
      {host::Pressed(Scan::Enter, Modifier::Shift), 274},
      {host::Pressed(Scan::Esc, Modifier::Ctrl), 279},
      {host::Pressed(Scan::Enter, Modifier::Ctrl), 280},
      {host::Pressed(Scan::PgDn, Modifier::Ctrl), 288},
      {host::Pressed(Scan::Space, Modifier::Ctrl), 290},
      {host::Ctrl('q'), 593},
      {host::Alt('q'), 1105},
      {{0, Scan{0x03}}, 562},
      {{0, Scan{0x83}}, 1085},
      {host::Pressed(Scan::F12), 2060},
      {host::Pressed(Scan::F1, Modifier::Alt), 3073},
      {host::Pressed(Scan::F1, Modifier::Shift), 3585},
  };
  for (const auto& [keystroke, code] : cases) EXPECT_EQ(Code(Decode(keystroke)), code);
}

TEST_F(Screens, AWindowWithoutAPlaceOpensBesideTheLastOutput) {
  struct Case {
    Position output;
    int width, rows, columns;
    Position expected;
  };
  // A window goes below and to the right of the output if it fits on 25 rows by 80 columns. From
  // row 15, column 41 and 8 characters, 10 by 32 reaches exactly row 25 and column 80. One step
  // further it goes above, in rows 6 to 15, with its right edge at column 42. The 20 by 60 window
  // fits on neither side and is centred at row 3, column 11.
  for (const Case& each :
       {Case{{21, 1}, 0, 1, 80, {22, 1}}, Case{{15, 41}, 8, 10, 32, {16, 49}},
        Case{{16, 42}, 8, 10, 32, {6, 11}}, Case{{12, 30}, 8, 20, 60, {3, 11}}}) {
    runtime.screen.Show(each.output, std::string(each.width, 'x'));
    const Window window(runtime, {.rows = each.rows, .columns = each.columns});
    EXPECT_EQ(window.origin(), each.expected);
  }
}

TEST_F(Screens, AWindowGivesBackWhatItCovered) {
  constexpr Colours kUnder{Colour::Yellow, Colour::Red};
  constexpr Colours kOver{Colour::White, Colour::Blue};
  runtime.screen.Show({5, 5}, "under", kUnder);
  {
    const Window window(runtime, {.at = Position{5, 6},
                                  .rows = 1,
                                  .columns = 3,
                                  .colours = kOver,
                                  .labels = {{{1, 2}, "X"}}});
    runtime.Refresh();
    // The window covers columns 6 to 8, and its label at column 2 falls on screen column 7.
    EXPECT_EQ(pc.Row(5), "    u X r");
    EXPECT_EQ(runtime.screen.ColoursAt({5, 7}), kOver);
  }
  // The window's end has put text and colours back; the refresh brings them to the display that
  // Row reads.
  runtime.Refresh();
  EXPECT_EQ(pc.Row(5), "    under");
  EXPECT_EQ(runtime.screen.ColoursAt({5, 7}), kUnder);
}

TEST_F(Screens, F1ShowsTheTopicInForceAndOtherwiseReachesTheScreen) {
  std::string text = "[A] First\nabout A\n[B] Second\n";
  for (int line = 1; line <= 20; ++line) text += "line " + std::to_string(line) + "\n";
  pc.folder.Write("T.HLP", text);
  runtime.help_file = "T.HLP";
  std::vector<std::string> shown;
  pc.on_show = [&] { shown.push_back(pc.Text()); };

  pc.Press(Scan::F1);
  // No topic is set yet, so F1 comes back as an ordinary key.
  EXPECT_EQ(runtime.Ask(), Key::F1);

  runtime.help_topic = "A";
  // The window's topic B takes precedence over the runtime's A while the window exists.
  const Window window(runtime, {.help_topic = "B"});
  for (const Scan key : {Scan::F1, Scan::PgDn, Scan::Esc, Scan::Home}) pc.Press(key);
  EXPECT_EQ(runtime.Ask(), Key::Home);
  // In order: the screen before help, its first page, the page after PgDn, and the screen after
  // Esc. Help keeps those keys to itself, and only Home reaches the caller.
  EXPECT_THAT(shown, ElementsAre(Not(HasSubstr("line")),
                                 AllOf(HasSubstr("Second"), Not(HasSubstr("line 17"))),
                                 HasSubstr("line 20"), Not(HasSubstr("line"))));
}

TEST_F(Screens, TheIdleProcedureNeitherSpinsNorKeepsAClickWaiting) {
  std::vector<pc::Duration> calls;
  const pc::Instant start = pc.Now();
  runtime.procedures.Define("IDLE", [&] { calls.push_back(pc.Now() - start); });

  runtime.SetIdle("IDLE", 500ms);
  pc.Pass(600ms);
  pc.Send(host::MouseEvent{host::MouseEvent::Kind::Press});
  pc.Type("x");
  runtime.Ask();
  // The procedure runs at once and again after 500 ms. The click at 600 ms brings the next call
  // forward from 1000 ms.
  EXPECT_THAT(calls, ElementsAre(0ms, 500ms, 600ms));

  runtime.SetIdle("IDLE", 0ms);
  pc.Pass(1s);
  pc.Type("x");
  runtime.Ask();
  // The three earlier calls are included, so an interval of zero may give at most 16 calls in a
  // whole second.
  EXPECT_LT(calls.size(), 20U);
}

TEST_F(Screens, TheIdleProcedureMayNotWait) {
  runtime.procedures.Define("IDLE", [&] { runtime.Ask(); });
  runtime.SetIdle("IDLE", 0ms);
  // The inner Ask throws, and the exception passes through the idle call to the outer one.
  EXPECT_THROW(runtime.Ask(), std::logic_error);
}

TEST(Procedures, ARestartKeepsTheExitProcedureAndExitProceduresChain) {
  Procedures procedures;
  std::string ran;
  procedures.Define("ROOT", [&] {
    procedures.exit_procedure = "BREAK";
    throw Restart{"END"};
  });
  procedures.Define("BREAK", [&] {
    ran += "break ";
    procedures.exit_procedure = "END";
  });
  procedures.Define("END", [&] { ran += "end "; });
  procedures.Run("ROOT");
  // The restart runs END first, with BREAK still set as the exit procedure. BREAK then runs and
  // names END, which runs once more and names no successor, so the chain stops.
  EXPECT_EQ(ran, "end break end ");
}

}  // namespace
}  // namespace runtime
