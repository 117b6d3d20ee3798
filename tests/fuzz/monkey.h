// A user who presses keys, clicks and dawdles at random.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "tests/fuzz/round.h"

namespace fuzz {

/// Sits at a PC and gives a program a new move whenever it has used up the last.
///
/// It never types a slash of either kind and all its ports are files in its own folder, so no file
/// name that it makes up leads anywhere else.
class Monkey : public FuzzPc {
 public:
  /// One kind of move, and how often it is made.
  struct Habit {
    int weight = 1;
    std::function<void()> move;
  };

  /// `screen` is the area that the mouse can reach, in the driver's pixels.
  explicit Monkey(host::Point screen);

  /// Habits that press one of these keys, type one of these characters, or type one of these texts.
  Habit Pressing(int weight, std::vector<host::Keystroke> keys);
  Habit Pressing(int weight, const std::vector<host::Scan>& keys);
  Habit Typing(int weight, std::string_view characters);
  Habit Saying(int weight, std::vector<std::string> texts);

  /// Starts the program again and again, with `prepare` before each run, until it has had
  /// `short_round` keys and clicks, or FUZZ_EVENTS of them. Every run must end with exit code 0.
  void Exercise(const pc::Program& program, long short_round, const std::function<void()>& prepare);

  void Show(const host::Frame& frame) override;
  std::optional<host::Event> NextEvent(host::Instant deadline, host::Waiting waiting) override;

  /// To begin with, those that suit any program. Each run weighs them anew, since a monkey that
  /// leaves some moves out gets further with the others.
  std::vector<Habit> habits;
  Dice dice;

 private:
  void ScriptEnded() override;
  void BeginRun();
  void PressAnyKey();
  void MoveMouse();
  void Dawdle();
  host::Point Anywhere();

  const host::Point screen_;
  const Watchdog watchdog_;
  std::vector<const Habit*> lots_;
  long events_ = 0;
  long end_of_run_ = 0;
  bool key_was_last_ = false;
  int keys_unanswered_ = 0;
};

}  // namespace fuzz
