// The worm that crawls over the blanked screen.
#pragma once

#include "platform/pc/random.h"
#include "platform/runtime/screen.h"

namespace toolkit {

/// It goes straight until it meets the screen's edge, and there turns at random.
class Worm {
 public:
  /// Draws the body behind the head, and moves or turns the head.
  void Step(runtime::Screen& screen, pc::Random& random);

 private:
  static constexpr int kDown = 5;

  void Turn(pc::Random& random);

  runtime::Position head_{8, 10};
  /// Directions count clockwise from 1, which is up.
  int direction_ = kDown;
  int previous_direction_ = kDown;
  /// The first segment that still lies along the previous direction.
  int bend_ = 1;
};

}  // namespace toolkit
