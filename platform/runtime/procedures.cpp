// Procedures by name, the restart and the chain of exit procedures.
#include "platform/runtime/procedures.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/pc/machine.h"

namespace runtime {

void Procedures::Define(const std::string& name, std::function<void()> procedure) {
  defined_[name] = std::move(procedure);
}

void Procedures::Call(const std::string& name) const {
  const auto found = defined_.find(name);
  if (found == defined_.end()) throw std::logic_error("there is no procedure " + name);
  found->second();
}

void Procedures::Run(const std::string& root) {
  std::exception_ptr ending;
  for (std::string next = root; !next.empty();) {
    try {
      Call(next);
    } catch (const Restart& restart) {
      // The exit procedure is not taken here, so it still waits for the new root to end.
      next = restart.procedure;
      continue;
    } catch (...) {
      // Only the first ending is kept; later ones from exit procedures are dropped.
      if (!ending) ending = std::current_exception();
    }
    // Cleared before it runs, so it runs once unless a procedure sets another.
    next = std::exchange(exit_procedure, {});
  }
  // A nonzero exit code wins over a kept exception.
  if (exit_code != 0) throw pc::Exit{exit_code};
  if (ending) std::rethrow_exception(ending);
}

}  // namespace runtime
