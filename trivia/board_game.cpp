/*
 * Runs the board game as a loop of one menu choice per pass, until a wish to quit is confirmed.
 * TurnMenu repaints the centre and waits, and Act carries out the choice. Roll is the choice that
 * plays a turn: it moves the token, asks a question if the square calls for one, settles the
 * outcome and looks for winners. The steps share laurel.game and laurel.settings, which InitBoard
 * must fill before the loop.
 */
#include "trivia/board_game.h"

#include <utility>

#include "trivia/backdrop.h"
#include "trivia/board_centre.h"
#include "trivia/boxes.h"
#include "trivia/choices.h"
#include "trivia/effects.h"
#include "trivia/help_pages.h"
#include "trivia/question_card.h"
#include "trivia/setup_dialog.h"
#include "trivia/tokens.h"

namespace trivia {
namespace {

// Must keep the order of kTurnMenu, because TurnMenu casts the index of the chosen entry to this
// type.
enum class TurnChoice { Roll, SetUp, Instr, New, Quit };

// Captions are placed within the centre, but click areas on the whole screen: row 195 of the
// centre is row 335 of the screen, inside 331 to 384.
constexpr Choice kTurnMenu[] = {{{{35, 195}, "Roll"}, "rR", {135, 331, 199, 384}},
                                {{{110, 195}, "SetUp"}, "sS", {200, 331, 274, 384}},
                                {{{185, 195}, "Instr"}, "iI", {275, 331, 349, 384}},
                                {{{260, 195}, "New"}, "nN", {350, 331, 424, 384}},
                                {{{335, 195}, "Quit"}, "qQ", {425, 331, 489, 384}}};

/// What the players want after a turn. Quitting has still to be confirmed.
enum class Wish { GoOn, Quit };

void InitBoard(Laurel& laurel) {
  pc::Machine& machine = laurel.machine;
  machine.random.SeedFromClock();
  laurel.game = {};
  laurel.settings = WithOptions(LoadSettings(machine.files), machine.environment.arguments);
  // Zero means that neither the settings nor the arguments gave a number.
  if (laurel.settings.PlayerCount == 0) laurel.settings.PlayerCount = AskPlayerCount(laurel);
  PlaceTokens(laurel);
}

TurnChoice TurnMenu(Laurel& laurel) {
  DrawBoardCentre(laurel);
  DrawChoices(laurel.canvas, kTurnMenu);
  DrawClickHint(laurel.canvas, Colour::White);
  // Reads the flag and clears it in one step, so the fanfare does not sound again at the next
  // menu.
  if (std::exchange(laurel.game.FirstTurn, false)) FanfareSound(laurel);
  return static_cast<TurnChoice>(Choose(laurel, kTurnMenu, Pointing::Click));
}

/// Asks each winner whether to play again; the last one's answer counts. Nothing if nobody has won.
std::optional<bool> CheckWinner(Laurel& laurel) {
  std::optional<bool> again;
  for (int player = 0; player < kMaxPlayers; ++player) {
    if (!laurel.game.HasWon(player)) continue;
    DrawBoardCentre(laurel);
    again = YesNoBox(laurel, {35, 75}, laurel.settings.PlayerNames[player] + " Won!  Play Again?");
  }
  return again;
}

Wish Roll(Laurel& laurel) {
  MoveToken(laurel, RollDie(laurel));
  Outcome outcome = Outcome::Unasked;
  // Without a slot no question is asked and nothing is settled, and the outcome stays Unasked.
  if (const std::optional<int> CurrentSlot = laurel.game.SlotToAsk(laurel.machine.random)) {
    outcome = AskQuestion(laurel, *CurrentSlot);
    laurel.game.Settle(*CurrentSlot, outcome, laurel.settings.PlayerCount);
  }
  const std::optional<bool> again = CheckWinner(laurel);
  if (!again) return outcome == Outcome::Quit ? Wish::Quit : Wish::GoOn;
  if (!*again) return Wish::Quit;
  NewGame(laurel);
  return Wish::GoOn;
}

void StartAfresh(Laurel& laurel) {
  laurel.settings.PlayerCount = AskPlayerCount(laurel);
  NewGame(laurel);
  laurel.game.ChosenCategories = DefaultCategories;
}

Wish Act(Laurel& laurel, TurnChoice choice) {
  switch (choice) {
    case TurnChoice::Roll: return Roll(laurel);
    case TurnChoice::SetUp: RunSetup(laurel); break;
    case TurnChoice::Instr: ShowInstructions(laurel); break;
    case TurnChoice::New: StartAfresh(laurel); break;
    case TurnChoice::Quit: return Wish::Quit;
  }
  return Wish::GoOn;
}

bool ConfirmQuit(Laurel& laurel) {
  DrawBoardCentre(laurel);
  return YesNoBox(laurel, {35, 135}, "Do you want to Quit?");
}

}  // namespace

void PlayBoardGame(Laurel& laurel) {
  // Comes first, since it may end the program, and nothing else has been started by then.
  ShowBackdrop(laurel, "laur1.pic");
  laurel.music.PlayMusic(Song::BoardGame);
  InitBoard(laurel);
  // Set after InitBoard; from here to the end of the function, coordinates count from the corner
  // of the centre.
  const ScopedViewport centre(laurel.canvas, {kBoardCentre});
  for (;;) {
    laurel.music.KeepMusicPlaying();
    // The confirmation is asked only after a wish to quit, and a "No" leads back to the menu.
    if (Act(laurel, TurnMenu(laurel)) == Wish::Quit && ConfirmQuit(laurel)) break;
  }
  laurel.music.StopMusic();
}

}  // namespace trivia
