/*
 * Prepares the screen and the music and explains the keypad to a player without a mouse. Fonts are
 * registered before graphics open, and a failure in either prints a message and ends the program
 * by an exception that nothing here catches. Music is optional: a refusal or a missing file
 * returns quietly. The yes or no question and the usage page are drawn on the screen, so graphics
 * must be open first.
 */
#include "trivia/start_up.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "platform/host/code_page.h"
#include "trivia/boxes.h"
#include "trivia/drawing.h"

namespace trivia {
namespace {

struct NamedFont {
  Font font;
  std::string_view name;
};

constexpr NamedFont kFonts[] = {{Font::Gothic, "Gothic"},   {Font::SansSerif, "SansSerif"},
                                {Font::Small, "Small"},     {Font::Triplex, "Triplex"},
                                {Font::Simplex, "Simplex"}, {Font::TripleScript, "Triple Script"}};

constexpr std::string_view kDriverProgram = "sbfmdrv.com";
constexpr int kAccessDenied = 5;

// Each line is placed by hand, 15 pixels apart with wider gaps between groups; the text is not
// wrapped.
constexpr Label kKeyboardUsage[] = {
    {{150, 140}, "   No mouse was detected on your system"},
    {{150, 155}, "so you must use the keyboard to emulate "},
    {{150, 170}, "a mouse.   Please make sure your \"Num Lock\""},
    {{150, 185}, "key is turned off. "},
    {{150, 200}, "   To move the cursor you will use the "},
    {{150, 215}, "arrow keys, normally on the numeric pad"},
    {{150, 230}, "of your keyboard.  Movement is as follows:"},
    {{150, 255}, "   4 (<-) moves the mouse left"},
    {{150, 270}, "   6 (->) moves the mouse right"},
    {{150, 285}, "   8 (up arrow) moves the mouse up"},
    {{150, 300}, "   2 (down arrow) moves the mouse down"},
    {{150, 315}, "   1,7,9,3 move the mouse diagonally"},
    {{150, 335}, "   0 (Ins key) is the left button"},
    {{150, 350}, "   . (Del key) is the right button"},
    {{150, 370}, "   - decreases mouse movement"},
    {{150, 385}, "   + increases mouse movement"},
};

[[noreturn]] void GraphAbort(pc::Console& console, std::string_view name, graphics::Result result) {
  console.WriteLine(fmt::format("{}: {}", name, Message(result)));
  throw pc::Exit{1};
}

/// The current directory, then those of SOUND and of PATH. A list is divided by semicolons or, as
/// on the host, by colons other than a drive's.
std::vector<std::string> DriverPlaces(const pc::Environment& environment) {
  std::string list = host::FromUtf8(environment.Get("SOUND") + ";" + environment.Get("PATH"));
  for (std::size_t at = 0; at < list.size(); ++at) {
    // A colon before a backslash belongs to a drive. In "C:\SB:/opt" the first stays and the
    // second becomes a semicolon. At the end of the list the next character reads as a null, so a
    // final colon is replaced too.
    if (list[at] == ':' && list[at + 1] != '\\') list[at] = ';';
  }
  std::vector<std::string> places = {std::string(kDriverProgram)};
  std::istringstream directories(list);
  for (std::string directory; std::getline(directories, directory, ';');) {
    // An empty entry, as when SOUND is empty, would otherwise look in the root directory.
    if (!directory.empty()) places.push_back(fmt::format("{}/{}", directory, kDriverProgram));
  }
  return places;
}

std::optional<std::string> FindDriverProgram(const pc::Machine& machine) {
  for (const std::string& place : DriverPlaces(machine.environment)) {
    // The first place found wins, so the current directory comes before SOUND and SOUND before
    // PATH.
    if (machine.files.Find(place)) return place;
  }
  return std::nullopt;
}

}  // namespace

void InitGraphicsWithFonts(Laurel& laurel) {
  pc::Console& console = laurel.machine.console;
  for (const auto& [font, name] : kFonts) {
    const graphics::Result registered = laurel.canvas.RegisterFont(font);
    if (registered != graphics::Result::Ok) GraphAbort(console, name, registered);
  }
  const graphics::Result opened = laurel.canvas.Open();
  if (opened == graphics::Result::Ok) return;
  console.WriteLine(fmt::format("Graphics error: {}", Message(opened)));
  console.WriteLine("Program aborted ...");
  throw pc::Exit{1};
}

void StartSoundDriver(Laurel& laurel) {
  pc::Machine& machine = laurel.machine;
  if (!MusicOffered(machine.environment.arguments)) return;
  const std::optional<std::string> program = FindDriverProgram(machine);
  const auto FileExists = [&](std::string_view name) { return machine.files.CanRead(name); };
  // Comes before the question, so that the player is not asked about music whose files are
  // missing.
  if (!program || !std::ranges::all_of(kSongFiles, FileExists)) return;
  if (!YesNoBox(laurel, {140, 200}, "Do you want to use Sound Blaster?")) return;

  // Found is not the same as readable: a program that exists but cannot be read gets the message,
  // and the driver is not started.
  if (FileExists(*program)) {
    laurel.music.InitFmDriver();
  } else {
    machine.console.WriteLine(fmt::format("Dos Error #{}", kAccessDenied));
  }
}

void ShowKeyboardUsage(Laurel& laurel) {
  constexpr TextStyle kHeading = {
      .font = Font::SansSerif, .horizontal = Horizontal::Centre, .vertical = Vertical::Centre};
  Canvas& canvas = laurel.canvas;
  DrawBar(canvas, {130, 60, 510, 460}, Colour::LightMagenta);
  DrawBar(canvas, {140, 95, 500, 450}, Colour::White);
  DrawText(canvas, kHeading.In(Colour::Red), {325, 110}, "Keyboard Usage");
  DrawText(canvas, kHeading, {320, 70}, "Laurelix");
  DrawLabels(canvas, {.size = 5, .vertical = Vertical::Centre}, kKeyboardUsage);
  DrawText(canvas, kContinuePrompt.In(Colour::Green), {320, 430},
           "Press a mouse buttom to continue ...");

  // The pointer shows only during the wait, and either button ends it.
  laurel.Mouse.Show();
  laurel.Mouse.WaitUntil([&] { return laurel.Mouse.ButtonPressed(MouseButton::Either); });
  laurel.Mouse.Hide();
}

}  // namespace trivia
