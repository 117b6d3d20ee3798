// The whole reminder on a scripted PC.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "reminder/app.h"
#include "tests/support/test_pc.h"

namespace reminder {

using runtime::AltKey;
using runtime::CtrlKey;
using runtime::Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Each step returns when the program waits for more input or has ended. Today is Wednesday,
/// 15 July 2026.
class ProgramTest : public testing::Test {
 protected:
  ~ProgramTest() override { pc.Stop(); }

  static runtime::DayNumber Today() { return runtime::DATE(7, 15, 2026); }
  static Event EventOf(Kind kind, const std::string& text, runtime::DayNumber date = 0);

  /// Adds to the event file, and reads it in the order of adding, as another station would.
  void Given(const std::vector<Event>& events);
  std::vector<Event> StoredEvents();

  /// Runs the program up to its title screen, or on to the menu bar.
  void Boot();
  void Start();
  /// Runs one procedure in place of the menu bar. The program ends when it returns.
  void Open(const std::function<void(App&)>& procedure);

  void Type(std::string_view text) { pc.Type(text); }
  void Press(Key key);
  void Press(std::initializer_list<Key> keys);
  /// Clicks where the text begins above the help lines; the last time, if it is there twice.
  void Click(const std::string& text, pc::Button button = pc::Button::Left);

  std::string Screen() const { return pc.Text(); }
  bool Ended() const { return pc.exit_code().has_value(); }
  /// How many beeps there were since the last call.
  int Beeps();

  support::TestPc pc;
  /// The state of the program that was last started; it outlasts the program's end.
  std::optional<App> app;

 private:
  void StartAt(const std::string& main, const std::function<void(App&)>& procedure);
};

}  // namespace reminder
