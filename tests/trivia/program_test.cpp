// The program round the board game: its start and end, the menu, the browsers and the music.
#include <algorithm>
#include <cmath>

#include "tests/trivia/laurel_test.h"

namespace trivia {
namespace {

using namespace std::chrono_literals;
using pc::Scan;

class Program : public LaurelTest {
 protected:
  bool ShowsYear(std::string_view title, int y = 10) {
    return Shows(
        {.colour = Colour::Yellow, .font = Font::Simplex, .horizontal = Horizontal::Centre},
        {320, y}, title);
  }
  bool OffersMusic() { return BoxSays({320, 230}, "Do you want to use Sound Blaster?"); }

  /// Whether anything is heard in the next moment.
  bool Sounds() {
    // Forgets what was heard before, so that only the next half second counts.
    pc.recording.clear();
    pc.Pass(500ms);
    return std::ranges::any_of(pc.recording,
                               [](host::Sample one) { return std::abs(one.left) > 0.01; });
  }
};

/// One note of 0.8 s, on the driver's own instruments.
std::string ShortSong() {
  std::string song = "CTMF" + std::string(36, '\0');
  // Both words point right behind the header, which is 4 + 36 = 40 bytes long.
  song[0x06] = song[0x08] = 40;
  song[0x0C] = 100;
  // The length is given because the text starts with a zero byte, at which a plain C string would
  // end. The note lasts 0x50 = 80 ticks, at 100 a second.
  return song + std::string("\x00\x90\x3C\x7F\x50\x80\x3C\x00\x00\xFF\x2F\x00", 12);
}

TEST_F(Program, QuitsAfterItsClosingScreen) {
  OpenMenu();
  pc.Type("x");
  // Neither an unknown key nor a click beside the buttons may leave the menu.
  pc.Click({300, 200});
  EXPECT_TRUE(AtMainMenu());
  pc.Click({590, 450});
  // The closing screen still waits for a click, so there is no exit code yet.
  EXPECT_EQ(pc.exit_code(), std::nullopt);
  pc.Click({10, 10}, pc::Button::Right);
  EXPECT_EQ(pc.exit_code(), 0);
  EXPECT_EQ(pc.printed, "");
}

TEST_F(Program, ThePointerOverAnEarlierButtonGoesBeforeAHotKey) {
  OpenMenu({"1"});
  // The pointer rests on the Board Game button, so m opens the board instead of its own page.
  PointAt({100, 460});
  pc.Type("m");
  EXPECT_TRUE(AtTurnMenu());
}

TEST_F(Program, AbortsWithoutWhatItNeeds) {
  // The keys lead to the point where the spoilt file is needed: the first two stop the program
  // before any key, the others on opening the board and on quitting.
  for (const auto& [spoilt, keys] :
       {std::pair{"laur4.pic", ""}, {"mtv.dat", ""}, {"laur1.pic", "b"}, {"neon2.pic", "q"}}) {
    // Puts a folder in the place of the file, so that it cannot be read. It is removed at the end
    // of the round, or the next one would fail because of it.
    pc.folder.Write(std::filesystem::path(spoilt) / "in the way", "");
    OpenMenu();
    pc.Type(keys);
    EXPECT_EQ(pc.exit_code(), 1) << spoilt;
    EXPECT_EQ(pc.printed, "Can not load board, aborting ...\n");
    std::filesystem::remove_all(pc.folder / spoilt);
  }
}

TEST_F(Program, SaysThatItNeedsAVga) {
  pc.environment.variables["PC_ADAPTER"] = "ega";
  Launch({});
  EXPECT_EQ(pc.exit_code(), 1);
  EXPECT_THAT(pc.printed,
              testing::MatchesRegex("Graphics error: [^\n]+\nProgram aborted \\.\\.\\.\n"));
}

TEST_F(Program, BrowsersPageAndSearch) {
  OpenMenu();
  pc.Type("l");
  const host::Picture first = Screen();
  // Going back from the first page leads to the last one.
  pc.Press(Scan::Left);
  EXPECT_TRUE(ShowsYear("1995 - 38th "));
  pc.Type("y1979\r");
  EXPECT_TRUE(ShowsYear("1979 - 22d "));
  // The second search finds nothing and must leave the page that the first one found.
  pc.Type("ptoto\rsNo Such Song\r");
  EXPECT_TRUE(ShowsYear("1982 - 25th "));
  // An entry that is too long must leave no mark either. The click then goes on from the last page
  // to the first, which has to look as it did at the start.
  pc.Type("s" + std::string(30, 'W') + "\ry1995\r");
  pc.Click({406, 440});
  EXPECT_EQ(Differences(Screen(), first), 0);

  // Takes the pointer off the button just clicked, which would otherwise go before the hot keys.
  PointAt({0, 0});
  pc.Type("qmvJeremy\r");
  EXPECT_TRUE(ShowsYear("1993 - 10th ", 5));
  pc.Type("q");
  EXPECT_TRUE(AtMainMenu());
}

TEST_F(Program, TheKeypadMovesAnArrowThatLeavesNoTrace) {
  Unplug();
  // OpenMenu would press Ins by itself, so the start is gone through by hand here.
  Launch({});
  pc.Press(Scan::Down);
  pc.Type("n");
  EXPECT_TRUE(Shows({.size = 5, .vertical = Vertical::Centre}, {150, 185}, "key is turned off."));
  pc.Press(Scan::Del);
  pc.Type("\r");
  const host::Picture menu = Screen();

  const auto after = [&](std::string_view typed, Scan key) {
    pc.Type(typed);
    pc.Press(key);
    return laurel->Mouse.GetPos();
  };
  EXPECT_EQ(after("", Scan::PgUp), (Point{100, 350}));
  // The arrow starts at {75, 375} with steps of 25. Seven plus keys widen them to 67, and 100 - 67
  // is 33. After one more the step is 64: 350 - 64 is 286, while x stops at the edge. Twelve minus
  // keys bring it down to 1, not below.
  EXPECT_EQ(after("+++++++", Scan::Left), (Point{33, 350}));
  EXPECT_EQ(after("+", Scan::Home), (Point{0, 286}));
  EXPECT_EQ(after(std::string(12, '-'), Scan::PgDn), (Point{1, 287}));
  // Makes sure that this arrow is part of the screen's memory, as the test for traces below would
  // otherwise show nothing.
  EXPECT_GT(Differences(Screen(), menu), 0);
  laurel->Mouse.SetPos({75, 375});
  EXPECT_EQ(Differences(Screen(), menu), 0);
}

TEST_F(Program, TheKeypadCanBeForcedAndCountsButtonsThatNobodyAskedFor) {
  TKeyMouse& mouse = laurel.emplace(pc.machine()).Mouse;
  mouse.ForceKeyboard();
  EXPECT_FALSE(mouse.Detect());
  for (const Scan key : {Scan::Del, Scan::Del, Scan::F1}) pc.Press(key);
  // Waiting for the left button passes over both Del keys, which count as the right one, and ends
  // at F1, whose scan code 0x3B is the high byte.
  EXPECT_EQ(mouse.WaitEvent(MouseButton::Left), 0x3B00);
  EXPECT_FALSE(mouse.ButtonReleased(MouseButton::Left));
  EXPECT_TRUE(mouse.ButtonReleased(MouseButton::Either));
  EXPECT_TRUE(mouse.ButtonPressed(MouseButton::Right));
  // Asking has used up the count, although Del was pressed twice.
  EXPECT_FALSE(mouse.ButtonPressed(MouseButton::Right));
}

TEST_F(Program, MusicIsOfferedOnlyWithTheDriverAndAllSongs) {
  const std::filesystem::path shipped = pc.machine().files.Find("laurel.dat")->parent_path();
  // Works on a copy, so that files can be taken away without touching the shipped ones.
  std::filesystem::copy(shipped, pc.folder.path());
  pc.environment.variables["PC_DATA"] = pc.folder.path();
  pc.home.Write("bin/sbfmdrv.com", "");
  std::filesystem::remove(pc.folder / "sbfmdrv.com");
  Launch({});
  EXPECT_FALSE(OffersMusic());

  for (const auto& [variable, list] : {std::pair{"SOUND", "c:\\sb;"}, {"PATH", "/nowhere:"}}) {
    // Emptied in each round, so that in the second one only PATH can lead to the driver. The
    // folder stands second in both lists, behind one without the driver.
    pc.environment.variables["SOUND"] = "";
    pc.environment.variables[variable] = list + (pc.home / "bin").string();
    Launch({});
    EXPECT_TRUE(OffersMusic()) << variable;
  }
  // PATH still leads to the driver, so the one missing song decides.
  std::filesystem::remove(pc.folder / "laur2.cmf");
  Launch({});
  EXPECT_FALSE(OffersMusic());
}

TEST_F(Program, GoesOnWithoutMusicWhereNoDriverAnswers) {
  Launch({});
  pc.Type("y\r");
  EXPECT_FALSE(laurel->music.MusicOn());
  EXPECT_TRUE(AtMainMenu());
}

TEST_F(Program, AnEndedSongStartsAgainAtTheNextPage) {
  pc.has_audio = true;
  pc.folder.Write("laur3.cmf", ShortSong());
  Launch({});
  pc.Type("y\r");
  EXPECT_TRUE(Sounds());
  pc.Type("l");
  // Longer than the 0.8 s of the song, which must not start again by itself.
  pc.Pass(3s);
  EXPECT_FALSE(Sounds());
  pc.Press(Scan::Right);
  EXPECT_TRUE(Sounds());
}

TEST_F(Program, ABadSongEndsItWithANumberedError) {
  const auto with = [](std::size_t offset, char byte) {
    std::string song = ShortSong();
    song[offset] = byte;
    return song;
  };
  const std::string not_cmf = " Error #220:  File not in CMF format \n";
  const std::tuple<std::string, int, std::string> cases[] = {
      {with(2, 'X'), 220, not_cmf},
      {ShortSong().substr(0, 0x25), 220, not_cmf},
      {with(0x07, 1), 220, not_cmf},
      {with(0x09, 1), 220, not_cmf},
      {with(0x0C, 0), 220, not_cmf},
      {with(0x24, '\x81'), 144, " Error #400:  Too many instruments defined \n"}};
  pc.has_audio = true;
  for (const auto& [song, code, line] : cases) {
    pc.folder.Write("laur1.cmf", song);
    Launch({});
    pc.Type("y\r");
    EXPECT_EQ(pc.exit_code(), code);
    EXPECT_EQ(pc.printed, line);
  }
}

}  // namespace
}  // namespace trivia
