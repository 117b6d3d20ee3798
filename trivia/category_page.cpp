/*
 * Draws a page of ten lettered categories and stores the chosen one in a slot of the game. A table
 * built at compile time gives each letter its button, keys and click area, and serves both the
 * drawing and the wait. A letter's index is also its `Category` value, so the table has to keep
 * the order of that type.
 */
#include "trivia/category_page.h"

#include <string>

#include "trivia/choices.h"

namespace trivia {
namespace {

constexpr std::array<std::string_view, kSlots> kSlotNumbers = {"One", "Two", "Three", "Four",
                                                               "Five"};
constexpr Rect kClickStrip = {115, 351, 514, 379};

// Buttons are placed in the viewport, but areas on the screen. The areas share out the strip
// without gaps: A has x 115 to 138, B 139 to 188, C 189 to 228, and J ends at 508.
constexpr std::array<Choice, kCategories> kLetters = [] {
  constexpr std::string_view kKeys = "AaBbCcDdEeFfGgHhIiJj";
  std::array<Choice, kCategories> letters;
  int left = kClickStrip.left;
  for (int i = 0; i < kCategories; ++i) {
    const int right = i == 0 ? 138 : 148 + 40 * i;
    letters[i] = {{{15 + 40 * i, 213}, kKeys.substr(2 * i, 1), &kLetterButton},
                  kKeys.substr(2 * i, 2),
                  {left, kClickStrip.top, right, kClickStrip.bottom}};
    left = right + 1;
  }
  return letters;
}();

void DrawCategoryList(Canvas& canvas) {
  constexpr TextStyle kEntry = {.colour = Colour::White, .scale = kLarge};
  constexpr int kRows = kCategories / 2;
  for (int i = 0; i < kCategories; ++i) {
    // Five rows in two columns: entry 7 has column 1 and row 2, and so lies at 230, 110.
    const Point at = {20 + 210 * (i / kRows), 50 + 30 * (i % kRows)};
    DrawText(canvas, kEntry, at, kLetters[i].button.caption);
    DrawText(canvas, kEntry, at + Point{25, 0}, CategoryNames[i]);
  }
}

// `slot` counts from 0 and must be below `kSlots`, as it indexes the number words.
void DrawCategoryPage(Canvas& canvas, int slot) {
  canvas.ClearViewport();
  DrawOutline(canvas, kCentrePage, Colour::White);
  DrawText(canvas, {.colour = Colour::Yellow, .scale = kLarge}, {60, 10},
           "Please Choose Category Number " + std::string(kSlotNumbers[slot]));
  DrawText(canvas, {.colour = Colour::LightGreen}, {75, 30},
           "Click a letter box with the left mouse button");
  DrawCategoryList(canvas);
  DrawChoices(canvas, kLetters);
}

}  // namespace

void ChooseCategory(Laurel& laurel, int slot) {
  DrawCategoryPage(laurel.canvas, slot);
  // The strip reaches a little beyond the last letter: a click there leaves the slot as it is.
  std::optional<int> letter;
  AwaitEvent(laurel, [&](const Event& event) {
    letter = Chosen(kLetters, event, Pointing::Click);
    return letter || (event.Clicked() && event.InRect(kClickStrip));
  });
  if (!letter) return;
  PressButton(laurel, kLetters[*letter].button);
  laurel.game.ChosenCategories[slot] = static_cast<Category>(*letter);
}

}  // namespace trivia
