// Waiting for the player to choose among buttons, by hot key or by pointer.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "trivia/buttons.h"

namespace trivia {

/// A key or a left click, and where the pointer was.
struct Event {
  int code = kNoEvent;
  Point at;

  bool Clicked() const { return code == kClick; }
  bool InRect(Rect area) const { return area.Contains(at); }
  bool IsOneOf(std::string_view keys) const;
};

/// Shows the pointer until an event comes that `wanted` accepts.
Event AwaitEvent(Laurel& laurel, const std::function<bool(const Event&)>& wanted);

struct Choice {
  Button button;
  std::string_view keys;
  Rect area;  ///< On the screen. It is seldom exactly the button's, and often far larger.
};

using Choices = std::span<const Choice>;

/// What makes a pointer that lies in a choice's area count.
enum class Pointing { Click, ClickOrAnyKey };

void DrawChoices(Canvas& canvas, Choices choices);

/// The index of the choice that an event makes. A hot key goes before the pointer.
std::optional<int> Chosen(Choices choices, const Event& event, Pointing pointing);

/// Waits for a choice, presses its button and gives its index.
int Choose(Laurel& laurel, Choices choices, Pointing pointing);

/// The line under the buttons in the board's centre.
void DrawClickHint(Canvas& canvas, Colour colour);

}  // namespace trivia
