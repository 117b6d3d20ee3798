/*
 * Draws the column to the right of the pasture, from x 480 on. The status fills the upper half;
 * messages, the brief rules and the key line share the lower one. Nothing here records what is on
 * the screen: text is drawn over what is there, and tiling the background over an area clears it.
 * A message therefore stays until `CoverMessage` or a redraw of the lower panel.
 */
#include "puzzle/side_panel.h"

#include <chrono>
#include <string>
#include <utility>

namespace puzzle {
namespace {

constexpr graphics::Rect kStatusArea{480, 0, 639, 239};
constexpr graphics::Rect kLowerArea{480, 240, 639, 479};
// Spans both message lines but ends above the key line at 465, so covering a message leaves that
// line in place.
constexpr graphics::Rect kMessageArea{480, 320, 639, 399};
constexpr Point kUpperLine{500, 330};
constexpr Point kLowerLine{500, 360};

// Pointers to members let one loop read the current numbers from `app.game`. Four lines of 60
// pixels fill the 240 of `kStatusArea`, so a fifth would need more room.
constexpr std::pair<std::string_view, int Game::*> kStatusLines[] = {
    {"level:", &Game::Level},
    {"holes:", &Game::HolesLeft},
    {"lids:", &Game::LidsLeft},
    {"score:", &Game::Score},
};

constexpr Label kKeyLineWithSound{"F1-help  F2-sound  Esc-quit", DrawTextSmallLit, {485, 465}};
constexpr Label kKeyLineWithoutSound{"F1-help  Esc-quit", DrawTextSmallLit, {525, 465}};

constexpr std::string_view kBriefRules[] = {
    "Put lids on all the holes you", "can find. The signs indicate",
    "the number of holes in the",    "adjoining squares. A sign",
    "with a 2 for instance, means",  "that in two of the adjoining",
    "parts of the pasture there",    "is a hole.",
    "The game is over when you",     "fall into a hole or there are",
    "more holes then lids left.",    "Use the arrowkeys to move,",
    "and ENTER to cover a hole.",
};

void DrawLowerPanel(Holmfeld& app) {
  app.TileBackground(kLowerArea);
  // F2 is offered only if there is sound, in step with `ToggleSound`.
  app.text.Draw(app.music.state() == SoundState::Off ? kKeyLineWithoutSound : kKeyLineWithSound);
}

}  // namespace

void DrawSidePanel(Holmfeld& app) {
  DrawLowerPanel(app);
  DrawStatusPanel(app);
}

void DrawStatusPanel(Holmfeld& app) {
  app.TileBackground(kStatusArea);
  for (int y = 0; const auto& [label, value] : kStatusLines) {
    app.text.Draw({label, DrawTextLarge, {500, y}});
    app.text.Draw({std::to_string(app.game.*value), DrawTextLargeLit, {530, y + 28}});
    y += 60;
  }
}

void ShowMessage(Holmfeld& app, std::string_view upper, std::string_view lower) {
  app.text.Draw({upper, DrawTextLarge, kUpperLine});
  app.text.Draw({lower, DrawTextLarge, kLowerLine});
}

void CoverMessage(Holmfeld& app) { app.TileBackground(kMessageArea); }

void ShowOutcome(Holmfeld& app) {
  switch (app.game.LevelState) {
    case Outcome::Covered: app.text.Draw({"ready!", DrawTextLargeLit, kLowerLine}); break;
    case Outcome::GivenUp: ShowMessage(app, "", "so soon?"); break;
    case Outcome::TooFewLids: ShowMessage(app, "uh-oh...", ""); break;
    case Outcome::Fell: ShowMessage(app, "whoops!", "a hole!"); break;
    case Outcome::Playing: break;
  }
  // The request reaches below `kMessageArea`, so `CoverMessage` does not remove all of it;
  // `DrawSidePanel` does.
  app.text.Draw({"press ", DrawTextLarge, {500, 395}});
  app.text.Draw({"a key...", DrawTextLarge, {500, 425}});
}

void ShowPlayHelp(Holmfeld& app) {
  // Thirteen lines in steps of 12 end at 420, just above the key request at 438.
  for (int y = 276; const std::string_view line : kBriefRules) {
    app.text.Draw({line, DrawTextSmallLit, {485, y}});
    y += 12;
  }
  app.text.Draw({"Press a key.", DrawTextSmallLit, {525, 438}});
  app.keys.WaitKey();
  // The rules reach beyond the message area, so the whole lower half is drawn again, and a message
  // that stood there is gone too.
  DrawLowerPanel(app);
  app.keys.FlushKeys();
}

void ToggleSound(Holmfeld& app) {
  if (app.music.state() == SoundState::Off) return;
  app.music.Toggle();
  // Read after `Toggle`, so the text names the new state.
  const bool muted = app.music.state() == SoundState::Muted;
  app.text.Draw({muted ? "sound off" : "sound on", DrawTextLarge, {490, 360}});
  app.machine.Delay(std::chrono::seconds{1});
  CoverMessage(app);
}

}  // namespace puzzle
