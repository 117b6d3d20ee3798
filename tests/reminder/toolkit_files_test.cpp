// The frame, the file manager, the fatal error screen and the help lines.
#include <filesystem>

#include "reminder/setshow.h"
#include "reminder/toolkit/context_help.h"
#include "reminder/toolkit/file_manager.h"
#include "tests/reminder/program_fixture.h"

namespace reminder {
namespace {

using runtime::Error;
using toolkit::Frame;
using toolkit::Generic;
using Files = ProgramTest;

// Tests what surrounds the procedures: frames that open and close files, the event and help files
// when keys are lost or contents are foreign, and the help lines. Code passed to Open runs inside
// the program, so the checks in it see the live App, while those after it see the screen, the exit
// code and the folder. Frames nest, and each one's end must give back to the one around it what it
// changed.
TEST_F(Files, AProcedureLeavesNothingOfItsOwnBehind) {
  Open([](App& app) {
    {
      const Frame outer(app, Generic("twice", {&app.events, "event"}));
      {
        const Frame inner(app, {.name = "TWICE", .uses = app.UsesEvents(), .refreshkey = true});
        EXPECT_EQ(inner.id(), 2);
        // The alias is installed in the inner frame only; once that frame ends, F2 must translate
        // to CtrlEnter again.
        app.aliases.Install(Key::F2, Key::Tab);
      }
      EXPECT_TRUE(app.events.IsOpen());
      EXPECT_EQ(app.zuv.procname, "twice");
      EXPECT_FALSE(app.zuv.refreshkey);
      EXPECT_EQ(app.aliases.Translate(Key::F2), Key::CtrlEnter);
    }
    EXPECT_FALSE(app.events.IsOpen());
  });
  EXPECT_EQ(pc.exit_code(), 0);
}

TEST_F(Files, AnOutsideCommandFindsThemClosedAndLosesNoPlace) {
  Given({EventOf(Kind::Daily, "one"), EventOf(Kind::Daily, "two")});
  Open([](App& app) {
    {
      const Frame frame(app, Generic("REPORT", app.UsesEvents()));
      EXPECT_EQ(app.events.Get(2), Error::None);
      WEX_SAVE(app);
      EXPECT_FALSE(app.events.IsOpen() || app.help_pages.IsOpen());
      // Emptying the record proves that WEX_REOPEN reads record 2 again, and that "two" is not
      // just left over in memory.
      app.eve = {};
      WEX_REOPEN(app);
      EXPECT_EQ(app.eve.EVENT, "two");
    }
    // The reopened files must keep their owners: the events close with the frame, while the help
    // pages were open before it and stay open.
    EXPECT_FALSE(app.events.IsOpen());
    EXPECT_TRUE(app.help_pages.IsOpen());
  });
  EXPECT_EQ(pc.exit_code(), 0);
}

TEST_F(Files, LostKeysAreRebuiltUnderANotice) {
  Given({EventOf(Kind::Daily, "Ferns")});
  // Everything but the data file goes, so the keys can only be rebuilt from the records.
  for (const auto& entry : std::filesystem::directory_iterator(pc.folder.path())) {
    if (entry.path().filename() != "EVENT.dat") std::filesystem::remove(entry);
  }
  std::string bottom_rows;
  // The notice is gone by the time Open returns, so the bottom row is collected at each show.
  pc.on_show = [&] { bottom_rows += pc.Row(25); };
  Open(SETSHOW);
  EXPECT_THAT(bottom_rows, HasSubstr("Rebuilding Key Files For EVENT"));
  EXPECT_EQ(StoredEvents().at(0).SHOW, kDue);
}

TEST_F(Files, AForeignEventFileEndsTheProgramWithCodeOne) {
  pc.folder.Write("EVENT.dat", "my shopping list");
  Open(SETSHOW);
  EXPECT_THAT(pc.Row(18), HasSubstr("Procedure:SETSHOW"));
  EXPECT_THAT(pc.Row(21), HasSubstr("Message:File Error: EVENT: "));
  Type(" ");
  EXPECT_EQ(pc.exit_code(), 1);
  EXPECT_TRUE(app->zuv.breakflag);
  // The refused file must be left exactly as it was, neither recreated nor overwritten.
  EXPECT_EQ(pc.folder.Read("EVENT.dat"), "my shopping list");
}

TEST_F(Files, TheFatalScreenHasRoomForTheWholeMessage) {
  pc.folder.Write("YOQ_HELP.dat", "my shopping list");
  // No procedure is opened here: starting up is enough to meet the damaged help file.
  Boot();
  EXPECT_THAT(pc.Row(21), HasSubstr("Message:File Error: YOQ_HELP: DATA FILE IS DAMAGED OR OF "
                                    "ANOTHER  "));
  EXPECT_THAT(pc.Row(22), testing::StartsWith("█              KIND  "));
}

TEST_F(Files, AFailedPassSaysWhy) {
  // SETSHOW2 is run on its own, with no frame around it that has opened the event file.
  Open(SETSHOW2);
  EXPECT_THAT(Screen(), HasSubstr(ErrorText(Error::FileNotOpen)));
}

TEST_F(Files, TheHelpLinesShowAPageOrSayThatItIsMissing) {
  // The page is stored in capitals but asked for as "screen" and "EVE:time", so the lookup must
  // ignore case. LINE2 is left out, so the joined rows read "ac" with a blank row between.
  toolkit::HelpPage page{.PROCNAME = "SCREEN", .LABELNAME = "EVE:TIME", .LINE1 = "a", .LINE3 = "c"};
  const std::filesystem::path& here = pc.environment.directory;
  const pc::Files without_shipped(here, here, here);
  toolkit::HelpFile file(without_shipped, page);
  ASSERT_EQ(file.Create(), Error::None);
  ASSERT_EQ(file.Add(), Error::None);
  file.Close();
  Open([](App& app) {
    const Frame frame(app, Generic("screen"));
    for (const char* label : {"EVE:time", "Other"}) {
      TORVOHELP(app, label);
      app.Ask();
    }
  });
  EXPECT_EQ(pc.Row(23) + pc.Row(24) + pc.Row(25), "ac");
  // The key ends the first Ask, and the loop goes on to the label that has no page.
  Type(" ");
  EXPECT_EQ(pc.Row(24),
            "│   TorvoHelp page not found: (screen/Other)" + std::string(32, ' ') + "│");
}

}  // namespace
}  // namespace reminder
