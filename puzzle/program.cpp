/*
 * Runs the program from start to exit. `PastureMain` settles the sound, opens the graphics, plays
 * the intro, loads the images and then goes from menu to game and back until the player stops. A
 * game is a run of levels that lasts as long as they end as covered, and its score then goes to
 * the tables. Failures at the start and file errors that reach `PastureMain` end in `FailAfter`,
 * which holds the message on the screen and throws `pc::Exit`.
 */
#include "puzzle/program.h"

#include <chrono>
#include <concepts>
#include <string>
#include <string_view>

#include "puzzle/file_names.h"
#include "puzzle/intro.h"
#include "puzzle/level_screen.h"
#include "puzzle/menu.h"
#include "puzzle/score_screen.h"
#include "puzzle/score_tables.h"
#include "puzzle/sound_config.h"

namespace puzzle {
namespace {

constexpr int kFailure = 1;
constexpr std::string_view kCannotStart = "Sorry, HOLMFELD can not be started.";

/// The window goes with the program, so a last message stays this long, or until a key.
constexpr std::chrono::seconds kReadingTime{4};

constexpr std::string_view kExitLines[] = {
    "The Triptych project",
    "HOLMFELD, with its pictures, letters and music, is the work of its developers.",
    "It lives beside TOCSINKP, the event reminder,",
    "and laurel, the trivia board game.",
    "Your best scores are kept for the next time.",
    "Thank you for playing!",
    "",
};

/// Closing the window on the last message does not make a success of the run.
[[noreturn]] void FailAfter(std::invocable auto wait) {
  try {
    wait();
  } catch (const pc::Break&) {
    throw pc::Exit{kFailure};
  }
  throw pc::Exit{kFailure};
}

// For use before `InitGraphics`: unlike `ErrorStop` it does not close the canvas, and it waits for
// a key without a time limit.
[[noreturn]] void FatalStartError(Holmfeld& app, std::string_view reason) {
  pc::Console& console = app.machine.console;
  console.Clear();
  console.WriteLine(kCannotStart);
  console.WriteLine(reason);
  console.WriteLine("Press a key.");
  FailAfter([&] { app.keys.WaitKey(); });
}

/// Ends the program with two lines on the text console, and needs nobody to answer. A long reason
/// (a folder of the host) takes more.
[[noreturn]] void ErrorStop(Holmfeld& app, std::string_view heading, std::string_view reason) {
  app.canvas.Close();
  app.machine.console.WriteLine(heading);
  for (const std::string_view line : pc::BrokenLines(reason, host::kTextColumns)) {
    app.machine.console.WriteLine(line);
  }
  FailAfter([&] {
    // A key left over from before the message would otherwise end the wait at once.
    app.keys.FlushKeys();
    app.keys.IdleUntilKey(app.machine.Now() + kReadingTime);
  });
}

void InitGraphics(Holmfeld& app) {
  if (app.canvas.Open() != graphics::Result::Ok) {
    ErrorStop(app, kCannotStart, "It needs VGA graphics.");
  }
}

void StartUp(Holmfeld& app, bool with_sound) {
  const pc::Files& files = app.machine.files;
  // On a first run this writes tables of default entries, so that there is a file to read after
  // the first game.
  if (!files.Find(kScoreFile)) ResetScoreTables(files);
  // Tested before the graphics open, while the text console can still show the message.
  if (!files.CanRead(kImageFile)) {
    FatalStartError(app, "File " + std::string(kImageFile) + " not found.");
  }
  InitGraphics(app);
  if (with_sound) app.music.StartMusic();
  PlayIntro(app);
  app.canvas.ClearViewport();
  app.fader.SetGamePalette();
  app.machine.random.SeedFromClock();
}

void PlayGame(Holmfeld& app, const PastureSize& size) {
  // Starts from a new `Game`, so level and score of the last one do not carry over.
  app.game = {.size = size};
  do {
    app.game.StartLevel(app.machine.random);
    RunLevel(app);
  } while (app.game.LevelState == Outcome::Covered);
  UpdateScoreTable(app);
}

void PlayGames(Holmfeld& app) {
  while (const std::optional<PastureSize> size = MainMenu(app)) {
    PlayGame(app, *size);
    app.text.Draw({"play again?", DrawTextLarge, {445, 435}});
    // A yes leads back to the menu, where another size can be chosen.
    if (!app.keys.AnswerIsYes()) return;
  }
}

void ExitProgram(Holmfeld& app) {
  app.canvas.Close();
  for (const std::string_view line : kExitLines) app.machine.console.WriteLine(line);
  // The exit lines are written first, so they can be read during the fade.
  app.music.FadeAndStop();
}

}  // namespace

void PastureMain(Holmfeld& app) {
  try {
    // The sound setting is read before `StartUp` begins, so its question appears on the text
    // console.
    StartUp(app, ReadSoundConfig(app.machine));
    app.images = LoadImages(app.machine.files);
    PlayGames(app);
    ExitProgram(app);
  } catch (const pc::FileError& error) {
    ErrorStop(app, "Input/output error.", error.what());
  }
}

}  // namespace puzzle
