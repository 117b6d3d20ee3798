// The program around its levels: start, intro, menu, score tables, music and the ways to end.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "puzzle/file_names.h"
#include "tests/puzzle/fixture.h"

namespace puzzle {
namespace {

using host::Scan;
using testing::AllOf;
using testing::HasSubstr;
using namespace std::chrono_literals;

constexpr Label kChoose{"Choose:", DrawTextLargeLit, {220, 90}};
constexpr Label kPlayAgain{"play again?", DrawTextLarge, {445, 435}};

class Program : public HolmfeldTest {
 protected:
  /// Fills the small pasture's table so that the 15 points of its first level earn `place`.
  void LeaveRoomAt(int place) {
    ScoreTables tables;
    std::fill_n(tables[0].entries.begin(), place - 1, ScoreEntry{"Old", 2, 15});
    WriteScoreTables(files(), tables);
  }

  /// The loudest sample of the next half second.
  float Listen() {
    pc.recording.clear();
    pc.Pass(500ms);
    float peak = 0;
    for (const host::Sample& sample : pc.recording) peak = std::max(peak, std::abs(sample.left));
    return peak;
  }
};

TEST_F(Program, TheIntroTilesTheScreenAndItsKeyReachesTheMenu) {
  Start();
  pc.Type("0");
  const graphics::Image rest = LoadIntroFrames(files()).back();
  EXPECT_TRUE(Shows({70, 340}, rest));
  EXPECT_EQ(app->canvas.Pixel({0, 0}), rest.Pixel(30, 60));
  EXPECT_EQ(app->canvas.Pixel({639, 479}), rest.Pixel(69, 39));
  EXPECT_EQ(pc.machine().video.colours.Dac(20), (pc::DacColour{16, 16, 48}));

  pc.Type("5");
  EXPECT_TRUE(Shows({"there is a hole.", DrawTextMediumLitNear, {10, 175}}));
  EXPECT_TRUE(Shows({"If you change your mind just press Esc.", DrawTextMediumLitNear, {10, 375}}));
  pc.Type(" ");
  EXPECT_TRUE(Shows(kChoose));
  EXPECT_EQ(pc.machine().video.colours.Dac(20), (pc::DacColour{40, 20, 0}));
}

TEST_F(Program, ANameInTheTableOutlastsARestartButNotAReset) {
  OpenMenu();
  pc.Type("2");
  WinOneLevelAndGiveUp();
  pc.Type("\bAd!x\ba Lovelace");
  EXPECT_TRUE(Shows({"Ada Lov*", DrawTextLargeLit, {400, 400}}));
  pc.Type("\r");
  EXPECT_TRUE(Shows({"Ada Lov", DrawTextLargeLit, {120, 45}}));
  EXPECT_TRUE(Shows(kPlayAgain));
  pc.Type("n");
  EXPECT_EQ(pc.exit_code(), 0);

  Restart();
  pc.Type("2\x1by ");
  EXPECT_TRUE(Shows({"Ada Lov", DrawTextLarge, {120, 45}}));
  EXPECT_TRUE(Shows({"25", DrawTextLarge, {480, 45}}));
  pc.Type("y");
  pc.Press(host::Ctrl('R'));
  pc.Type("n");
  EXPECT_EQ(ReadScoreTables(files())[1].At(1), (ScoreEntry{"Ada Lov", 2, 25}));
  pc.Press(host::Ctrl('R'));
  pc.Type("j");
  EXPECT_EQ(ReadScoreTables(files()), ScoreTables{});
}

TEST_F(Program, ALowerPlaceIsSavedAndShownAmongItsNeighboursBeforeTheTopTen) {
  OpenMenu();
  for (const auto& [place, line] : {std::pair{11, 5}, {90, 5}, {91, 1}, {100, 10}}) {
    LeaveRoomAt(place);
    pc.Type("1");
    WinOneLevelAndGiveUp();
    pc.Type("New\r");
    EXPECT_TRUE(Shows({std::to_string(place), DrawTextLargeLit, {60, 15 + 30 * line}})) << place;
    EXPECT_EQ(ReadScoreTables(files())[0].At(place).name, "New");
    pc.Type(" ");
    EXPECT_TRUE(Shows({"10", DrawTextLarge, {60, 315}}));
    EXPECT_TRUE(Shows(kPlayAgain));
    pc.Type("y");
  }
}

TEST_F(Program, F2SilencesTheMusicAndBringsItBack) {
  pc.has_audio = true;
  OpenMenu(true);
  pc.Type("1");
  EXPECT_TRUE(Shows({"F1-help  F2-sound  Esc-quit", DrawTextSmallLit, {485, 465}}));
  EXPECT_GT(Listen(), 0.05);

  bool said_so = false;
  pc.on_show = [&] { said_so = said_so || Shows({"sound off", DrawTextLarge, {490, 360}}); };
  pc.Press(Scan::F2);
  pc.on_show = nullptr;
  EXPECT_TRUE(said_so);
  EXPECT_LT(Listen(), 0.001);
  pc.Press(Scan::F2);
  EXPECT_GT(Listen(), 0.05);
}

TEST_F(Program, QuittingLeavesItsLinesOnTheTextScreen) {
  OpenMenu();
  pc.Type("07\r\x1b");
  EXPECT_TRUE(Shows(kChoose));
  pc.Type("6");
  EXPECT_EQ(pc.exit_code(), 0);
  EXPECT_EQ(pc.Row(1), "The Triptych project");
}

TEST_F(Program, SaysThatItsImageFileIsMissing) {
  pc.environment.variables["PC_DATA"] = pc.folder.path();
  Start();
  pc.Type("0");
  EXPECT_THAT(pc.Text(), HasSubstr("Sorry, HOLMFELD can not be started.\n"
                                   "File holmfeld.dat not found.\nPress a key."));
  pc.Type(" ");
  EXPECT_EQ(pc.exit_code(), 1);

  pc.Reboot();
  Start();
  pc.Send(host::BreakEvent{});
  EXPECT_EQ(pc.exit_code(), 1);
}

TEST_F(Program, SaysThatItHasNoGraphics) {
  pc.environment.variables["PC_ADAPTER"] = "ega";
  Start();
  pc.Type("0");
  EXPECT_THAT(pc.Text(), HasSubstr("It needs VGA graphics."));
  pc.Send(host::BreakEvent{});
  EXPECT_EQ(pc.exit_code(), 1);
}

TEST_F(Program, StopsOnADamagedScoreFileAndLeavesItAlone) {
  OpenMenu();
  files().Replace(kScoreFile, "short");
  pc.Type("1\x1by ");
  EXPECT_THAT(pc.Text(), AllOf(HasSubstr("holmfeld.top"), HasSubstr("too short")));
  pc.Pass(10s);
  EXPECT_EQ(pc.exit_code(), 1);
  EXPECT_EQ(files().ReadText(kScoreFile, kLargestScores), "short");
}

// The reason names a folder of the host, which can be long: it is broken where a word ends.
TEST_F(Program, ALongReasonIsBrokenBetweenWords) {
  // A folder that fits on a line of its own, but not after the words before it.
  const std::filesystem::path home = pc.home.path();
  ASSERT_LT(home.string().size(), 60);
  const std::string filler(70 - home.string().size() - 1, 'x');
  pc.home.Write(filler, "");
  pc.environment.variables["XDG_DATA_HOME"] = (home / filler).string();
  Start();
  pc.Type("1");
  const std::string reason = "Cannot make the folder " + (home / filler).string() +
                             " for drive C (PC_DRIVE_C): Not a directory";
  int heading = 1;
  while (heading < host::kTextRows && pc.Row(heading) != "Input/output error.") ++heading;
  EXPECT_EQ(pc.Row(heading + 1) + " " + pc.Row(heading + 2) + " " + pc.Row(heading + 3), reason);
  pc.Pass(10s);
  EXPECT_EQ(pc.exit_code(), 1);
}

}  // namespace
}  // namespace puzzle
