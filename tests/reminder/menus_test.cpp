// The program's start and end, and its menus.
#include "tests/reminder/program_fixture.h"

namespace reminder {
namespace {

using namespace std::chrono_literals;

class Menus : public ProgramTest {
 protected:
  /// The option that is highlighted on that row.
  std::string Highlighted(int row) const {
    // Picks out the cells in yellow on black, the highlight on a colour screen, and joins their
    // characters. On monochrome other attributes stand out, so the test for that adapter compares
    // cells instead.
    std::string text;
    for (int column = 1; column <= runtime::kColumns; ++column) {
      const pc::Cell cell = pc.CellAt(row, column);
      if (cell.attribute == pc::Attribute(pc::Colour::Yellow, pc::Colour::Black)) {
        text += static_cast<char>(cell.character);
      }
    }
    return std::string(runtime::Trim(text));
  }
};

TEST_F(Menus, TheTitleEndsAfterFiveSecondsEvenAcrossMidnight) {
  // Four seconds after the start the clock shows two past midnight. A wait reckoned from the time
  // of day alone would go wrong here.
  pc.SetWallClock(std::chrono::local_days{std::chrono::July / 16 / 2026} - 2s);
  Boot();
  pc.Pass(4s);
  EXPECT_THAT(Screen(), HasSubstr("T O C S I N K E E P E R"));
  pc.Pass(2s);
  EXPECT_EQ(Highlighted(4), "Calendar");
  EXPECT_THAT(pc.Row(1), testing::MatchesRegex("July 16, 2026 {18}12:00AM {26}Mem +[0-9.]+k"));
}

TEST_F(Menus, AKeyEndsTheTitleAndGoesNoFurther) {
  Boot();
  // A q that went on to the menu bar would open the pull-down that holds "Exit to DOS".
  Type("q");
  EXPECT_EQ(Highlighted(4), "Calendar");
  EXPECT_THAT(Screen(), Not(HasSubstr("Exit to DOS")));
}

TEST_F(Menus, TheBarWrapsAndOnlyMovesItsHighlight) {
  Start();
  Press(Key::Left);
  EXPECT_EQ(Highlighted(4), "Quit");
  EXPECT_THAT(Screen(), Not(HasSubstr("Exit to DOS")));
  // Right wraps back from Quit to Calendar. The one beep is for Up, which has nothing to do on the
  // bar.
  Press({Key::Right, Key::Up});
  EXPECT_EQ(Highlighted(4), "Calendar");
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(Menus, PullDownsOpenUnderTheirOptionsAndAreWalkedSideways) {
  Start();
  Type("e");
  EXPECT_EQ(pc.Row(6), std::string(27, ' ') + "▐    View All        ▌");
  // Up on the first option wraps to the last. Right then replaces the pull-down by its neighbour,
  // and Esc closes that but leaves the bar on Utilities.
  Press(Key::Up);
  EXPECT_EQ(Highlighted(15), "Daily");
  Press(Key::Right);
  EXPECT_EQ(Highlighted(7), "Pack Data File");
  EXPECT_THAT(Screen(), Not(HasSubstr("View All")));
  Press(Key::Esc);
  EXPECT_EQ(Highlighted(4), "Utilities");
  EXPECT_THAT(Screen(), Not(HasSubstr("Pack Data File")));
  EXPECT_EQ(Beeps(), 0);
}

// A monochrome screen shows white on light grey as it shows yellow on black.
TEST_F(Menus, OnMonochromeTheHighlightStandsOutAmongTheMixedViews) {
  pc.environment.variables["PC_ADAPTER"] = "mono";
  Start();
  Type("e");
  Press(Key::Down);
  // Column 33 holds the first letter of the options: the frame is in column 28, with four blanks
  // after it. After Down the highlight is on row 7, and rows 6 and 8 are its plain neighbours.
  const auto look = [&](int row) { return pc.CellAt(row, 33).attribute; };
  EXPECT_THAT(Screen(), HasSubstr("by date and time"));
  EXPECT_NE(look(7), look(6));
  EXPECT_NE(look(7), look(8));
}

TEST_F(Menus, TheSignOfAnEnginePassLeavesNoHole) {
  Start();
  Type("u");
  // The whole row is compared, so one cell that the sign did not give back is enough to fail.
  const std::string band = pc.Row(5);
  Type("d");  // The report runs a pass before it asks where to.
  Press(Key::Esc);
  EXPECT_EQ(pc.Row(5), band);
}

TEST_F(Menus, OnlyAltTakesALetterToTheBar) {
  Start();
  // The pull-down of Utilities is open and has no option for q, so the key beeps. With Alt the
  // same letter reaches the bar and opens Quit.
  Type("uq");
  EXPECT_EQ(Beeps(), 1);
  Press(AltKey('Q'));
  EXPECT_EQ(Highlighted(6), "Exit to DOS");
  Type("e");
  EXPECT_EQ(pc.exit_code(), 0);
  EXPECT_FALSE(app->zuv.breakflag);
}

TEST_F(Menus, TheMouseAloneWorksThem) {
  Start();
  Click("Events");
  Click("Utilities");
  Click("About Tocsinkeeper");
  EXPECT_THAT(Screen(), HasSubstr("T O C S I N K E E P E R"));
  // The click ends the title and the pull-down is still open on the same option. A right click
  // then closes it, and another, on the bar, ends the program.
  pc.ClickCell(7, 55);
  EXPECT_EQ(Highlighted(8), "About Tocsinkeeper!!");
  pc.ClickCell(20, 1, pc::Button::Right);
  EXPECT_THAT(Screen(), Not(HasSubstr("Pack Data File")));
  EXPECT_FALSE(Ended());
  pc.ClickCell(20, 1, pc::Button::Right);
  EXPECT_TRUE(Ended());
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(Menus, CtrlBreakRunsTheExitProcedures) {
  // An adapter that no program has used gives the font and palette to compare with. Taking the
  // frame as text also demands that the screen was left in a text mode, since std::get throws for
  // another kind.
  const pc::Video untouched(pc::Adapter::Vga);
  Start();
  Type("e");
  pc.Send(host::BreakEvent{});
  EXPECT_EQ(pc.exit_code(), 0);
  EXPECT_TRUE(app->zuv.breakflag);
  const auto left = std::get<host::TextFrame>(pc.machine().video.Frame());
  EXPECT_TRUE(left.font == std::get<host::TextFrame>(untouched.Frame()).font);
  EXPECT_TRUE(left.palette == untouched.colours.Shown());
}

}  // namespace
}  // namespace reminder
