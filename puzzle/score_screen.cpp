/*
 * Brings a finished game into its score table and shows the result. `UpdateScoreTable` reads the
 * tables from the file and looks for a place in the one for the size just played. If there is one,
 * it asks for the name, inserts the entry, saves, and shows the lines around it. The top ten
 * follows unless those lines were the top ten already.
 */
#include "puzzle/score_screen.h"

#include <optional>
#include <string>

#include "puzzle/score_tables.h"

namespace puzzle {
namespace {

constexpr int kLinesShown = 10;

constexpr Label kNameQuestion[] = {
    {"You are in the top-100!", DrawTextLarge, {60, 360}},
    {"What is your name?", DrawTextLarge, {60, 400}},
};
constexpr graphics::Rect kNameArea{400, 400, 639, 479};
constexpr std::string_view kCursor = "*";

constexpr Label kKeyRequest[] = {
    {"press", DrawTextLarge, {495, 405}},
    {"a key...", DrawTextLarge, {495, 435}},
};

bool FitsInName(Key key) {
  return key == ' ' || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') ||
         (key >= 'a' && key <= 'z');
}

/// Gives the column at which the name ends.
int DrawName(Holmfeld& app, std::string_view name) {
  app.TileBackground(kNameArea);
  return app.text.Draw({name, DrawTextLargeLit, kNameArea.TopLeft()});
}

std::string EnterName(Holmfeld& app) {
  app.text.DrawAll(kNameQuestion);
  DrawName(app, kCursor);
  std::string EnteredName;
  // Enter pressed at once gives an empty name, which is stored as it is.
  for (Key key = app.keys.NextKey(); key != kEnter; key = app.keys.NextKey()) {
    if (key != kBackspace && !FitsInName(key)) continue;
    if (key == kBackspace && !EnteredName.empty()) EnteredName.pop_back();
    // An eighth character is dropped, and the name stays open for Backspace or Enter.
    if (key != kBackspace && EnteredName.size() < kMaxNameLength) EnteredName += key;
    DrawName(app, EnteredName + std::string(kCursor));
  }
  return EnteredName;
}

void DrawScoreLine(Holmfeld& app, int place, const ScoreEntry& entry, TextStyle style, int y) {
  app.text.Draw({std::to_string(place), style, {60, y}});
  app.text.Draw({entry.name, style, {120, y}});
  app.text.Draw({std::to_string(entry.level), style, {360, y}});
  app.text.Draw({std::to_string(entry.score), style, {480, y}});
}

void DrawPlaces(Holmfeld& app, const ScoreTable& table, int first, std::optional<int> lit) {
  for (int line = 0; line < kLinesShown; ++line) {
    const int place = first + line;
    // With `lit` empty the comparison is false for every place, so no line is lit.
    DrawScoreLine(app, place, table.At(place), place == lit ? DrawTextLargeLit : DrawTextLarge,
                  45 + 30 * line);
  }
}

/// The first of the places that are shown with a new entry.
int FirstPlaceAround(int place) {
  if (place <= kLinesShown) return 1;
  // Places 91 to 100 share one window, 91 to 100, so that `DrawPlaces` does not run past the end
  // of the table.
  if (place > kPlaces - kLinesShown) return kPlaces - kLinesShown + 1;
  // The new entry comes fifth: place 25 shows 21 to 30.
  return place - 4;
}

void ShowNewEntry(Holmfeld& app, const ScoreTable& table, int place) {
  // Draws the name again without the cursor, now that the entry is done.
  const int name_end = DrawName(app, table.At(place).name);
  app.text.Draw({"TOP-100", DrawTextLargeLit, {150, 0}});
  DrawPlaces(app, table, FirstPlaceAround(place), place);
  // The top ten is on the screen already and stays there, so no key is needed to move on.
  if (place <= kLinesShown) return;

  // A long name reaches into the request. It is in the table by now, so it gives way.
  if (name_end > kKeyRequest[0].at.x) app.TileBackground(kNameArea);
  app.text.DrawAll(kKeyRequest);
  app.keys.WaitKey();
}

void ShowTopTen(Holmfeld& app, const ScoreTable& table) {
  app.fader.FadeOut();
  app.TileBackground();
  DrawPlaces(app, table, 1, std::nullopt);
  app.fader.FadeIn();
}

}  // namespace

void UpdateScoreTable(Holmfeld& app) {
  const Game& game = app.game;
  app.TileBackground();
  ScoreTables tables = ReadScoreTables(app.machine.files);
  // Size number 1 uses index 0. This must be a reference, so that `Insert` changes the `tables`
  // that are saved below.
  ScoreTable& table = tables[game.size.number - 1];
  app.fader.FadeIn();

  const std::optional<int> place = table.PlaceFor(game.Score);
  if (place) {
    // `EnterName` runs as part of the argument, so the table is still unchanged while the player
    // types.
    table.Insert(*place, {EnterName(app), game.Level, game.Score});
    // Saved before the next wait, so that closing the window cannot lose what the table shows.
    WriteScoreTables(app.machine.files, tables);
    ShowNewEntry(app, table, *place);
  }
  if (!place || *place > kLinesShown) ShowTopTen(app, table);
}

}  // namespace puzzle
