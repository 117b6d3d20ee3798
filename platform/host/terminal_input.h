// From the bytes that a terminal sends to keystrokes and mouse events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/host.h"

namespace host {

/// Knows the sequences of xterm, rxvt and the Linux console together, since terminal descriptions
/// seldom list the keys with Ctrl and Alt, and TERM is often wrong.
class TerminalInput {
 public:
  /// The events that the bytes complete. An unfinished sequence is kept for the next call.
  std::vector<Event> Feed(std::string_view bytes);

  bool Unfinished() const { return !pending_.empty(); }

  /// No more bytes came, so an unfinished sequence was Esc, or Alt with the key that follows.
  std::vector<Event> Finish();

 private:
  std::string pending_;
};

}  // namespace host
