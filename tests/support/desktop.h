// A real program in a real window, on an X server of its own.
#pragma once

#include <optional>
#include <string>

#include "platform/host/host.h"
#include "tests/support/process.h"

namespace support {

class Desktop {
 public:
  Desktop();

  /// Starts a program, as `ProgramCommand` does, and waits for its window.
  void Launch(const std::string& program, const std::string& settings = "");
  Process& program() { return *program_; }

  /// The names that X knows the display and the program's window by.
  const std::string& display() const { return display_; }
  const std::string& window() const { return window_; }

  host::Point WindowSize() const;
  void Resize(host::Point size) const;
  /// Moves the pointer of X to a place on its screen, which is 1600 x 1200.
  void MovePointer(host::Point on_screen) const;
  /// Lays another window over the program's, and takes it away again.
  void CoverForAMoment() const;

  /// Presses keys, by their X names with blanks between: "ctrl+Return KP_Add".
  void Keys(const std::string& names) const;
  void Type(const std::string& text) const;
  /// Clicks on a pixel of a picture that is being shown.
  void Click(const host::Picture& picture, host::Point pixel) const;

  /// Whether the window comes to show the picture, as large as fits and in its exact colours. The
  /// rows above `first_row` are not compared.
  bool Shows(const host::Picture& picture, int first_row = 0) const;

  const TemporaryFolder folder;

 private:
  std::string Run(const std::string& command) const;

  const TemporaryFolder scratch_;
  Process server_;
  std::string display_;
  std::string window_;
  std::optional<Process> program_;
};

}  // namespace support
