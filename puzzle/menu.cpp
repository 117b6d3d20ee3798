/*
 * Draws the menu and turns a key into a pasture size or the end of the program. `MainMenu` loops:
 * the rules page and the score reset come back to a freshly drawn menu, while a size or quit
 * leaves the loop with the screen faded out. A digit stands for both a row on the screen and an
 * entry of `kPastureSizes`, so keys, rows and sizes must keep the same order.
 */
#include "puzzle/menu.h"

#include <string>

#include "puzzle/score_tables.h"

namespace puzzle {
namespace {

constexpr Key kHelpKey = '5';
constexpr Key kQuitKey = '6';
// `MainMenu` takes a key from this list that has no case of its own as a size, so a key added here
// needs a case there.
constexpr Key kMenuKeys[] = {'1', '2', '3', '4', kHelpKey, kQuitKey, kCtrlR};

constexpr Label kHeading{"HOLMFELD", DrawTitle, {160, 0}};

constexpr Label kMenuTexts[] = {
    kHeading,
    {"Choose:", DrawTextLargeLit, {220, 90}},
    {"CTRL-R", DrawTextMedium, {180, 340}},
    {"reset hi-scores", DrawTextMediumLit, {260, 340}},
    {"A game from the Triptych project", DrawTextSmallish, {210, 440}},
    {"Be careful where you tread,", DrawTextSmallLit, {260, 455}},
    {"and leave no hole behind without a lid.", DrawTextSmallLit, {230, 465}},
};

constexpr Label kResetQuestion[] = {
    {"Resetting hi-scores.", DrawTextMedium, {200, 380}},
    {"Are you sure?", DrawTextLargeLit, {200, 400}},
};

/// The empty line parts the two paragraphs.
constexpr std::string_view kRules[] = {
    "The pasture is full of dangerous holes.",
    "Fortunately these holes are marked with signs, but they ",
    "don't tell you where the holes are, only how many there are.",
    "A sign with a 2 for instance, means that in two of the",
    "adjoining parts of the pasture (left, top-left, right, etc.)",
    "there is a hole.",
    "You must try to find these holes and cover them with a lid.",
    "If you fall into a hole, or if the number of lids you have",
    "left is smaller than the number of holes, the game is over.",
    "",
    "You can walk through the pasture using the arrowkeys.",
    "If you want to put a lid on a hole, press ENTER before",
    "moving, then point to where you want to put it. ",
    "If you change your mind just press Esc.",
    "If you want to quit the game, also press Esc.",
};

Key KeyFor(const PastureSize& size) { return static_cast<Key>('0' + size.number); }

// The key sets the row: '1' lands at y 150 and '6' at 150 + 30 * 5 = 300, above the reset line at
// 340.
void DrawOption(Holmfeld& app, Key key, std::string_view name) {
  const int y = 150 + 30 * (key - '1');
  app.text.Draw({std::string(1, key), DrawTextLarge, {180, y}});
  app.text.Draw({name, DrawTextLargeLit, {220, y}});
}

void ShowMenu(Holmfeld& app) {
  app.fader.FadeOutFull();
  app.TileBackground();
  app.text.DrawAll(kMenuTexts);
  for (const PastureSize& size : kPastureSizes) DrawOption(app, KeyFor(size), size.name);
  DrawOption(app, kHelpKey, "help");
  DrawOption(app, kQuitKey, "quit");
  app.fader.FadeIn();
}

void ShowHelpScreen(Holmfeld& app) {
  app.fader.FadeOut();
  app.TileBackground();
  app.text.Draw(kHeading);
  // Fifteen lines from 50 in steps of 25 end at 400, which leaves room for the key request at 435.
  for (int y = 50; const std::string_view line : kRules) {
    app.text.Draw({line, DrawTextMediumLitNear, {10, y}});
    y += 25;
  }
  app.text.Draw({"Press a key...", DrawTextLarge, {240, 435}});
  app.fader.FadeIn();
  app.keys.WaitKey();
}

void OfferReset(Holmfeld& app) {
  app.text.DrawAll(kResetQuestion);
  // The question needs no wiping, because `MainMenu` redraws the whole screen after either answer.
  if (app.keys.AnswerIsYes()) ResetScoreTables(app.machine.files);
}

}  // namespace

std::optional<PastureSize> MainMenu(Holmfeld& app) {
  while (true) {
    ShowMenu(app);
    switch (const Key key = app.keys.NextKeyOf(kMenuKeys)) {
      case kHelpKey: ShowHelpScreen(app); break;
      case kCtrlR: OfferReset(app); break;
      case kQuitKey: app.fader.FadeOutFull(); return std::nullopt;
      // Only '1' to '4' are left for this case, so the index runs from 0 to 3.
      default: app.fader.FadeOut(); return kPastureSizes[key - '1'];
    }
  }
}

}  // namespace puzzle
