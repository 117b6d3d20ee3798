// The title screen.
#include "reminder/title.h"

#include "reminder/toolkit/mouse.h"

namespace reminder {
namespace {

using runtime::Colour;
using runtime::Colours;
using namespace runtime::literals;

// Draws one title window for two uses: at the start, where it goes away by itself, and as an about
// box, which waits for input. Both drop the mouse presses at the end, so that a click meant for
// the title does not act on the menu behind it.
constexpr Colours kName{Colour::Yellow, Colour::Magenta};

// Starts in column 2 and is two columns short of the screen, which keeps the text off the sides of
// the frame.
runtime::Label Centred(int row, std::string_view text, std::optional<Colours> colours = {}) {
  return {{row, 2}, runtime::Centre(text, runtime::kColumns - 2), colours};
}

runtime::WindowLayout TitleScreen() {
  return {.at = pc::Position{5, 1},
          .rows = 16,
          .colours = Colours{Colour::White, Colour::Magenta},
          .boxes = {{{1, 1, 16, runtime::kColumns}, "╔═╗║ ║╚═╝"_cp}},
          .labels = {
              Centred(2, "Written by the Triptych project"),
              Centred(4, "T O C S I N K E E P E R ! !", kName),
              Centred(5, kVersion, kName),
              Centred(7, "Published by the Triptych project"),
              Centred(8, "with the trivia game Laurelix and the hole puzzle Holmfeld"),
              {{11, 16}, "Help:     F1 on any screen"},
              {{12, 16}, "Manual:   README.md, with the source"},
              {{13, 16}, "Events:   EVENT.dat, in the current directory"},
              {{14, 16}, "Warnings: Utilities, Review of Alarums!!"},
          }};
}

}  // namespace

void ShowTitle(App& app) {
  pc::Machine& machine = app.machine;
  const runtime::Window title(app, TitleScreen());
  const pc::Instant end = machine.Now() + std::chrono::seconds(5);
  while (machine.Now() < end && !machine.keyboard.Peek()) machine.Idle(end);
  // Peek only looked at the key, so it is still waiting here and would otherwise reach the menu
  // bar.
  machine.keyboard.Clear();
  for (const pc::Button button : {pc::Button::Left, pc::Button::Right, pc::Button::Middle}) {
    FFBTNPRS(app, button);
  }
  CLEARBTNPRS(app);
}

void ABOUT(App& app) {
  toolkit::Frame frame(app, toolkit::Generic("ABOUT"));
  // Stays up through the input below and is taken down before the frame ends.
  const runtime::Window title(app, TitleScreen());
  frame.Input(toolkit::EntryMode::Ask);
  ForgetPress(app);
}

}  // namespace reminder
