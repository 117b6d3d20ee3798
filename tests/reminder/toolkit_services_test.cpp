// The viewer, outside commands and the services of the operating system.
#include "platform/runtime/viewer.h"
#include "reminder/toolkit/checksum.h"
#include "reminder/toolkit/directory_search.h"
#include "reminder/toolkit/dos_services.h"
#include "reminder/toolkit/outside_command.h"
#include "tests/reminder/program_fixture.h"

namespace reminder {
namespace {

namespace fs = std::filesystem;
using runtime::Error;
using Services = ProgramTest;

TEST_F(Services, TheViewerReachesEveryPartOfALongFile) {
  std::string text;
  for (int line = 1; line <= 2000; ++line) text += std::to_string(line) + "\tof many\r\n";
  pc.folder.Write("long.txt", text);
  Open([](App& kit) {
    EXPECT_EQ(VIEW(kit, "absent"), Error::FileNotFound);
    // Blanks after the name do not count. The viewer waits for keys here, so they are pressed
    // after Open has returned.
    VIEW(kit, "long.txt   ");
  });
  for (const auto& [key, top_row] :
       std::vector<std::pair<Key, const char*>>{{Key::Up, "1       of many"},
                                                {Key::PgDn, "26      of many"},
                                                {Key::Down, "27      of many"},
                                                {Key::End, "1976    of many"},
                                                {Key::PgDn, "1976    of many"},
                                                {Key::PgUp, "1951    of many"},
                                                {Key::Right, "of many"},
                                                {Key::Right, ""},
                                                {Key::Left, "1951    of many"},
                                                {Key::Home, "1       of many"}}) {
    Press(key);
    EXPECT_EQ(pc.Row(1), top_row);
  }
  Press(Key::Esc);
  EXPECT_TRUE(Ended());
}

TEST_F(Services, ACommandRunsInTheShellAndTheScreenAndFilesComeBack) {
  Open([](App& kit) {
    const toolkit::Frame frame(kit, toolkit::Generic("RUNS", kit.UsesEvents()));
    kit.screen.Show({9, 1}, "still here");
    // The exit status of the command comes back as the result, and its output lands in the
    // program's own folder.
    EXPECT_EQ(ZUVRUN(kit, "echo ran > said; exit 3"), 3);
    EXPECT_TRUE(kit.events.IsOpen());
    kit.Ask();
  });
  EXPECT_EQ(pc.folder.Read("said"), "ran\n");
  EXPECT_EQ(pc.Row(9), "still here");

  // With a shell that cannot be started the result is negative, which sets it apart from an exit
  // status such as 3 above.
  pc.environment.variables["COMSPEC"] = "/no/such/shell";
  bool noticed = false;
  // The notice need not be on the screen any more when the program has ended, so it is looked for
  // at every showing.
  pc.on_show = [&] { noticed |= Screen().find("A full RUN") != std::string::npos; };
  Open([](App& kit) { EXPECT_LT(ZUVRUN(kit, "exit", 1), 0); });
  EXPECT_TRUE(noticed);
  // The hook holds a reference to a local variable, so it has to go before this body returns.
  pc.on_show = {};
}

TEST_F(Services, SpoolNeedsASpoolerAndGivesItTheNameAsItIs) {
  // With this as the whole search path, no spooler is found until the script below is written
  // there.
  pc.environment.variables["PATH"] = pc.home.path();
  // A name that starts like an option and holds a shell's separator. It has to reach the spooler
  // as one argument, with the folder's path in front.
  pc.folder.Write("-a; b", "");
  Open([&](App& kit) {
    SPOOL(kit, "-a; b");
    EXPECT_EQ(kit.error, Error::AccessDenied);
    pc.home.Write("lpr", "#!/bin/sh\nprintf %s \"$1\" > spooled\n");
    fs::permissions(pc.home / "lpr", fs::perms::owner_all);
    SPOOL(kit, "absent");
    EXPECT_EQ(kit.error, Error::FileNotFound);
    SPOOL(kit, "-a; b  ");
    EXPECT_EQ(kit.error, Error::None);
  });
  EXPECT_EQ(pc.folder.Read("spooled"), pc.folder / "-a; b");
}

TEST_F(Services, DirectoriesAreMadeListedAndRemoved) {
  Open([&](App& kit) {
    // Gives the entries found, then the number of the error that ended the search: 18 after the
    // last entry, 2 when nothing matches, 3 when the folder is not there.
    const auto listing = [&](std::string_view pattern) {
      toolkit::SearchRecord record;
      std::string names;
      SETDIR(kit, pattern, record);
      for (NEXTDIR(kit, record); kit.error == Error::None; NEXTDIR(kit, record)) {
        const bool is_directory = (record.attribute & record.kDirectory) != 0;
        names += record.name.view().data() +
                 (is_directory ? "/ " : "=" + std::to_string(record.size) + " ");
      }
      return names + std::to_string(static_cast<int>(kit.error));
    };
    MAKEDIR(kit, "top  ");
    MAKEDIR(kit, "top\\sub");
    pc.folder.Write("top/a.txt", "abc");
    EXPECT_EQ(listing("top\\*.*"), "a.txt=3 sub/ 18");
    EXPECT_EQ(listing("top\\?.TXT"), "a.txt=3 18");
    EXPECT_EQ(listing("top\\b.txt"), "2");
    EXPECT_EQ(listing("none\\*.*"), "3");

    // The order matters: top still holds a file and a folder, sub is empty, and the second attempt
    // at sub finds it gone.
    for (const auto& [name, error] : {std::pair{"top", Error::AccessDenied},
                                      {"top\\sub", Error::None},
                                      {"top\\sub", Error::PathNotFound}}) {
      REMOVEDIR(kit, name);
      EXPECT_EQ(kit.error, error) << name;
    }
  });
}

TEST_F(Services, TheCommandTailAndTheExitCode) {
  pc.environment.arguments = {"/a", "two"};
  Open([](App& kit) {
    // The tail starts with a blank, and a blank parts its words.
    EXPECT_EQ(COMMAND_LINE(kit), " /a two");
    toolkit::GODOS(7);
  });
  EXPECT_EQ(pc.exit_code(), 7);
}

TEST(Checksum, CountsOnlyTheLowByteOfItsLength) {
  EXPECT_EQ(toolkit::CKSUM("abc", 3), 352);
  // 259 is 0x103, whose low byte is 3, so d, e and f do not count.
  EXPECT_EQ(toolkit::CKSUM("abcdef", 256 + 3), 352);
}

}  // namespace
}  // namespace reminder
