// The mouse driver.
#pragma once

#include <array>
#include <cstdint>

#include "platform/host/host.h"

namespace pc {

using host::Button;
using host::Point;

/// Counts presses and releases until it is asked, and lays its pointer over the frame. The pointer
/// is never in screen memory, so it cannot leave a trace.
///
/// Positions are the pixels of the graphics screen, or 640 x 200 in text mode. The driver hears of
/// the mouse only while the machine waits or polls. An absent driver hears and shows nothing.
class Mouse {
 public:
  /// How often something happened since it was last asked for, and where it last did.
  struct Count {
    int times = 0;
    Point at;
  };

  Mouse(host::Host& host, bool present) : host_(host), present_(present) {}

  /// Hides the pointer and forgets counts, limits and the text pointer. False without a driver.
  bool Reset();

  /// Every `Hide` needs a `Show` before the pointer is back; a `Show` too many is ignored.
  void Show();
  void Hide();
  bool Visible() const { return present_ && hidden_ == 0; }

  Point Position() const { return at_; }
  void SetPosition(Point at);
  /// Confines the pointer; both corners are included.
  void SetLimits(Point top_left, Point bottom_right);

  bool IsDown(Button button) const;
  Count TakePresses(Button button);
  Count TakeReleases(Button button);

  /// The cell under the text pointer shows as (cell AND keep) XOR flip, attribute in the high byte.
  void SetTextPointer(std::uint16_t keep, std::uint16_t flip);

  void Notice(const host::MouseEvent& event);
  void DrawPointer(host::Frame& frame) const;

 private:
  struct ButtonState {
    bool down = false;
    Count presses;
    Count releases;
  };
  struct Setup {
    Point top_left;
    Point bottom_right{host::kPictureWidth - 1, host::kPictureHeight - 1};
    std::uint16_t keep = 0xFFFF;
    std::uint16_t flip = 0x7700;
  };

  Point Confined(Point at) const;

  host::Host& host_;
  bool present_;
  int hidden_ = 1;
  Point at_;
  Setup setup_;
  std::array<ButtonState, 3> buttons_{};
};

}  // namespace pc
