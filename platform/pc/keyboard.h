// The keyboard buffer.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/host/keys.h"

namespace pc {

using host::Keystroke;
using host::Modifier;
using host::Scan;

/// The keystrokes that have arrived and are not yet read. It has room for any number.
///
/// It fills only while the machine waits or polls, so a program asks `Machine::KeyWaiting` and
/// `Machine::ReadKey`, and comes here to look ahead or to put keystrokes in.
class Keyboard {
 public:
  void Put(Keystroke key) { keys_.push_back(key); }
  void Clear() { keys_.clear(); }

  std::optional<Keystroke> Peek() const;
  std::optional<Keystroke> Take();

  /// How many keystrokes were ever taken: it moves whenever the keyboard is used.
  std::uint64_t Taken() const { return taken_; }

 private:
  std::deque<Keystroke> keys_;
  std::uint64_t taken_ = 0;
};

}  // namespace pc
