// A real terminal with a shell in it.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "tests/support/process.h"

namespace support {

class Tmux {
 public:
  Tmux(int columns, int rows);
  ~Tmux();

  /// Has the shell run the reminder, and then say "ended with", the exit code, and "as before" if
  /// the terminal's modes are the same again.
  void LaunchReminder() const { LaunchReminderIn(folder); }
  /// The same in any folder, with `settings` as for `ProgramCommand`.
  void LaunchReminderIn(const TemporaryFolder& place, const std::string& settings = "") const;
  void SignalReminder(const std::string& signal) const;

  void Resize(int columns, int rows) const;
  /// Presses keys, by their tmux names with blanks between: "M-q C-PageUp".
  void Keys(const std::string& names) const;
  void Type(const std::string& text) const;
  void Click(int row, int column) const;

  /// The screen as text, without trailing blanks.
  std::string Screen() const;
  testing::AssertionResult Shows(const std::string& text) const;
  /// The same with the colours and styles, as the escape sequences that set them.
  std::string StyledScreen() const;
  /// Whether the full screen, the mouse reports and the keypad's own mode are off and the cursor
  /// is on.
  bool IsPlain() const;
  /// Whether the keypad sends the sequences of its own mode.
  bool KeypadIsOwn() const;
  /// Whether the program has asked for the mouse's reports.
  bool ReportsTheMouse() const;

  const TemporaryFolder folder;

 private:
  std::string Run(const std::string& arguments) const;

  const TemporaryFolder scratch_;
};

}  // namespace support
