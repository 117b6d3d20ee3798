// Other programs, run by a test.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace support {

/// What a shell command writes to standard output.
std::string Output(const std::string& command);

/// Whether the condition comes true before a generous time is up.
bool Eventually(const std::function<bool()>& condition);

/// How far the tests' time zone is ahead of UTC: so far that no day ends while they run.
std::chrono::hours NoonOffset();

/// The shell command that runs a built program in `folder`, which is also its HOME, with seed 1 and
/// no variable of the user's. `settings` are further variables, as in "PC_MOUSE=0".
std::string ProgramCommand(const std::string& program, const TemporaryFolder& folder,
                           const std::string& settings = "");

/// The processes that a terminal's shells have run, and still run although the terminal is gone:
/// those of these sessions, which started no earlier than their leaders.
class Sessions {
 public:
  explicit Sessions(const std::vector<pid_t>& leaders);
  /// Waits until none is left, and kills those that take too long.
  void AwaitEnd() const;

 private:
  std::vector<pid_t> Left() const;

  std::vector<std::pair<pid_t, unsigned long long>> leaders_;
};

/// A shell command that runs beside the test, and is ended with it.
class Process {
 public:
  explicit Process(const std::string& command);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t id() const { return id_; }
  void Signal(int signal) const;
  /// Waits for the end. Nothing if it does not come, or if a signal killed the process.
  std::optional<int> ExitCode();

 private:
  pid_t id_;
  std::optional<int> status_;
};

}  // namespace support
