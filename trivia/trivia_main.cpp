/*
 * Runs the program from device start-up to the closing screen. TriviaMain starts the devices,
 * shows the title while the award data is read, then alternates between the main menu and the
 * chosen activity until Quit. All steps work on the one Laurel passed in, so the awards stored at
 * the title stage are in place before the menu first appears.
 */
#include "trivia/trivia_main.h"

#include <algorithm>
#include <tuple>

#include "trivia/backdrop.h"
#include "trivia/board_game.h"
#include "trivia/boxes.h"
#include "trivia/browsers.h"
#include "trivia/choices.h"
#include "trivia/picture.h"
#include "trivia/start_up.h"

namespace trivia {
namespace {

constexpr std::string_view kTitlePicture = "neon2.pic";

// The order must match kMenu, because MainMenu turns an index in that table into one of these
// values.
enum class MenuChoice { BoardGame, Awards, VideoAwards, Quit };

constexpr ButtonKind kMenuButton = SizedButton(120, 25);
// The areas adjoin and are wider than the gaps between buttons suggest: x 185 already belongs to
// "Laurel", whose button is placed at x 190.
constexpr Choice kMenu[] = {{{{50, 452}, "Board Game", &kMenuButton}, "bB", {50, 450, 180, 480}},
                            {{{190, 452}, "Laurel", &kMenuButton}, "lL", {181, 450, 320, 480}},
                            {{{330, 452}, "MTV", &kMenuButton}, "mM", {321, 450, 460, 480}},
                            {{{470, 452}, "Quit", &kMenuButton}, "qQ", {461, 450, 590, 480}}};

void StartDevices(Laurel& laurel) {
  InitGraphicsWithFonts(laurel);
  TKeyMouse& mouse = laurel.Mouse;
  // `Reset` takes the driver's pointer away, but not the keypad's arrow.
  if (!mouse.Detect()) mouse.Hide();
  mouse.Reset();
  StartSoundDriver(laurel);
  mouse.Detect();
  mouse.SetPos({75, 375});
  mouse.Hide();
  if (!mouse.driver_present()) ShowKeyboardUsage(laurel);
}

void ShowTitle(Laurel& laurel) {
  std::ignore = LoadPicture(laurel.machine, kTitlePicture);
  std::optional<AwardData> awards = LoadAwardData(laurel.machine.files);
  OkBox(laurel, {140, 365});
  // Checked only after the box, so a failed load is reported once the title has been shown. The
  // dereference below relies on this call not returning.
  if (!awards) AbortWithoutBoard(laurel);
  laurel.awards = std::move(*awards);
}

MenuChoice MainMenu(Laurel& laurel) {
  ShowBackdrop(laurel, "laur4.pic");
  DrawBar(laurel.canvas, {632, 0, 639, 479}, Colour::Black);
  laurel.music.PlayMusic(Song::Menu);
  DrawChoices(laurel.canvas, kMenu);
  // The pointer over an earlier button goes before the hot key of a later one.
  const Choice* chosen = nullptr;
  AwaitEvent(laurel, [&](const Event& event) {
    chosen = std::ranges::find_if(kMenu, [&](const Choice& choice) {
      return event.IsOneOf(choice.keys) || event.InRect(choice.area);
    });
    // An event that matches no entry leaves the end pointer here, which keeps the wait going.
    return chosen != std::end(kMenu);
  });
  laurel.music.StopMusic();

  // The distance from the table's start is the choice: "Laurel" is entry 1, hence Awards.
  const auto choice = static_cast<MenuChoice>(chosen - kMenu);
  Button pressed = chosen->button;
  pressed.underlined = choice != MenuChoice::VideoAwards;
  PressButton(laurel, pressed);
  return choice;
}

void WaitClickOrKey(Laurel& laurel) {
  DrawText(laurel.canvas, kContinuePrompt.In(Colour::Red), {320, 460},
           "Click mouse or hit any key to continue ...");
  laurel.Mouse.Show();
  laurel.Mouse.WaitUntil([&] {
    return laurel.machine.KeyWaiting() || laurel.Mouse.ButtonPressed(MouseButton::Either);
  });
  laurel.Mouse.Hide();
}

}  // namespace

void TriviaMain(Laurel& laurel) {
  StartDevices(laurel);
  ShowTitle(laurel);
  // Each pass calls MainMenu afresh, which redraws the screen and restarts the music after an
  // activity.
  for (MenuChoice choice = MainMenu(laurel); choice != MenuChoice::Quit;
       choice = MainMenu(laurel)) {
    if (choice == MenuChoice::BoardGame) PlayBoardGame(laurel);
    if (choice == MenuChoice::Awards) BrowseAwards(laurel);
    if (choice == MenuChoice::VideoAwards) BrowseVideoAwards(laurel);
  }
  laurel.Mouse.Reset();
  ShowBackdrop(laurel, kTitlePicture);
  WaitClickOrKey(laurel);
  laurel.canvas.Close();
}

}  // namespace trivia
