// The key wait and its idle procedure.
#include "platform/runtime/runtime.h"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/runtime/help_window.h"
#include "platform/runtime/scoped_value.h"
#include "platform/runtime/text.h"

namespace runtime {
namespace {

/// What an interval of 0 comes to, so that the wait sleeps.
constexpr pc::Duration kShortestInterval = std::chrono::milliseconds(100);

}  // namespace

Key Runtime::Ask() {
  // The idle procedure runs inside NextKey, so a wait begun there would call it again, ever
  // deeper. The thrown error stops that at the first call.
  if (idling_) throw std::logic_error(std::string(ErrorText(Error::WaitInIdleProcedure)));
  while (true) {
    const Key key = NextKey();
    const bool wants_help = key == Key::F1 || key == ShiftKey(Key::F1);
    // While the help window shows, F1 comes back as an ordinary key, so help cannot open over
    // itself. A topic of blanks counts as none.
    if (!wants_help || showing_help || Clip(TopicInForce()).empty()) return key_code = key;
    ShowHelp(*this);
  }
}

void Runtime::SetIdle(std::string procedure, pc::Duration interval) {
  idle_procedure_ = std::move(procedure);
  idle_interval_ = std::max(interval, kShortestInterval);
}

const std::string& Runtime::TopicInForce() const {
  const bool has_own = !windows.empty() && !windows.back()->help_topic().empty();
  return has_own ? windows.back()->help_topic() : help_topic;
}

Key Runtime::NextKey() {
  while (true) {
    if (!machine.keyboard.Peek() && !idle_procedure_.empty()) {
      // Being scoped, the flag also falls back when the procedure throws; if it stayed set, every
      // later Ask would throw.
      const ScopedValue idling(idling_, true);
      procedures.Call(idle_procedure_);
    }
    if (const auto keystroke = machine.keyboard.Take()) {
      const Key key = aliases.Translate(Decode(*keystroke));
      // A keystroke that translates to no key is swallowed, and the wait starts over.
      if (key != Key::None) return key;
    } else {
      machine.Idle(idle_procedure_.empty() ? pc::Instant::max() : machine.Now() + idle_interval_);
    }
  }
}

int FreeMemory() {
  constexpr long kConventionalMemory = 640L * 1024;
  // The clamp comes before the cast, so a large host's byte count cannot overflow the int. A page
  // count of -1, which means unknown, ends as 0.
  return static_cast<int>(
      std::clamp(sysconf(_SC_AVPHYS_PAGES) * sysconf(_SC_PAGESIZE), 0L, kConventionalMemory));
}

}  // namespace runtime
