// A fixture that runs the whole game on a test PC, and reads its screen.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/test_pc.h"
#include "trivia/drawing.h"
#include "trivia/laurel.h"

namespace trivia {

class LaurelTest : public testing::Test {
 protected:
  LaurelTest();
  ~LaurelTest() override { pc.Stop(); }

  /// Starts the program, and runs it up to its first question.
  void Launch(std::vector<std::string> arguments);
  /// The same without music, and on to the main menu.
  void OpenMenu(std::vector<std::string> arguments = {});
  /// And on into the board game.
  void OpenBoard(std::vector<std::string> arguments);
  /// Makes the next start one without a mouse driver.
  void Unplug() { pc.environment.variables["PC_MOUSE"] = "0"; }

  /// With the mouse if there is one, else by walking the arrow there and pressing Ins.
  void Click(Point at);
  void PointAt(Point at);

  /// Whether every pixel of that text is on the screen. `at` is a place on the screen.
  bool Shows(const TextStyle& style, Point at, std::string_view text);
  /// The same for a line of a box, centred at `at`.
  bool BoxSays(Point at, std::string_view text);
  bool AtMainMenu();
  bool AtTurnMenu();

  /// The screen's memory, in which the driver's pointer never is.
  host::Picture Screen() { return pc.machine().video.pixels.Frame({}); }
  Game& game() { return laurel->game; }

  support::TestPc pc;
  std::optional<Laurel> laurel;

 private:
  pc::Video scratch_video_{pc::Adapter::Vga};
  Canvas scratch_{scratch_video_};
};

/// The screen place of a point in the board's centre.
constexpr Point InCentre(int x, int y) { return kBoardCentre.TopLeft() + Point{x, y}; }

/// How many pixels differ outside `spared`.
int Differences(const host::Picture& one, const host::Picture& other, Rect spared = {0, 0, -1, -1});

}  // namespace trivia
