/*
 * Drives a shell in a detached tmux session by running a tmux command for each action and reading
 * back the text that tmux prints. The server's socket lies in `scratch_`, which keeps it apart
 * from any other server. Programs in the terminal run at their own pace, so a check of the screen
 * has to poll, as `Shows` does.
 */
#include "tests/support/tmux.h"

#include <fmt/core.h>

#include <sstream>
#include <vector>

namespace support {

Tmux::Tmux(int columns, int rows) {
  // The shell starts in `scratch_`, so `launch`, `program` and `pid` are found there by their bare
  // names.
  Run(fmt::format("-f /dev/null new-session -d -x {} -y {} -c '{}' 'env -u ENV sh'", columns, rows,
                  scratch_.path().string()));
}

Tmux::~Tmux() {
  // What the shell ran may still be writing in a folder that goes with the test.
  std::vector<pid_t> shells;
  std::istringstream listed(Run("list-panes -a -F '#{pane_pid}'"));
  for (pid_t shell = 0; listed >> shell;) shells.push_back(shell);
  // The shells are listed while the server still runs, as afterwards it could not be asked.
  const Sessions started(shells);
  Run("kill-server");
  started.AwaitEnd();
}

void Tmux::LaunchReminderIn(const TemporaryFolder& place, const std::string& settings) const {
  // `exec` keeps the process id, so the number in `pid` is that of the command that replaces the
  // shell, and `SignalReminder` can use it.
  scratch_.Write("program", "echo $$ >pid; exec " +
                                ProgramCommand("tocsinkp", place, "TERM=$TERM " + settings));
  // The closing line appears only if the modes are unchanged. A death by signal gives 128 plus its
  // number, so ABRT, 6, shows as 134.
  scratch_.Write("launch", R"sh(ulimit -c 0; clear; modes=$(stty -g); sh program; code=$?
                              [ "$modes" = "$(stty -g)" ] && echo "ended with $code as before")sh");
  Type("sh launch\r");
}

void Tmux::SignalReminder(const std::string& signal) const {
  Output("kill -" + signal + " " + scratch_.Read("pid"));
}

void Tmux::Resize(int columns, int rows) const {
  Run(fmt::format("resize-window -x {} -y {}", columns, rows));
}

void Tmux::Keys(const std::string& names) const { Run("send-keys " + names); }

// The text stands in single quotes for the shell, so it must contain none. With `-l` tmux sends it
// literally, not as key names.
void Tmux::Type(const std::string& text) const { Run("send-keys -l '" + text + "'"); }

void Tmux::Click(int row, int column) const {
  // The column comes first in a mouse report: `Click(17, 6)` sends `<0;6;17M` for the press and
  // the same with a small m for the release.
  Type(fmt::format("\033[<0;{0};{1}M\033[<0;{0};{1}m", column, row));
}

std::string Tmux::Screen() const { return Run("capture-pane -p"); }

testing::AssertionResult Tmux::Shows(const std::string& text) const {
  if (Eventually([&] { return Screen().find(text) != std::string::npos; })) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "expected\n" << text << "\non the screen\n" << Screen();
}

std::string Tmux::StyledScreen() const { return Run("capture-pane -p -e"); }

bool Tmux::IsPlain() const {
  return Run("display-message -p '#{alternate_on}#{mouse_any_flag}#{cursor_flag}#{keypad_flag}'") ==
         "0010\n";
}

bool Tmux::KeypadIsOwn() const { return Run("display-message -p '#{keypad_flag}'") == "1\n"; }

bool Tmux::ReportsTheMouse() const {
  return Run("display-message -p '#{mouse_any_flag}'") == "1\n";
}

std::string Tmux::Run(const std::string& arguments) const {
  return Output(fmt::format("LC_ALL=C.UTF-8 SHELL=/bin/sh tmux -S '{}' {}",
                            (scratch_ / "socket").string(), arguments));
}

}  // namespace support
