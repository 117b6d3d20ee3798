// Reading keys.
#pragma once

#include <span>

#include "platform/host/keys.h"
#include "platform/pc/machine.h"

namespace puzzle {

/// A key is one byte: its character, or the scan code if it has none. The two kinds share their
/// codes, so to the game Up is the same key as a capital H.
using Key = char;

constexpr Key KeyOf(host::Scan scan) { return static_cast<Key>(scan); }

inline constexpr Key kNoKey = '@';
inline constexpr Key kBackspace = '\b';
inline constexpr Key kEnter = '\r';
inline constexpr Key kCtrlR = '\x12';
inline constexpr Key kEsc = '\x1b';
inline constexpr Key kF1 = KeyOf(host::Scan::F1);
inline constexpr Key kF2 = KeyOf(host::Scan::F2);
inline constexpr Key kUp = KeyOf(host::Scan::Up);
inline constexpr Key kLeft = KeyOf(host::Scan::Left);
inline constexpr Key kRight = KeyOf(host::Scan::Right);
inline constexpr Key kDown = KeyOf(host::Scan::Down);

bool IsAmong(Key key, std::span<const Key> keys);

class Keys {
 public:
  explicit Keys(pc::Machine& machine) : machine_(machine) {}

  /// The key that is waiting, or `kNoKey`. It never sleeps.
  Key PollKey();
  /// Sleeps until there is a key, and takes it.
  Key NextKey();
  /// Drops keys until one of `accepted` comes.
  Key NextKeyOf(std::span<const Key> accepted);
  /// Waits for the answer to a yes/no question. "J" is a yes too.
  bool AnswerIsYes();

  /// The "press a key" pause. Whatever else was typed ahead is dropped.
  void WaitKey();
  void FlushKeys();

  /// Sleeps until a key is waiting, which it leaves unread, or until `deadline`.
  void IdleUntilKey(pc::Instant deadline);

 private:
  /// The waiting key, with 128 added to a scan code; 255 if there is none.
  int ReadKeyCode();

  pc::Machine& machine_;
};

}  // namespace puzzle
