/*
 * Runs a program under strace so that a chosen system call kills it or fails for want of disk
 * space, then learns from the trace what happened. The plan becomes part of the shell command, and
 * the trace goes to the fault's own folder, where the questions about the run search its text.
 * Each run gets a new fault, so no trace is mistaken for that of an earlier run.
 */
#include "tests/fuzz/fault.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/fuzz/round.h"

namespace fuzz {
namespace {

constexpr const char* kWrites[] = {"write",  "pwrite64",  "fsync",  "fdatasync",
                                   "rename", "renameat2", "unlink", "ftruncate"};

/// Some processors have only the newer forms of two of them.
std::string Spellings(const std::string& call) {
  // The question mark keeps strace from failing over a call that the processor does not have.
  return call == "rename" || call == "unlink" ? fmt::format("?{0},?{0}at", call) : call;
}

// The third write on a disk that stays full gives "write:error=ENOSPC:when=3+". Without the plus
// only the third fails.
std::string Injection(const Fault::Plan& plan) {
  return fmt::format("{}:{}:when={}{}", Spellings(plan.call),
                     plan.harm == Fault::Harm::Kill ? "signal=KILL" : "error=ENOSPC", plan.number,
                     plan.harm == Fault::Harm::FullFromThenOn ? "+" : "");
}

bool Strikes(const Fault::Plan& plan, const std::function<void(const Fault&)>& run) {
  SCOPED_TRACE(Injection(plan));
  const Fault fault(plan);
  run(fault);
  return fault.Struck();
}

}  // namespace

std::string Fault::Tracer(const std::vector<std::filesystem::path>& files) const {
  // With -D the program keeps the shell's process number, which is in the names of its drafts.
  std::string command = fmt::format("strace -D -q -o '{}' -e signal=none -e 'inject={}' -e 'trace=",
                                    (scratch_ / "trace").string(), Injection(plan));
  for (const char* call : kWrites) command += Spellings(call) + ",";
  // Replaces the last comma and closes the quote opened before the list.
  command.back() = '\'';
  for (const std::filesystem::path& file : files) {
    command += fmt::format(" -P '{}'", file.parent_path().string());
    for (const char* draft : {"", ".$$.new", ".$$.first", ".$$.first.$$.new"}) {
      // The draft's ending stays outside the quotes, so that the shell puts its process number for
      // $$.
      command += fmt::format(" -P '{}'{}", file.string(), draft);
    }
  }
  return command;
}

bool Fault::Began() const { return Traced("("); }

// A call that kills never returns, so strace shows a question mark as its result.
bool Fault::Struck() const { return Traced(Kills() ? " = ?" : "(INJECTED)"); }

bool Fault::Ended() const { return Traced("+++ ") || (Kills() && Struck()); }

bool Fault::Traced(std::string_view text) const {
  return scratch_.Read("trace").find(text) != std::string::npos;
}

void ForEachFault(const std::vector<Fault::Plan>& sample, const std::vector<Fault::Harm>& harms,
                  const std::function<void(const Fault&)>& run) {
  if (!Setting("FUZZ_FAULTS")) {
    for (const Fault::Plan& plan : sample) EXPECT_TRUE(Strikes(plan, run)) << Injection(plan);
    return;
  }
  std::string tally;
  for (const char* call : kWrites) {
    int struck = 0;
    for (const Fault::Harm harm : harms) {
      // The first number that does not strike lies past the program's last such call.
      for (int number = 1; Strikes({harm, call, number}, run); ++number) ++struck;
      // The program never makes this call, so the other harms need no run.
      if (struck == 0) break;
    }
    if (struck > 0) tally += fmt::format(" {} at {},", struck, call);
  }
  ASSERT_FALSE(tally.empty());
  tally.pop_back();
  fmt::print("Done: faults{}\n", tally);
}

}  // namespace fuzz
