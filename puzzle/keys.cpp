#include "puzzle/keys.h"

namespace puzzle {
namespace {

constexpr int kNoKeyCode = 255;
constexpr int kExtendedKeyCodes = 128;

}  // namespace

Key Keys::PollKey() { return machine_.console.KeyWaiting() ? NextKey() : kNoKey; }

Key Keys::NextKey() {
  const std::uint8_t character = machine_.console.ReadKey();
  return static_cast<Key>(character != 0 ? character : machine_.console.ReadKey());
}

Key Keys::NextKeyOf(std::string_view accepted) {
  while (true) {
    const Key key = NextKey();
    if (accepted.find(key) != std::string_view::npos) return key;
  }
}

bool Keys::AnswerIsYes() {
  const Key answer = NextKeyOf("JNYjny");
  return answer != 'N' && answer != 'n';
}

void Keys::WaitKey() {
  pc::Console& console = machine_.console;
  while (console.ReadKey() == kNoKey) continue;
  while (console.KeyWaiting() && console.ReadKey() != kNoKey) continue;
}

int Keys::ReadKeyCode() {
  pc::Console& console = machine_.console;
  if (!console.KeyWaiting()) return kNoKeyCode;
  const int character = console.ReadKey();
  return character != 0 ? character : (console.ReadKey() + kExtendedKeyCodes) & 0xFF;
}

void Keys::FlushKeys() {
  while (ReadKeyCode() != kNoKeyCode) continue;
}

void Keys::IdleUntilKey(pc::Instant deadline) {
  while (!machine_.console.KeyWaiting() && machine_.Now() < deadline) machine_.Idle(deadline);
}

}  // namespace puzzle
