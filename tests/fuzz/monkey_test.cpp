// Each whole program in the hands of a monkey, with the habits that take it to every screen.
#include "tests/fuzz/monkey.h"

#include <gtest/gtest.h>

#include "puzzle/file_names.h"
#include "puzzle/program.h"
#include "reminder/program.h"
#include "tests/puzzle/player.h"
#include "tools/events/sample_events.h"
#include "trivia/trivia_main.h"

namespace fuzz {
namespace {

using namespace std::chrono_literals;
using host::Alt;
using host::Ctrl;
using host::Pressed;
using enum host::Scan;

// The mouse works in points, not cells, so both sides are scaled up. They are exclusive bounds:
// the last point is one less.
constexpr host::Point kTextScreen{host::kTextColumns * host::kPointsPerCell,
                                  host::kTextRows* host::kPointsPerCell};
constexpr host::Point kGraphicsScreen{640, 480};

/// Most cells are blank or part of a frame, and a click there does nothing.
void ClickOnWriting(Monkey& monkey) {
  Dice& dice = monkey.dice;
  // After 200 rejected draws the next cell is clicked whatever it holds, so an empty screen cannot
  // keep this looping.
  for (int tries = 200;; --tries) {
    const int row = 1 + dice.Below(host::kTextRows);
    const int column = 1 + dice.Below(host::kTextColumns);
    const int character = monkey.CellAt(row, column).character;
    // Characters from 0x80 up pass one time in ten, since some of them may be writing after all.
    if (tries > 0 && (character == ' ' || (character >= 0x80 && !dice.OneIn(10)))) continue;
    // Two clicks land on the same cell with no pause between them.
    for (int clicks = 1 + dice.Below(2); clicks > 0; --clicks) monkey.ClickCell(row, column);
    return;
  }
}

/// The scroll bars are there, and repeat while the button is down.
void HoldAtRightEdge(Monkey& monkey) {
  using Kind = host::MouseEvent::Kind;
  // Somewhere in the last eight columns, at any height.
  const host::Point at{kTextScreen.x - 1 - monkey.dice.Below(8 * host::kPointsPerCell),
                       monkey.dice.Below(kTextScreen.y)};
  monkey.Send(host::MouseEvent{Kind::Press, at});
  monkey.Pass(1ms * monkey.dice.Below(1500));
  monkey.Send(host::MouseEvent{Kind::Release, at});
}

void LearnReminder(Monkey& monkey) {
  using host::Modifier;
  // The new habits join the general ones instead of replacing them. A key listed more than once is
  // likelier within its habit: Enter takes three quarters of the first key habit's presses. The
  // weight belongs to the habit as a whole, however many keys it lists.
  monkey.habits.insert(
      monkey.habits.end(),
      {{12, [&] { ClickOnWriting(monkey); }},
       {3, [&] { HoldAtRightEdge(monkey); }},
       monkey.Pressing(25, {Enter, Enter, Enter, Tab}),
       monkey.Pressing(15, {Up, Down, Down, Left, Right, PgUp, PgDn, Home, End, Backspace, Space}),
       monkey.Pressing(10, {Ins, Ins, Ins, F2, F2, F2, F2, F5, F1, Del, GrayPlus, GrayMinus}),
       monkey.Pressing(4, {Esc, F7}),
       monkey.Pressing(5, {Ctrl('Q'), Ctrl('Q'), Ctrl('S'), Ctrl('U'), Ctrl('W')}),
       monkey.Pressing(3, {Alt('Q'), Alt('R'), Pressed(PgUp, Modifier::Ctrl),
                           Pressed(PgDn, Modifier::Ctrl), Pressed(Tab, Modifier::Shift)}),
       monkey.Typing(15, "ceeuuvfoamwsidprynYN0123"),
       monkey.Saying(2, {"ev", "ec", "ef", "ue", "ud", "us", "ur"}),
       monkey.Saying(2, {"071526\r", "022928\r", "123199\r", "01011801", "2359\r", "5\r", "9999"}),
       monkey.Saying(1, {"Dentist\r", "EVENT.dat\r", "EVENT.k01\r", "..\r", "a; rm x\r"})});
}

/// Enough to fill more than a page of every table.
void GiveEvents(Monkey& monkey) {
  // The file reads and writes its records through `eve`, which therefore has to be declared first
  // and outlive it.
  reminder::Event eve;
  reminder::EventFile file(monkey.machine().files, monkey.environment, eve);
  ASSERT_EQ(file.Create(), runtime::Error::None);
  // The samples are dated around the monkey's own day, not the real one, so they suit the clock
  // that the program sees.
  ASSERT_EQ(file.AddAll(tools::SampleEvents(100, runtime::DayOf(monkey.WallClock()))),
            runtime::Error::None);
}

/// Another adapter and another day: often the next, now and then one at the calendar's edge.
void ChangeCircumstances(Monkey& monkey) {
  using namespace std::chrono;
  constexpr const char* kAdapters[] = {"vga", "vga", "ega", "cga", "mono"};
  constexpr year_month_day kDays[] = {2026y / July / 15, 2026y / December / 31,
                                      2028y / February / 28, 1980y / January / 1,
                                      2099y / December / 20};
  Dice& dice = monkey.dice;
  monkey.environment.variables["PC_ADAPTER"] = dice.Among(kAdapters);
  // Two times in three the day is the one the monkey's clock already shows. If the last run passed
  // midnight, that is the next day.
  const local_days day =
      dice.OneIn(3) ? local_days(dice.Among(kDays)) : floor<days>(monkey.WallClock());
  // The run starts at most 199 s before midnight, so a few long pauses carry it into another day:
  // for July 15 between 23:56:41 and 24:00. The cap keeps repeated runs from drifting past the
  // calendar's edge, and needs the latest day to stay last in kDays.
  monkey.SetWallClock(std::min(day, local_days(kDays[4])) + 24h - 1s * dice.Below(200));
}

void ExpectSoundEventFile(Monkey& monkey) {
  using runtime::Error;
  // No file is a valid state, because the preparation sometimes removes it.
  if (!std::filesystem::exists(monkey.folder / "EVENT.dat")) return;
  reminder::Event eve;
  reminder::EventFile file(monkey.machine().files, monkey.environment, eve);
  // Open must succeed outright. Keys that need rebuilding count as a failure here, since a
  // finished run has to leave them in order.
  ASSERT_EQ(file.Open(), Error::None);
  for (const runtime::KeyNumber key :
       {reminder::EVENT_KEY, reminder::SHOW_KEY, reminder::FREQ_KEY, reminder::K_DATE}) {
    int count = 0;
    for (file.Set(key); file.Next() == Error::None; ++count) EXPECT_TRUE(eve.kind());
    // The walk stops at the first error of whatever kind, so a lost entry or an early stop leaves
    // the count too low, and a doubled entry makes it too high.
    EXPECT_EQ(count, file.Records());
  }
}

TEST(Monkey, Reminder) {
  Monkey monkey(kTextScreen);
  LearnReminder(monkey);
  GiveEvents(monkey);
  const auto program = [](pc::Machine& machine) {
    reminder::App app(machine);
    reminder::Run(app);
  };
  // The file left by the last run is checked before anything is changed, or damage could be wiped
  // out unseen.
  monkey.Exercise(program, 4000, [&] {
    ExpectSoundEventFile(monkey);
    // One preparation in twenty removes the events. Half of those put 100 new ones in their place;
    // the rest let the program start with no file.
    if (monkey.dice.OneIn(20)) {
      std::filesystem::remove(monkey.folder / "EVENT.dat");
      if (monkey.dice.OneIn(2)) GiveEvents(monkey);
    }
    ChangeCircumstances(monkey);
  });
  // The preparation checks only what earlier runs left, so the last run needs a check of its own.
  ExpectSoundEventFile(monkey);
}

TEST(Monkey, Laurel) {
  Monkey monkey(kGraphicsScreen);
  monkey.habits.insert(
      monkey.habits.end(),
      {monkey.Typing(40, "rrroootf1234"), monkey.Typing(20, "bbblmsinqqqyypdvga?\r\b\33"),
       monkey.Pressing(
           10, {Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Ins, Del, GrayPlus, GrayMinus}),
       monkey.Saying(1, {"sd", "sp", "sa", "s?"}),
       monkey.Saying(1, {"1984\r", "Madonna\r", "Thriller\r", std::string(32, 'W') + "\r"})});
  // The three empty entries make three starts in five go without arguments.
  const std::vector<std::string> kArguments[] = {{}, {}, {}, {"-", "1", "t"}, {"4", "m", "o"}};
  const auto program = [](pc::Machine& machine) {
    trivia::Laurel laurel(machine);
    trivia::TriviaMain(laurel);
  };
  monkey.Exercise(program, 1000,
                  [&] { monkey.environment.arguments = monkey.dice.Among(kArguments); });
}

/// Chance alone would never win a level.
void PlayWell(Monkey& monkey, const puzzle::Game& game) {
  if (game.LevelState != puzzle::Outcome::Playing || game.HolesLeft == 0)
    return monkey.Press(Space);
  const auto [step, with_lid] = puzzle::BestMove(game);
  // The lid key has to come before the arrow, as both are queued and taken in that order. Each
  // move plays a single step and asks BestMove again next time, so stray keys in between do no
  // harm to the plan.
  if (with_lid) monkey.Press(Enter);
  // A step of {1, 0} gives Right and {0, -1} gives Up.
  monkey.Press(step.x > 0 ? Right : step.x < 0 ? Left : step.y > 0 ? Down : Up);
}

TEST(Monkey, Holmfeld) {
  Monkey monkey(kGraphicsScreen);
  // Points into an app that lives for one run only. Each start sets it before PastureMain, and the
  // habit that follows it must not be used outside a run.
  const puzzle::Game* game = nullptr;
  // Good play has 60 of 94 lots before BeginRun scales the weights, so levels get won while stray
  // keys still occur.
  monkey.habits.insert(monkey.habits.end(),
                       {{60, [&] { PlayWell(monkey, *game); }},
                        monkey.Pressing(6, {Up, Down, Left, Right, Enter, Enter, Esc, F1, F2}),
                        monkey.Pressing(1, {Ctrl('R'), Pressed(Backspace)}),
                        monkey.Typing(6, "0112233445yyyyyjn")});
  const auto program = [&](pc::Machine& machine) {
    puzzle::Holmfeld app{machine};
    game = &app.game;
    puzzle::PastureMain(app);
  };
  monkey.Exercise(program, 600, [&] {
    // Without this file the game asks again whether there is to be sound.
    std::filesystem::remove(monkey.machine().files.PathOf(puzzle::kConfigFile));
  });
}

}  // namespace
}  // namespace fuzz
