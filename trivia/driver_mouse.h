// The mouse as the driver gives it.
#pragma once

#include <functional>

#include "platform/graphics/geometry.h"
#include "platform/pc/machine.h"

namespace trivia {

enum class MouseButton { Left, Right, Either };

/// An event code is one of these two, or else a key.
inline constexpr int kNoEvent = 0;
inline constexpr int kClick = -1;

class TMouse {
 public:
  explicit TMouse(pc::Machine& machine) : machine_(machine) {}
  virtual ~TMouse() = default;

  /// Resets the driver and shows the pointer. False if no driver answers.
  virtual bool Detect();
  bool driver_present() const { return driver_present_; }
  bool Reset();

  /// Screens pair them: `Show` before a wait, `Hide` before they draw again.
  virtual void Show();
  virtual void Hide();

  virtual void SetPos(graphics::Point at);
  virtual graphics::Point GetPos() const;

  /// Whether it has happened since it was last asked.
  virtual bool ButtonPressed(MouseButton button);
  virtual bool ButtonReleased(MouseButton button);

  /// A key comes before a click. It gives its character, or its scan code if it has none, so that
  /// Left cannot be told from "K".
  virtual int Poll(MouseButton button);
  /// Sleeps until `Poll` has something.
  int WaitEvent(MouseButton button);

  /// Sleeps until `done`, which looks at the keyboard or the mouse, is true.
  void WaitUntil(const std::function<bool()>& done);

 protected:
  pc::Machine& machine_;

 private:
  bool ButtonCount(pc::Mouse::Count (pc::Mouse::*take)(pc::Button), MouseButton button);

  bool driver_present_ = false;
};

}  // namespace trivia
