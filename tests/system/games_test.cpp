// The real games in a real window, along their main roads.
#include <csignal>

#include "puzzle/program.h"
#include "tests/system/twins.h"
#include "trivia/laurel.h"
#include "trivia/trivia_main.h"

namespace support {
namespace {

void Laurel(pc::Machine& machine) {
  trivia::Laurel laurel(machine);
  trivia::TriviaMain(laurel);
}

void Holmfeld(pc::Machine& machine) {
  puzzle::Holmfeld app{machine};
  puzzle::PastureMain(app);
}

class InAWindow : public testing::Test, protected WindowTwins {};

TEST_F(InAWindow, LaurelRollsAnswersBrowsesAndQuits) {
  constexpr host::Point kBoardGameButton{100, 460};
  constexpr host::Point kRollButton{160, 345};
  constexpr host::Point kNowhere{5, 5};
  Start("laurel", Laurel);
  ASSERT_TRUE(Agree());
  for (const char* key : {"y", "o"}) Type(key);  // Music, though there is no sound card; the title.
  Click(kBoardGameButton);
  Type("2");
  Click(kRollButton);
  Click(kNowhere);
  for (const char* key : {"1", "o", "q", "y", "l", "q", "q"}) Type(key);
  ExpectCleanExitAfter(" ");
}

// The window opens under the pointer of X, which tells where that pointer is but is no move.
// Without music there is no question before the pointer is placed.
TEST_F(InAWindow, LaurelsPointerStaysWhereItIsPlacedUntilTheMouseMoves) {
  constexpr host::Point kOkButton{320, 442};
  desktop.MovePointer({800, 600});
  twin.environment.arguments = {"-"};
  Start("laurel -", Laurel);
  ASSERT_TRUE(Agree());
  ASSERT_EQ(twin.machine().mouse.Position(), (host::Point{75, 375}));
  Click(kOkButton);
  EXPECT_EQ(twin.machine().mouse.Position(), kOkButton);
  desktop.program().Signal(SIGTERM);
  EXPECT_EQ(desktop.program().ExitCode(), 0);
}

TEST_F(InAWindow, HolmfeldIsPlayedGivenUpAndLeft) {
  Start("holmfeld", Holmfeld);
  ASSERT_TRUE(Agree());
  Type("1 ");  // Sound; the end of the intro.
  Type("1");
  Press({host::Pressed(host::Scan::Right), "KP_Right"});
  Press({host::Pressed(host::Scan::Esc), "Escape"});
  for (const char* key : {"y", " "}) Type(key);
  ExpectCleanExitAfter("n");
  EXPECT_EQ(desktop.folder.Read(".local/share/triptych/c/pelmotra/holmfeld/holmfeld.cfg"),
            "sound=\r\non\r\ndma=\r\n7\r\n");
}

TEST_F(InAWindow, ThePictureStaysExactWhenResizedClickedAndUncovered) {
  Start("laurel", Laurel);
  EXPECT_EQ(desktop.WindowSize(), (host::Point{1280, 960}));
  Type("n");
  desktop.Resize({1111, 703});
  ASSERT_TRUE(Agree());
  Click({317, 441});  // The pointer is part of the picture, so it shows which pixel was hit.
  desktop.CoverForAMoment();
  EXPECT_TRUE(Agree());
  desktop.program().Signal(SIGTERM);
  EXPECT_EQ(desktop.program().ExitCode(), 0);
}

}  // namespace
}  // namespace support
