// Outside commands: the two that deliver a report, and any other through a shell.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/error.h"
#include "platform/runtime/runtime.h"

namespace runtime {

/// Stands between the file and the target in the command line of "zuv_out".
inline constexpr char kTargetMark = '\xFF';

struct RunResult {
  Error error = Error::None;
  /// False if it failed before it had done anything, so that a second run repeats nothing.
  bool started = true;
};

/// Carries out one of the run-time's own commands. No shell sees the line and no program is looked
/// for, so a name in it is never more than a name.
///
/// - "t FILE" shows the file.
/// - "zuv_out FILE", the mark and a target appends the file to the port of that name, or else
///   copies it to that file. It refuses FILE itself and all of `Runtime::own_files`. Esc gives up
///   while a port waits.
[[nodiscard]] RunResult RunOwnCommand(Runtime& runtime, std::string_view line);

/// Hands the line to the shell that COMSPEC names, or else to the host's. Gives the exit code, or a
/// negative number if the shell did not start.
int RunInShell(Runtime& runtime, std::string_view line);

}  // namespace runtime
