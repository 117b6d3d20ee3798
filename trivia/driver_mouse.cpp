/*
 * Wraps the machine's mouse and merges it with the keyboard into one stream of event codes.
 * Waiting for an event polls for a key or a press, and idles between polls.
 */
#include "trivia/driver_mouse.h"

namespace trivia {

bool TMouse::Detect() {
  if (!Reset()) return false;
  driver_present_ = true;
  Show();
  return true;
}

bool TMouse::Reset() { return machine_.mouse.Reset(); }

void TMouse::Show() { machine_.mouse.Show(); }

void TMouse::Hide() { machine_.mouse.Hide(); }

void TMouse::SetPos(graphics::Point at) { machine_.mouse.SetPosition({at.x, at.y}); }

graphics::Point TMouse::GetPos() const {
  const auto [x, y] = machine_.mouse.Position();
  return {x, y};
}

bool TMouse::ButtonPressed(MouseButton button) {
  return ButtonCount(&pc::Mouse::TakePresses, button);
}

bool TMouse::ButtonReleased(MouseButton button) {
  return ButtonCount(&pc::Mouse::TakeReleases, button);
}

int TMouse::Poll(MouseButton button) {
  // While a key waits, the press count is not taken, so a click made meanwhile is left for a later
  // poll.
  if (!machine_.KeyWaiting()) return ButtonPressed(button) ? kClick : kNoEvent;
  const pc::Keystroke key = machine_.ReadKey();
  return key.character != 0 ? key.character : static_cast<int>(key.scan);
}

int TMouse::WaitEvent(MouseButton button) {
  int code = kNoEvent;
  WaitUntil([&] {
    code = Poll(button);
    return code != kNoEvent;
  });
  return code;
}

void TMouse::WaitUntil(const std::function<bool()>& done) {
  while (!done()) {
    // Idles only with no key waiting, so that a pending key is looked at without delay.
    if (!machine_.keyboard.Peek()) machine_.Idle();
  }
}

bool TMouse::ButtonCount(pc::Mouse::Count (pc::Mouse::*take)(pc::Button), MouseButton button) {
  const auto counted = [&](pc::Button one) { return (machine_.mouse.*take)(one).times > 0; };
  // Both counts are taken before they are combined. In a direct `||`, a left press would leave the
  // right count untaken for `Either`, to turn up at the next call.
  const bool left = button != MouseButton::Right && counted(pc::Button::Left);
  const bool right = button != MouseButton::Left && counted(pc::Button::Right);
  return left || right;
}

}  // namespace trivia
