/*
 * Turns keys and clicks into the index of a chosen button. The wait hands each event to a test and
 * ends when the test accepts it; the choosing code supplies a test that also keeps the index it
 * found.
 */
#include "trivia/choices.h"

#include <algorithm>

namespace trivia {

bool Event::IsOneOf(std::string_view keys) const {
  // Read as unsigned, a key is from 0 to 255 and so can never equal `kClick`, which is -1.
  return std::ranges::any_of(keys, [&](unsigned char key) { return key == code; });
}

Event AwaitEvent(Laurel& laurel, const std::function<bool(const Event&)>& wanted) {
  laurel.Mouse.Show();
  Event event;
  do {
    event.code = laurel.Mouse.WaitEvent(MouseButton::Left);
    event.at = laurel.Mouse.GetPos();
  } while (!wanted(event));
  laurel.Mouse.Hide();
  return event;
}

void DrawChoices(Canvas& canvas, Choices choices) {
  for (const Choice& choice : choices) DrawButton(canvas, choice.button);
}

std::optional<int> Chosen(Choices choices, const Event& event, Pointing pointing) {
  auto found =
      std::ranges::find_if(choices, [&](const Choice& one) { return event.IsOneOf(one.keys); });
  // With `ClickOrAnyKey`, a key that is no hot key acts like a click where the pointer lies. Where
  // areas overlap, the first in the list wins.
  if (found == choices.end() && (event.Clicked() || pointing == Pointing::ClickOrAnyKey)) {
    found =
        std::ranges::find_if(choices, [&](const Choice& one) { return event.InRect(one.area); });
  }
  if (found == choices.end()) return std::nullopt;
  return found - choices.begin();
}

int Choose(Laurel& laurel, Choices choices, Pointing pointing) {
  std::optional<int> chosen;
  AwaitEvent(laurel, [&](const Event& event) {
    chosen = Chosen(choices, event, pointing);
    return chosen.has_value();
  });
  // The wait ends only once `chosen` is set, so it can be dereferenced here.
  PressButton(laurel, choices[*chosen].button);
  return *chosen;
}

void DrawClickHint(Canvas& canvas, Colour colour) {
  DrawText(canvas, {.colour = colour}, {100, 232}, "Click a box with the left mouse button");
}

}  // namespace trivia
