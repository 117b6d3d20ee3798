// Taking the spool file to the screen, a port or a disk file.
#include "reminder/toolkit/delivery.h"

#include <fmt/core.h>

#include "platform/runtime/commands.h"
#include "reminder/toolkit/message.h"
#include "reminder/toolkit/outside_command.h"

namespace toolkit {
namespace {

using runtime::Error;

// Sends a finished report to the screen, a port or a file by running an outside command. The three
// public functions differ just in the `Delivery` they fill in, and `Deliver` does the rest. It
// either notes the choice in `zuv.reporttarget` for later or runs the command while the program
// stands aside. A function therefore may be called twice: once to choose, and again when the
// report exists.
struct Delivery {
  ReportTarget target;
  std::string command;
  int runs = 1;
  /// Shown from the moment that a run which did not start is tried again.
  std::vector<std::string_view> notice;
};

void ShowNotice(Toolkit& kit, const Delivery& delivery) {
  constexpr int kWidth = 50;
  Position at{11, 17};
  for (const std::string_view line : delivery.notice) {
    kit.screen.Show(at, runtime::Left(line, kWidth), Colours{Colour::Yellow, Colour::Blue});
    ++at.row;
  }
  kit.Refresh();
}

struct Outcome {
  Error error = Error::None;
  int runs = 0;  ///< That succeeded.
};

Outcome RunCommands(Toolkit& kit, const Delivery& delivery) {
  Outcome outcome;
  // A failure leaves the loop before the count goes up, so `runs` holds the copies that succeeded.
  // If the second of three fails, it is 1. With no copies asked for, nothing runs and the outcome
  // is a success.
  for (; outcome.runs < delivery.runs; ++outcome.runs) {
    runtime::RunResult result = RunOwnCommand(kit, delivery.command);
    if (!result.started) {
      ShowNotice(kit, delivery);
      // Tried once more only if the command did not start; a command that started and failed is
      // not repeated. The second result counts, whatever it is.
      result = RunOwnCommand(kit, delivery.command);
    }
    outcome.error = result.error;
    if (outcome.error != Error::None) break;
  }
  return outcome;
}

void TellFailure(Toolkit& kit, const Outcome& outcome, const Delivery& delivery) {
  // With no copy sent the message speaks of the whole report, otherwise of the copies: "Only 1 of
  // 3 copies sent".
  const std::string how =
      outcome.runs == 0 ? "Report not delivered"
                        : fmt::format("Only {} of {} copies sent", outcome.runs, delivery.runs);
  MESSAGE(kit, how + ": " + std::string(ErrorText(outcome.error)));
}

bool Deliver(Toolkit& kit, const Delivery& delivery) {
  ReportTarget& target = kit.zuv.reporttarget;
  // Delivers if the target is `Now` or already this one. In any other state, another function's
  // choice included, this choice replaces it and nothing is sent yet.
  if (target != delivery.target && target != ReportTarget::Now) {
    target = delivery.target;
    return true;
  }
  Outcome outcome;
  StandAside(kit, [&] { outcome = RunCommands(kit, delivery); });
  // Reset after a failure too, so the next call delivers at once instead of recording a choice.
  target = ReportTarget::Now;
  // Told after `StandAside` has returned, not from within the run.
  if (outcome.error != Error::None) TellFailure(kit, outcome, delivery);
  return outcome.error == Error::None;
}

std::string CopyCommand(const Toolkit& kit, std::string_view target) {
  // The mark separates the spool file from the place it goes to; the device and the file name are
  // passed in the same way.
  return "zuv_out " + kit.mem.reportfile + runtime::kTargetMark + std::string(target);
}

}  // namespace

bool SAA2SCRN(Toolkit& kit) {
  return Deliver(kit, {.target = ReportTarget::Screen, .command = "t " + kit.mem.reportfile});
}

bool SAAPRINT(Toolkit& kit) {
  return Deliver(kit, {.target = ReportTarget::Port,
                       .command = CopyCommand(kit, kit.x_p.device),
                       .runs = kit.x_p.Copies,
                       .notice = {"", "         Swapping to disk for report...", ""}});
}

bool SAACOPY(Toolkit& kit) {
  return Deliver(kit, {.target = ReportTarget::File,
                       .command = CopyCommand(kit, kit.x_p.FileName),
                       .notice = {"  Your Command.com is not on the path, or is not",
                                  "  identified properly by COMSPEC=, or is not",
                                  "  recognized by the Vorbeck Processor.  A full",
                                  "  RUN will be attempted - hang on a moment..."}});
}

}  // namespace toolkit
