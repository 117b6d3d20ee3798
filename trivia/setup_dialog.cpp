/*
 * Draws the options page and acts on one choice after another until OK is chosen. The index of the
 * chosen row is the action itself, which ties the table of choices to the enum. Choices take
 * effect on the shared settings or game at once, and the next pass clears and draws the page
 * again, so marks and names show the new state. The settings are written to disk only when Disk is
 * chosen; OK merely returns.
 */
#include "trivia/setup_dialog.h"

#include "trivia/boxes.h"
#include "trivia/category_page.h"
#include "trivia/choices.h"
#include "trivia/tokens.h"

namespace trivia {
namespace {

/// In the order of `kChoices`. The first five are the colour slots.
enum Action {
  kRed,
  kBlue,
  kYellow,
  kGreen,
  kViolet,
  kAll,
  kRandom,
  kOne,
  kTwo,
  kThree,
  kFour,
  kTrueFalse,
  kMultiple,
  kSound,
  kNoSound,
  kPlayers,
  kDisk,
  kOk
};

constexpr Button Small(Point at, std::string_view caption) { return {at, caption, &kSmallButton}; }

// A button's position and its click rectangle count from different origins: Red is at 195, 40 but
// is clicked from 281, 176. Moving a button means changing both.
constexpr Choice kChoices[] = {
    {Small({195, 40}, "Red"), "rR", {281, 176, 344, 200}},
    {Small({195, 65}, "Blue"), "bB", {281, 201, 344, 225}},
    {Small({195, 90}, "Yellow"), "yY", {281, 226, 344, 250}},
    {Small({195, 115}, "Green"), "gG", {281, 251, 344, 275}},
    {Small({195, 140}, "Violet"), "vV", {281, 276, 344, 300}},
    {Small({195, 165}, "All"), "aA", {281, 301, 344, 325}},
    {Small({195, 190}, "?"), "?", {281, 326, 344, 350}},
    {Small({261, 190}, "1"), "1", {361, 326, 402, 349}},
    {Small({304, 190}, "2"), "2", {403, 326, 445, 349}},
    {Small({347, 190}, "3"), "3", {446, 326, 488, 349}},
    {Small({390, 190}, "4"), "4", {489, 326, 529, 349}},
    {Small({390, 40}, "T/F"), "tT", {486, 176, 529, 200}},
    {Small({390, 65}, "Multi"), "mM", {486, 201, 529, 225}},
    {Small({390, 115}, "Sound"), "sS", {486, 251, 529, 275}},
    {Small({390, 140}, "None"), "nN", {486, 276, 529, 299}},
    {{{15, 220}, "Players"}, "pP", {116, 361, 174, 384}},
    {{{370, 220}, "Disk"}, "dD", {471, 361, 529, 384}},
    {{{185, 220}, "OK"}, "oO", {281, 351, 344, 389}},
};
// Catches a missing or extra row, with 18 rows for actions 0 to 17, but not two rows in the wrong
// order.
static_assert(std::size(kChoices) == kOk + 1);

constexpr Label kHeadings[] = {{{45, 5}, "Change Categories"},
                               {{285, 5}, "Question Type"},
                               {{310, 85}, "Sound"},
                               {{265, 160}, "Number of Players"}};
constexpr Label kOptions[] = {{{70, 165}, "Change All"},    {{70, 190}, "Random"},
                              {{270, 40}, "True or False"}, {{270, 65}, "Multiple Choice"},
                              {{270, 115}, "Sound On"},     {{270, 140}, "Sound Off"}};

constexpr Scale kOptionScale = {{5, 4}, {5, 4}};
constexpr TextStyle kOption = {.scale = kOptionScale};
constexpr TextStyle kMark = {.colour = Colour::Red, .scale = kOptionScale, .bold = kBoldDown};

void DrawSetupFrame(Canvas& canvas) {
  canvas.ClearViewport();
  DrawBar(canvas, kCentrePage, Colour::LightCyan);
  DrawLabels(canvas, {.colour = Colour::Blue, .size = 6}, kHeadings);
  canvas.SetColour(Colour::Blue);
  canvas.Line({0, 215}, {440, 215});
  canvas.Line({250, 215}, {250, 0});
}

// Takes the row from the slot's own button, so that the colour bar and the category name stay
// level with it: slot 2 gives 90, as Yellow does.
int RowOf(int slot) { return kChoices[kRed + slot].button.at.y; }

void DrawSetupButtons(Canvas& canvas) {
  for (int slot = 0; slot < kSlots; ++slot) {
    DrawBar(canvas, RectAt({15, RowOf(slot)}, {40, 20}), ColourSlot[slot]);
  }
  DrawChoices(canvas, kChoices);
}

void DrawSetupOptions(Laurel& laurel) {
  Canvas& canvas = laurel.canvas;
  for (int slot = 0; slot < kSlots; ++slot) {
    DrawText(canvas, kOption, {70, RowOf(slot)}, NameOf(laurel.game.ChosenCategories[slot]));
  }
  DrawLabels(canvas, kOption, kOptions);
  // The heights are those of the option rows, 40 and 65 for the question type and 115 and 140 for
  // sound.
  DrawText(canvas, kMark, {255, laurel.settings.TrueFalseMode ? 40 : 65}, "->");
  DrawText(canvas, kMark, {255, laurel.settings.EffectsOn ? 115 : 140}, "->");
}

void SaveOrTell(Laurel& laurel) {
  try {
    SaveSettings(laurel.machine.files, laurel.settings);
  } catch (const pc::FileError& error) {
    ResultBox(laurel, false, "Could not save", error.what());
  }
}

// The range tests rely on the order of the enum and of the branches: by the time kFour is
// compared, the slots, kAll and kRandom are gone, which leaves kOne to kFour.
void Act(Laurel& laurel, Action action) {
  Settings& settings = laurel.settings;
  if (action <= kViolet) {
    ChooseCategory(laurel, action - kRed);
  } else if (action == kAll) {
    for (int slot = 0; slot < kSlots; ++slot) ChooseCategory(laurel, slot);
  } else if (action == kRandom) {
    laurel.game.ChosenCategories = RandomCategories(laurel.machine.random);
  } else if (action <= kFour) {
    // kThree is 9 and kOne is 7, so 9 - 7 + 1 gives three players. The count is set before the new
    // game, which draws that many tokens.
    settings.PlayerCount = action - kOne + 1;
    NewGame(laurel);
  } else if (action == kTrueFalse || action == kMultiple) {
    settings.TrueFalseMode = action == kTrueFalse;
  } else if (action == kSound || action == kNoSound) {
    settings.EffectsOn = action == kSound;
  } else if (action == kPlayers) {
    for (int player = 0; player < settings.PlayerCount; ++player) EnterPlayerName(laurel, player);
  } else if (action == kDisk) {
    SaveOrTell(laurel);
  }
}

}  // namespace

void RunSetup(Laurel& laurel) {
  for (;;) {
    DrawSetupFrame(laurel.canvas);
    DrawSetupButtons(laurel.canvas);
    DrawSetupOptions(laurel);
    const auto action = static_cast<Action>(Choose(laurel, kChoices, Pointing::Click));
    if (action == kOk) return;
    Act(laurel, action);
  }
}

}  // namespace trivia
