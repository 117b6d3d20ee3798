// The run-time's state, and the key wait that all screens stand on.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/pc/machine.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/error.h"
#include "platform/runtime/key_tables.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/screen.h"
#include "platform/runtime/window.h"

namespace runtime {

/// The lowest layer of a program's global state. The toolkit's and the program's own extend it, so
/// that one reference serves every procedure.
struct Runtime {
  explicit Runtime(pc::Machine& runs_on) : machine(runs_on), screen(runs_on.video.text) {}
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// Waits for a key, translates it through the aliases and makes it the key code. While a help
  /// topic is in force, F1 and Shift-F1 show the help window and the wait goes on. The idle
  /// procedure must not call it.
  Key Ask();

  /// The idle procedure runs only when the keyboard buffer is empty, so it cannot lose a keystroke:
  /// when a wait begins, after every mouse event, and once in each interval.
  void SetIdle(std::string procedure, pc::Duration interval);

  void Beep(int hertz = 150, std::chrono::milliseconds length = std::chrono::milliseconds(160)) {
    machine.Beep(hertz, length);
  }
  /// Lets the user see the screen before a long piece of work.
  void Refresh() { machine.Delay({}); }
  DayNumber Today() const { return DayOf(machine.WallClock()); }
  TimeOfDay Clock() const { return TimeOf(machine.WallClock()); }

  /// Those of the current window, of which there must be one.
  Fields& fields() { return windows.back()->fields(); }
  /// That of the current window, or else the program's.
  const std::string& TopicInForce() const;

  pc::Machine& machine;
  Screen screen;
  /// The open ones, the current one last. They enter and leave by themselves.
  std::vector<Window*> windows;
  Procedures procedures;

  /// The key that ended the last wait, until a procedure puts another in its place.
  Key key_code = Key::None;
  AliasTable aliases;
  AlertKeys alerts;
  /// The error that the fatal error screen names.
  Error error = Error::None;

  /// The data files and what goes with them, which no report may be copied over.
  std::vector<std::filesystem::path> own_files;

  std::string help_file;
  std::string help_topic;
  bool showing_help = false;

 private:
  Key NextKey();

  std::string idle_procedure_;
  pc::Duration idle_interval_{};
  bool idling_ = false;
};

/// The host's available memory in bytes, but no more than the 640 KiB of a PC.
int FreeMemory();

}  // namespace runtime
