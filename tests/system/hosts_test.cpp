// The real programs meet the real hosts: no display, a small terminal, signals.
#include <gmock/gmock.h>

#include "tests/support/tmux.h"

namespace support {
namespace {

/// Starts the reminder in the terminal, with `settings`, and passes its title to the menu bar.
testing::AssertionResult StartAtTheMenu(const Tmux& terminal, const std::string& settings = "") {
  terminal.LaunchReminderIn(terminal.folder, settings);
  if (!Eventually([&] { return !terminal.IsPlain(); })) {
    return testing::AssertionFailure() << "the reminder never took the terminal";
  }
  terminal.Keys("Space");
  return testing::AssertionSuccess();
}

TEST(Starting, WhatIsMissingOrWrongIsSaidInOneLine) {
  const TemporaryFolder folder;
  folder.Write("file", "");
  const std::string drive_c =
      "PC_DRIVE_C takes a folder that exists, or a new one in a folder that exists";
  // The reason that SDL gives for a display that it cannot open is its own.
  const std::array<std::string, 3> cases[] = {
      {"tocsinkp", "", "tocsinkp: cannot start: there is no display and no terminal"},
      {"laurel", "DISPLAY=:59999", "laurel: cannot start: there is no display \\([^()]+\\)"},
      {"laurel", "PC_DISPLAY=terminal", "laurel: PC_DISPLAY takes only window for this program"},
      {"tocsinkp", "PC_ADAPTER=xga", "tocsinkp: PC_ADAPTER takes vga, ega, cga or mono"},
      {"holmfeld", "PC_DATA=nowhere", "holmfeld: PC_DATA takes a folder that exists"},
      {"tocsinkp", "PC_DRIVE_C=/dev/null/c", "tocsinkp: " + drive_c},
      {"laurel", "PC_DRIVE_C=/nonexistent/c", "laurel: " + drive_c},
      {"holmfeld", "PC_DRIVE_C=" + std::string(5000, 'c'), "holmfeld: " + drive_c},
  };
  for (const auto& [program, settings, line] : cases) {
    EXPECT_THAT(Output(ProgramCommand(program, folder, settings) + " </dev/null 2>&1; echo $?"),
                testing::MatchesRegex(line + "\n1\n"));
  }
}

// A terminal that cannot place every cell, or show what is chosen in colour or inverted, is as
// little use as adapter glyphs that it cannot draw.
TEST(Terminal, RefusesWhatItCannotShow) {
  const Tmux terminal(120, 25);
  const std::string no_terminal =
      "tocsinkp: cannot start: there is no display and no terminal that can show a full screen "
      "(see TERM)";
  const std::pair<std::string, std::string> cases[] = {
      {"PC_ADAPTER=vga", "tocsinkp: PC_ADAPTER takes cga or mono in a terminal"},
      {"PC_ADAPTER=ega", "tocsinkp: PC_ADAPTER takes cga or mono in a terminal"},
      {"TERM=dumb", no_terminal},
      {"TERM=vt52", no_terminal},
  };
  for (const auto& [settings, line] : cases) {
    terminal.LaunchReminderIn(terminal.folder, settings);
    EXPECT_TRUE(terminal.Shows(line + "\nended with 1 as before")) << settings;
  }
}

// The Linux console, also when reached from afar, would send keys of its keypad as function keys.
TEST(Terminal, LeavesTheKeypadOfALinuxConsoleAsItIs) {
  const Tmux terminal(80, 25);
  for (const bool console : {false, true}) {
    ASSERT_TRUE(StartAtTheMenu(terminal, console ? "TERM=linux" : ""));
    EXPECT_EQ(terminal.KeypadIsOwn(), !console) << (console ? "linux" : "tmux");
    terminal.Keys("Escape");
    ASSERT_TRUE(terminal.Shows("ended with 0 as before"));
    terminal.Type("clear\r");
  }
}

// A terminal that reports the mouse selects no text without Shift, so a program without a mouse
// leaves it as it is.
TEST(Terminal, ReportsTheMouseOnlyToAProgramWithAMouse) {
  const Tmux terminal(80, 25);
  for (const bool mouse : {true, false}) {
    ASSERT_TRUE(StartAtTheMenu(terminal, mouse ? "" : "PC_MOUSE=0"));
    ASSERT_TRUE(terminal.Shows("Utilities"));
    EXPECT_EQ(terminal.ReportsTheMouse(), mouse) << (mouse ? "with a mouse" : "without");
    terminal.Keys("Escape");
    ASSERT_TRUE(terminal.Shows("ended with 0 as before"));
    terminal.Type("clear\r");
  }
}

// The printer form marks its radio fields with characters in the colour of their background.
TEST(Terminal, ShowsNothingThatIsDrawnInTheColourOfItsBackground) {
  const Tmux terminal(80, 25);
  ASSERT_TRUE(StartAtTheMenu(terminal, "PC_ADAPTER=mono TERM=vt100"));
  terminal.Type("ud");
  ASSERT_TRUE(terminal.Shows("Direct the report output to:"));
  terminal.Type("p");
  ASSERT_TRUE(terminal.Shows("(♦) LPT1"));
  EXPECT_THAT(terminal.Screen(), testing::Not(testing::HasSubstr("ε")));
}

/// The form to add a one-time event in a terminal, which an empty table opens by itself.
class TerminalForm : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartAtTheMenu(terminal));
    terminal.Type("eo");
    ASSERT_TRUE(terminal.Shows("Adding a new record"));
  }

  const Tmux terminal{80, 25};
};

