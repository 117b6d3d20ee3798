/*
 * Shows four pages of instructions and lets the player turn them until Done. A page is an index
 * from 0 to 3; one function draws it, waits, and gives the index of the next, so the loop around
 * it keeps no other state. Digit keys jump straight to a page, and three buttons turn or leave.
 * Pages, digits and turns are tables matched by index, so their orders have to change together.
 */
#include "trivia/help_pages.h"

#include <fmt/core.h>

#include <algorithm>

#include "trivia/choices.h"

namespace trivia {
namespace {

// Starts at y 55, lower than the other pages, to leave room for the title drawn at y 25.
constexpr Label HelpPage1[] = {
    {{10, 55}, "   The aim of the game is simple.  You"},
    {{10, 70}, "must move your token around the board and"},
    {{10, 85}, "collect five pieces to fill your token.  "},
    {{10, 100}, "You are awarded a colored piece every time"},
    {{10, 115}, "you correctly answer a question of a"},
    {{10, 130}, "particular category."},
    {{10, 145}, "   Player 1 begins the game and continues"},
    {{10, 160}, "as long as questions are answered correctly."},
    {{10, 175}, "An incorrect answer causes play to pass"},
    {{10, 190}, "to the next player."},
};

constexpr Label HelpPage2[] = {
    {{5, 40}, "  The current player is shown in yellow"},
    {{10, 55}, "above their token.  To begin your turn"},
    {{10, 70}, "either click on Roll or press R on the"},
    {{10, 85}, "keyboard."},
    {{10, 100}, "  The die will roll and display the number"},
    {{10, 115}, "of spaces to move.  Your token will move "},
    {{10, 130}, "that number of spaces and a question from "},
    {{10, 145}, "that category will appear."},
    {{10, 160}, "  Select the answer you believe is correct"},
    {{10, 175}, "by clicking the box or typing the letter on"},
    {{10, 190}, "the keyboard.  You will then be informed if"},
    {{10, 205}, "you chose wisely."},
};

constexpr Label HelpPage3[] = {
    {{5, 40}, "  You may change the options by choosing"},
    {{10, 55}, "SetUp.  This allows you to change each"},
    {{10, 70}, "category individually bu clicking on its"},
    {{10, 85}, "color box, change all categories using the"},
    {{10, 100}, "All box or let the computer choose the"},
    {{10, 115}, "categories by clicking the ? box.  You"},
    {{10, 130}, "may also select the type of question,"},
    {{10, 145}, "either True and False (easy) or Multiple"},
    {{10, 160}, "Choice (harder); toggle the sound on or"},
    {{10, 175}, "off; and select the number of players."},
    {{10, 190}, "Making changes automatically starts a"},
    {{10, 205}, "new game."},
};

constexpr Label HelpPage4[] = {
    {{10, 40}, "  If you have any comments on this game"},
    {{10, 55}, "please contact the author at the address"},
    {{10, 70}, "below - any letters are answered.  If you"},
    {{10, 85}, "are interested in adding new categories"},
    {{10, 100}, "please write for the newest list."},
    {{10, 130}, "    The Triptych project"},
    {{10, 145}, "    has no postal address:"},
    {{10, 160}, "    write to its maintainers, at"},
    {{10, 175}, "    the place this game came from."},
};

constexpr std::span<const Label> kPages[] = {HelpPage1, HelpPage2, HelpPage3, HelpPage4};
constexpr int kPageCount = std::size(kPages);
// One digit for each entry of `kPages`: a digit found here is used as an index without another
// check.
constexpr std::string_view kPageKeys = "1234";
constexpr std::chrono::milliseconds kPagePause{100};

// Indexes into `kTurns`, which must keep this order.
enum Turn { kNext, kPrev, kDone };

// Button places count from the viewport and areas from the screen, so their numbers differ for the
// same button.
constexpr Choice kTurns[] = {{{{380, 5}, "Next", &kSmallButton}, "nN", {480, 145, 520, 160}},
                             {{{10, 5}, "Prev", &kSmallButton}, "pP", {100, 145, 145, 160}},
                             {{{200, 5}, "Done", &kSmallButton}, "dD", {300, 145, 340, 160}}};

/// The circle makes a copyright sign of the "C".
void DrawTitle(Canvas& canvas) {
  constexpr Label kTitle[] = {
      {{5, 25}, "\"A Trivia Game\""}, {{226, 25}, "C"}, {{250, 25}, "Triptych project"}};
  DrawLabels(canvas, {.colour = Colour::Red, .size = 7, .bold = kBoldDown}, kTitle);
  canvas.Circle({230, 40}, 11);
}

void DrawPage(Canvas& canvas, int page) {
  canvas.ClearViewport();
  DrawBar(canvas, kCentrePage, Colour::White);
  if (page == 0) DrawTitle(canvas);
  DrawLabels(canvas, {.size = 6}, kPages[page]);
}

// The page label looks like a button but is not in `kTurns`, so it is no choice of its own.
void DrawHelpButtons(Canvas& canvas, const Button& page_label) {
  DrawChoices(canvas, kTurns);
  DrawButton(canvas, page_label);
}

/// Once an event counts, the pointer's column alone makes a choice, even against a later hot key.
const Choice& TurnOf(const Event& event) {
  // Needs an event that `ReadPage` has accepted, since the result is dereferenced without a test
  // for the end. Using the area's own top for y leaves a test of x alone. With D pressed at x 500,
  // Next is found first, by its column of 480 to 520; with P pressed at x 320, Prev comes before
  // Done and its key wins.
  return *std::ranges::find_if(kTurns, [&](const Choice& turn) {
    return event.IsOneOf(turn.keys) || turn.area.Contains({event.at.x, turn.area.top});
  });
}

/// Shows a page and gives the one to show next; none after Done.
std::optional<int> ReadPage(Laurel& laurel, int page) {
  // Has to outlive `page_label`, whose caption is a view of it.
  const std::string caption = fmt::format("{} of {}", page + 1, kPageCount);
  const Button page_label = {{380, 228}, caption, &kSmallButton};
  DrawPage(laurel.canvas, page);
  DrawHelpButtons(laurel.canvas, page_label);
  laurel.machine.Delay(kPagePause);

  const Event event = AwaitEvent(laurel, [](const Event& next) {
    return next.IsOneOf(kPageKeys) || Chosen(kTurns, next, Pointing::ClickOrAnyKey);
  });
  // Digits are tested first, so the pointer's place does not matter to them.
  if (event.IsOneOf(kPageKeys)) {
    PressButton(laurel, page_label);
    // "3" gives 2, the index of the third page.
    return event.code - kPageKeys.front();
  }
  const Choice& turn = TurnOf(event);
  PressButton(laurel, turn.button);
  // `turn` refers into `kTurns`, so its address tells which turn it is.
  if (&turn == &kTurns[kDone]) return std::nullopt;
  // Wraps at both ends: Next on index 3 gives 4 % 4 = 0, and Prev on index 0 gives 3 % 4 = 3.
  return (page + (&turn == &kTurns[kNext] ? 1 : kPageCount - 1)) % kPageCount;
}

// `first_page` must be a valid index into `kPages`.
void RunHelpPages(Laurel& laurel, int first_page) {
  for (std::optional<int> page = first_page; page;) page = ReadPage(laurel, *page);
  laurel.machine.Delay(kPagePause);
}

}  // namespace

void ShowInstructions(Laurel& laurel) { RunHelpPages(laurel, 0); }

}  // namespace trivia
