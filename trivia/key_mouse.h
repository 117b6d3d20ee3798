// The mouse that is always there: the driver's, or else an arrow moved from the keypad.
#pragma once

#include <optional>

#include "platform/graphics/canvas.h"
#include "trivia/driver_mouse.h"

namespace trivia {

/// In the emulation the eight cursor keys move the arrow, "+" and "-" change its step, and Ins and
/// Del are the buttons. Any other key gives its character, or its scan code times 256.
///
/// The arrow is drawn into the screen, and `Show` and `Hide` are one toggle.
class TKeyMouse : public TMouse {
 public:
  TKeyMouse(pc::Machine& machine, graphics::Canvas& canvas) : TMouse(machine), canvas_(canvas) {}

  /// False if the emulation is in force: it is then set up afresh, with its arrow showing.
  bool Detect() override;
  /// Makes the next `Detect` choose the emulation even if a driver answers.
  void ForceKeyboard() { forced_ = true; }

  void Show() override;
  void Hide() override;
  void SetPos(graphics::Point at) override;
  graphics::Point GetPos() const override;
  bool ButtonPressed(MouseButton button) override;
  bool ButtonReleased(MouseButton button) override;
  int Poll(MouseButton button) override;

 private:
  /// Each press of its key toggles a button. What nobody was waiting for is counted.
  struct KeyButton {
    /// Gives the event code.
    int Toggle(bool awaited);

    bool down = false;
    int presses = 0;
    int releases = 0;
  };

  struct Emulation {
    graphics::Point at;
    int step = 0;
    std::optional<graphics::Image> under_arrow;  ///< Held while the arrow is drawn.
    KeyButton left;
    KeyButton right;
  };

  int KeyboardStep(MouseButton button);
  int ActOnKey(int key, MouseButton button);
  bool TakeCounted(int KeyButton::* count, MouseButton button);
  void ToggleSoftCursor();

  graphics::Canvas& canvas_;
  bool forced_ = false;
  std::optional<Emulation> emulation_;
};

}  // namespace trivia