TEST_F(TerminalForm, TellsTheKeypadsPlusAndMinusFromTheOthers) {
  terminal.Type("Dentist\r070440");
  terminal.Keys("KP+ KP+ KP-");
  EXPECT_TRUE(terminal.Shows("Event Date  :07/05/40"));
}

TEST_F(TerminalForm, ShowsThePointerAsTheCharacterUnderItInverted) {
  terminal.Click(17, 6);
  EXPECT_TRUE(Eventually([&] {
    return terminal.Screen().find("│    Event Date  :") != std::string::npos &&
           testing::Value(terminal.StyledScreen(),
                          testing::ContainsRegex("\x1b\\[7m(\x1b\\[[0-9;]*m)*E"));
  })) << terminal.StyledScreen();
}

TEST(Terminal, TakesNoKeyForAScreenThatItIsTooSmallToShow) {
  const Tmux terminal(80, 25);
  // Without the signal only the size that the program asks for tells it that the terminal shrank.
  ASSERT_TRUE(StartAtTheMenu(terminal, "env --block-signal=WINCH"));
  terminal.Type("edWater the ferns");
  terminal.Keys("F2 Insert");
  terminal.Type("Feed the cat");
  terminal.Keys("F2 Escape Right");
  terminal.Type("r");
  ASSERT_TRUE(terminal.Shows("* Feed the cat"));

  // The terminal shrinks and the key comes while the program is stopped, so it finds both at once.
  terminal.SignalReminder("STOP");
  terminal.Resize(80, 24);
  terminal.Keys("Delete");
  terminal.SignalReminder("CONT");
  ASSERT_TRUE(terminal.Shows("Please enlarge the terminal"));
  terminal.Resize(80, 25);
  EXPECT_TRUE(terminal.Shows("* Feed the cat"));
}

TEST(Terminal, TooSmallAOneIsAskedToGrow) {
  const Tmux terminal(80, 24);
  terminal.LaunchReminder();
  ASSERT_TRUE(terminal.Shows("Please enlarge the terminal to 80 x 25; it is 80 x 24."));
  terminal.Resize(90, 30);
  terminal.Keys("Space");
  EXPECT_TRUE(terminal.Shows("Utilities"));
}

TEST(Terminal, IsRestoredOnEveryWayOut) {
  const std::pair<std::string, std::string> ways[] = {
      {"", "0"}, {"TERM", "0"}, {"HUP", "0"}, {"ABRT", "134"}};
  for (const auto& [signal, code] : ways) {
    const Tmux terminal(80, 25);
    ASSERT_TRUE(StartAtTheMenu(terminal));
    ASSERT_TRUE(terminal.Shows("Utilities"));
    signal.empty() ? terminal.Keys("C-c") : terminal.SignalReminder(signal);
    EXPECT_TRUE(terminal.Shows("ended with " + code + " as before"));
    EXPECT_TRUE(terminal.IsPlain()) << signal;
  }
}

}  // namespace
}  // namespace support
