// Procedures by name, and the way from a program's root procedure to its end.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace runtime {

/// Thrown to drop everything that runs and go on with `procedure` as the root. The program's global
/// state and its exit procedure stay as they are.
struct Restart {
  std::string procedure;
};

/// The procedures whose names are data: those of menu options, and the idle, exit and restart
/// procedures. All others are called as the functions they are.
class Procedures {
 public:
  void Define(const std::string& name, std::function<void()> procedure);

  /// Throws `std::logic_error` for a name that was never defined.
  void Call(const std::string& name) const;

  /// Runs `root`. However it ends, the exit procedure is then taken and run as the next root, until
  /// none is left. Ctrl-Break, `pc::Exit` and errors go on their way after that.
  void Run(const std::string& root);

  std::string exit_procedure;
  int exit_code = 0;

 private:
  std::map<std::string, std::function<void()>> defined_;
};

}  // namespace runtime
