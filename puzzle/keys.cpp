/*
 * Turns the console's bytes into keys. A key without a character arrives as two bytes, 0 and then
 * its scan code, and `NextKey` and `ReadKeyCode` each join such a pair in their own way.
 */
#include "puzzle/keys.h"

#include <algorithm>

namespace puzzle {
namespace {

constexpr Key kAnswers[] = {'J', 'N', 'Y', 'j', 'n', 'y'};

constexpr int kNoKeyCode = 255;
constexpr int kExtendedKeyCodes = 128;

}  // namespace

bool IsAmong(Key key, std::span<const Key> keys) { return std::ranges::count(keys, key) > 0; }

Key Keys::PollKey() { return machine_.console.KeyWaiting() ? NextKey() : kNoKey; }

Key Keys::NextKey() {
  const std::uint8_t character = machine_.console.ReadKey();
  return static_cast<Key>(character != 0 ? character : machine_.console.ReadKey());
}

Key Keys::NextKeyOf(std::span<const Key> accepted) {
  while (true) {
    const Key key = NextKey();
    if (IsAmong(key, accepted)) return key;
  }
}

bool Keys::AnswerIsYes() {
  const Key answer = NextKeyOf(kAnswers);
  // `NextKeyOf` lets only the six answers through, so whatever is not an N is a yes.
  return answer != 'N' && answer != 'n';
}

// Works on single bytes, unlike `NextKey`, so the 0 before a scan code is enough to end the wait.
void Keys::WaitKey() {
  pc::Console& console = machine_.console;
  while (console.ReadKey() == kNoKey) continue;
  while (console.KeyWaiting() && console.ReadKey() != kNoKey) continue;
}

int Keys::ReadKeyCode() {
  pc::Console& console = machine_.console;
  if (!console.KeyWaiting()) return kNoKeyCode;
  const int character = console.ReadKey();
  // Up, with scan code 72, becomes 200.
  return character != 0 ? character : (console.ReadKey() + kExtendedKeyCodes) & 0xFF;
}

void Keys::FlushKeys() {
  while (ReadKeyCode() != kNoKeyCode) continue;
}

// Both conditions are tested again whenever `Idle` returns.
void Keys::IdleUntilKey(pc::Instant deadline) {
  while (!machine_.console.KeyWaiting() && machine_.Now() < deadline) machine_.Idle(deadline);
}

}  // namespace puzzle
