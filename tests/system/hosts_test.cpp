// The real programs meet the real hosts: no display, a small terminal, signals.
#include <gmock/gmock.h>

#include "tests/support/tmux.h"

namespace support {
namespace {

TEST(Starting, WhatIsMissingOrWrongIsSaidInOneLine) {
  const TemporaryFolder folder;
  // The reason that SDL gives for a display that it cannot open is its own.
  const std::array<std::string, 3> cases[] = {
      {"tocsinkp", "", "tocsinkp: cannot start: there is no display and no terminal"},
      {"laurel", "DISPLAY=:59999", "laurel: cannot start: there is no display \\([^()]+\\)"},
      {"laurel", "PC_DISPLAY=terminal", "laurel: PC_DISPLAY takes only window for this program"},
      {"tocsinkp", "PC_ADAPTER=xga", "tocsinkp: PC_ADAPTER takes vga, ega, cga or mono"},
      {"holmfeld", "PC_DATA=nowhere", "holmfeld: PC_DATA takes a folder that exists"},
  };
  for (const auto& [program, settings, line] : cases) {
    EXPECT_THAT(Output(ProgramCommand(program, folder, settings) + " </dev/null 2>&1; echo $?"),
                testing::MatchesRegex(line + "\n1\n"));
  }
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
    terminal.LaunchReminder();
    ASSERT_TRUE(Eventually([&] { return !terminal.IsPlain(); }));
    terminal.Keys("Space");
    ASSERT_TRUE(terminal.Shows("Utilities"));
    signal.empty() ? terminal.Keys("C-c") : terminal.SignalReminder(signal);
    EXPECT_TRUE(terminal.Shows("ended with " + code + " as before"));
    EXPECT_TRUE(terminal.IsPlain()) << signal;
  }
}

}  // namespace
}  // namespace support
