// Killing a real program at one of its writes, or telling it there that the disk is full.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace fuzz {

/// One run of a program under strace, which brings one harm at one system call.
class Fault {
 public:
  enum class Harm { Kill, FullOnce, FullFromThenOn };

  struct Plan {
    Harm harm = Harm::Kill;
    std::string call;
    int number = 1;  ///< Which of the calls of that name on the watched files.
  };

  explicit Fault(Plan planned) : plan(std::move(planned)) {}

  /// To stand before the program in a shell command that ends in `exec`. It watches these files,
  /// the drafts that become them, and their folders.
  std::string Tracer(const std::vector<std::filesystem::path>& files) const;

  /// Whether the program has begun to write, has met the harm, and is gone.
  bool Began() const;
  bool Struck() const;
  bool Ended() const;
  bool Kills() const { return plan.harm == Harm::Kill; }

  const Plan plan;

 private:
  bool Traced(std::string_view text) const;

  const support::TemporaryFolder scratch_;
};

/// Calls `run` for each of the sample, which must all strike. With FUZZ_FAULTS set it does so
/// instead for each of `harms` at every write that the program makes.
void ForEachFault(const std::vector<Fault::Plan>& sample, const std::vector<Fault::Harm>& harms,
                  const std::function<void(const Fault&)>& run);

}  // namespace fuzz
