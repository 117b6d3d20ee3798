/*
 * Reads numbers from the environment, lets the test PC take its shipped files from elsewhere, and
 * aborts a step that runs too long. One process-wide alarm does the watching: Watchdog's
 * constructor sets the handler before the first alarm, NextStep replaces the pending alarm with a
 * full one, and the destructor cancels it.
 */
#include "tests/fuzz/round.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

namespace fuzz {
namespace {

constexpr unsigned kSecondsForAStep = 120;

void ReportHang(int /*signal*/) {
  constexpr std::string_view kReport = "The code under test hangs.\n";
  // A signal handler may call write and abort. A stream could wait for a lock that the interrupted
  // code holds.
  std::ignore = write(STDERR_FILENO, kReport.data(), kReport.size());
  std::abort();
}

}  // namespace

std::optional<long> Setting(const char* variable) {
  const char* const value = std::getenv(variable);
  if (value == nullptr) return std::nullopt;
  return std::stol(value);
}

FuzzPc::FuzzPc() {
  if (const char* const copy = std::getenv("PC_DATA")) environment.variables["PC_DATA"] = copy;
}

std::string FuzzPc::Shipped(const std::string& name) const {
  const pc::Bytes bytes =
      pc::ReadFile(pc::Settings::From(environment).shipped / name, support::kAnySize);
  return {bytes.begin(), bytes.end()};
}

Watchdog::Watchdog() {
  std::signal(SIGALRM, ReportHang);
  NextStep();
}

Watchdog::~Watchdog() { alarm(0); }

void Watchdog::NextStep() const { alarm(kSecondsForAStep); }

}  // namespace fuzz
