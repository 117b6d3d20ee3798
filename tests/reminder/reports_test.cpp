// The three reports: what they hold, and how they reach the screen, a file and a port.
#include "reminder/reports.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <set>

#include "platform/pc/descriptor.h"
#include "platform/runtime/database.h"
#include "platform/runtime/port.h"
#include "reminder/pack.h"
#include "tests/reminder/program_fixture.h"
#include "tests/runtime/child_process.h"
#include "tests/support/damaged_pages.h"

namespace reminder {
namespace {

namespace fs = std::filesystem;
using runtime::DATE;
using runtime::Left;
using testing::StartsWith;

// Seeing this text on the screen means that the report waits for a destination.
constexpr const char* kMenu = "Direct the report output to:";

std::string Blanks(int count) { return std::string(count, ' '); }

// The text column is 60 wide, as in the detail lines of the current report.
const std::string kEventHeader = "EVENT" + Blanks(55) + "Origin    Day\r\n\r";

// Fills up the page, prints its number and ends with a form feed. A page has 57 lines before this,
// so the lines printed and the missing ones add up to 57. The number is a single character, enough
// for pages 1 to 9.
std::string PageEnd(int missing_lines, char page) {
  return "\r" + std::string(missing_lines, '\n') + "\n\r" + Blanks(37) + "PAGE   " + page +
         "\r\n\r\f\r";
}

/// A one-time event without notes, as the reports by date print it.
std::string PlainDetail(const std::string& text, const std::string& date) {
  // Five lines: text and date, notes, two more that end with the kind, and a rule. With its header
  // a new text takes six.
  return Left(text, 53) + Left(date, 25) + "\n\r" +  //
         Left("Notes:", 78) + "\n\r" +               //
         Blanks(68) + "\n\r" +                       //
         Blanks(71) + "One-time\n\r" +               //
         std::string(79, '-') + "\r\n\r";
}

// Each report is built when a destination is chosen, not when it is opened, into a spool file that
// the output menu then delivers. The tests choose a destination and compare what arrives, byte for
// byte where the layout matters. Ports are reached through variables such as LPT1, which here name
// files or pipes in the folder of the scripted PC.
class Reports : public ProgramTest {
 protected:
  /// "Event 1" on 1 December, and so on. They are added last to first.
  void GivenDecember(int days) {
    // Adding them backwards makes the order of the records the reverse of the dates, so a report
    // that did not sort would show it.
    std::vector<Event> events;
    for (int day = days; day >= 1; --day) {
      events.push_back(EventOf(Kind::OneTime, Name(day), DATE(12, day, 2026)));
    }
    Given(events);
  }

  static std::string Name(int day) { return "Event " + std::to_string(day); }

  /// From the output menu. The form shows the last name, which typing replaces.
  void SaveAs(const std::string& name) {
    Type("d");
    Type(name + "\r\r");
  }

  std::string Saved() {
    SaveAs("out.txt");
    return pc.folder.Read("out.txt");
  }

  void DamageSecondRecord() {
    // Replaces the stored content of one record by a single byte. The database stays sound, so the
    // neighbours can be read. After GivenDecember(3) the second record is Event 2.
    runtime::Database(pc.folder / "EVENT.dat", runtime::Database::Access::ReadWrite)
        .Script("UPDATE records SET sealed = x'00' WHERE number = 2");
  }

  // The program chooses the name, so this holds only after a start. It still works when the
  // program has ended, because the state outlasts it.
  fs::path Spool() const { return pc.folder / app->mem.reportfile; }
};

TEST_F(Reports, ThreePagesReachAFileAPortInThreeCopiesAndTheScreen) {
  pc.environment.variables["COM2"] = "serial";
  // Something is there already, to show that a port is added to and not overwritten.
  pc.folder.Write("serial", "before");
  GivenDecember(20);

  // Nine events take 54 lines. The tenth's header still fits on the page, and the rest does not.
  std::string expected = "\r\r";
  for (int day = 1; day <= 20; ++day) {
    expected += kEventHeader;
    // Nine events and a header make 55 lines, so 2 are missing. On page 2 the rest of Event 10 has
    // 5 lines, Events 11 to 18 have 48 and the next header 1: 54, so 3 are missing. The last page
    // has 5 + 6 = 11 lines and lacks 46.
    if (day == 10) expected += PageEnd(2, '1') + "\r";
    if (day == 19) expected += PageEnd(3, '2') + "\r";
    expected += PlainDetail(Name(day), "12/" + std::to_string(day)) + "\r";
  }
  expected += "\r" + PageEnd(46, '3');

  Start();
  Type("ud");
  EXPECT_EQ(Saved(), expected);

  Type("p3\r");
  // The choice starts on LPT1: Down goes to LPT2 and Right across to COM2.
  Press({Key::Down, Key::Right, Key::Enter});
  EXPECT_EQ(pc.folder.Read("serial"), "before" + expected + expected + expected);

  Type("s");
  EXPECT_THAT(pc.Row(2), StartsWith("Event 1 "));
  Press(Key::End);
  EXPECT_EQ(pc.Row(24), Blanks(37) + "PAGE   3");
  Press(Key::Esc);
  EXPECT_THAT(Screen(), HasSubstr(kMenu));

  // Leaving the output menu ends the report, and its spool file must go with it.
  Press(Key::Esc);
  EXPECT_THAT(Screen(), HasSubstr("Date Sorted Report"));
  EXPECT_FALSE(fs::exists(Spool()));
}

TEST_F(Reports, TheCurrentReportListsWhatIsDueWithOneHeaderForEqualTexts) {
  Event choir = EventOf(Kind::SubWeekly, "Choir");
  choir.DAY = 3;
  // 15 July 2026 is the third Wednesday of its month, so this event is due today.
  choir.DAYNO = 3;
  choir.DAYOFWEEK = "Wednesday";
  choir.ORIGINDATE = DATE(3, 7, 2001);
  choir.NOTES1 = "one";
  choir.NOTES2 = "two";
  choir.NOTES3 = "three";
  Event acknowledged = EventOf(Kind::OneTime, "Done", Today());
  // Due today as well, but already acknowledged, so it must be missing, like the one 90 days off.
  acknowledged.SHOW = kAcknowledged;
  Given({choir, acknowledged, EventOf(Kind::OneTime, "Far off", Today() + 90), choir});

  const std::string detail = Left("Choir", 60) + "03/07/01 Wednesday\n\r" +  //
                             Left("Notes:  one", 70) + "Week: 3 \n\r" +      //
                             Left("        two", 68) + "\n\r" +              //
                             Left("        three", 68) + "\n\r" + std::string(79, '-') + "\r\n\r";
  Open(PRINTOUT);
  // The two equal texts share one header but have a detail each. Two heading lines, one header and
  // ten detail lines make 13, and 44 more fill the page.
  EXPECT_EQ(Saved(), "\r\r" + Blanks(21) + "Frequency:     sub-week\n\r" + std::string(79, '=') +
                         "\r\n\r" + kEventHeader + detail + detail + "\r\r\r" + PageEnd(44, '1'));
}

TEST_F(Reports, TheRangeIncludesBothItsEndsAndAnEmptyOneStillGivesAPage) {
  GivenDecember(5);
  Open(SELREPT);
  Type("120226\r120326\r");
  EXPECT_EQ(Saved(), "\r\r" + kEventHeader + PlainDetail("Event 2", "12/2") + "\r" + kEventHeader +
                         PlainDetail("Event 3", "12/3") + "\r\r" + PageEnd(45, '1'));

  Open(SELREPT);
  // The start is after the end, so no event can fall between them. The page then holds the header
  // alone, and 56 lines are missing.
  Type("120426\r120226\r");
  EXPECT_EQ(Saved(), "\r\r" + kEventHeader + "\r\r" + PageEnd(56, '1'));

  Open(PRINTOUT);
  // With nothing due there is no kind to name, and the heading stays blank.
  EXPECT_THAT(Saved(), HasSubstr("Frequency:" + Blanks(13) + "\n"));
}

TEST_F(Reports, ADayThatTheMonthLacksIsShownWhereItFalls) {
  // 2026 has no 29 February, so the day is printed as 3/1, while the original date is shown as it
  // was.
  Event leap_day = EventOf(Kind::Annual, "Leap day", DATE(2, 29, 2000));
  leap_day.ORIGINDATE = leap_day.EVENTDATE;
  Given({leap_day});
  Open(DATEPRIN);
  EXPECT_THAT(Saved(), HasSubstr(Left("Leap day", 53) + Left("3/1", 7) + "02/29/00"));
}

TEST_F(Reports, AFileNameIsOnlyAName) {
  pc.folder.Write("x", "kept");
  Open(DATEPRIN);
  // The semicolon and the blanks belong to the name. If a shell saw it, the file x would be gone.
  SaveAs("a; rm x");
  EXPECT_THAT(pc.folder.Read("a; rm x"), HasSubstr("PAGE"));
  EXPECT_EQ(pc.folder.Read("x"), "kept");

  SaveAs("c:\\report");
  EXPECT_THAT(pc.machine().files.ReadText("c:\\report", support::kAnySize), HasSubstr("PAGE"));
}

TEST_F(Reports, AReportSavedInAFolderThatAllMayWriteToReplacesALinkPlantedThere) {
  const support::TemporaryFolder victims;
  victims.Write("private", "secret");
  // The folder gets the permissions of a shared temporary one, where the sticky bit keeps users
  // from removing each other's files.
  fs::permissions(pc.folder.path(), fs::perms::all | fs::perms::sticky_bit);
  fs::create_symlink(victims / "private", pc.folder / "report.txt");
  Open(DATEPRIN);
  SaveAs("report.txt");
  EXPECT_EQ(victims.Read("private"), "secret");
  // The link itself must have made way for an ordinary file, with its target unchanged.
  EXPECT_FALSE(fs::is_symlink(pc.folder / "report.txt"));
  EXPECT_THAT(pc.folder.Read("report.txt"), HasSubstr("PAGE"));
}

TEST_F(Reports, APortIsReachedThroughALinkOnlyWhereTheUserMayHaveMadeIt) {
  const support::TemporaryFolder victims;
  const support::TemporaryFolder spool;
  victims.Write("private", "secret");
  fs::create_symlink(victims / "private", spool / "printer");
  pc.environment.variables["LPT1"] = spool / "printer";
  Open(DATEPRIN);
  // Viewing it first builds the report, so what follows is about delivery alone.
  Type("s");
  Press(Key::Esc);

  constexpr uid_t kNobody = 65534;
  struct Shared {
    fs::perms permissions;
    uid_t owner;
    uid_t links_owner;
  };
  // The second is the host's temporary folder, where the link is another user's: the host refuses
  // to follow that one for a reason of its own, which must not hide why.
  const fs::perms sticky = fs::perms::all | fs::perms::sticky_bit;
  // In the first two cases everybody may add to the folder, whoever owns the link. In the third
  // the folder belongs to another user, who could have put the link there although root owns it.
  const Shared shared[] = {{sticky, 0, 0}, {sticky, 0, kNobody}, {fs::perms{0755}, kNobody, 0}};
  for (const auto& [permissions, owner, links_owner] : shared) {
    fs::permissions(spool.path(), permissions);
    // Giving files to other users takes root's rights. The group is left as it is by -1, and
    // lchown changes the link and not its target.
    ASSERT_EQ(chown(spool.path().c_str(), owner, -1), 0);
    ASSERT_EQ(lchown((spool / "printer").c_str(), links_owner, -1), 0);
    Type("p\r\r");
    EXPECT_THAT(Screen(), HasSubstr("Report not delivered: THE FILE IS A LINK IN A FOLDER THAT"));
    EXPECT_EQ(victims.Read("private"), "secret");
    Press({Key::Enter, Key::Esc});
  }

  // Now the folder is the user's own and closed to others, so the link is followed and the report
  // is added after "secret".
  fs::permissions(spool.path(), fs::perms::owner_all);
  ASSERT_EQ(chown(spool.path().c_str(), geteuid(), -1), 0);
  Type("p\r\r");
  EXPECT_THAT(victims.Read("private"), StartsWith("secret\r\r"));
  EXPECT_THAT(Screen(), HasSubstr(kMenu));
}

TEST_F(Reports, ALinkThatOnlyRootCouldHaveMadeLeadsToItsPort) {
  // Such as the names that the host gives its serial lines by their make.
  const support::TemporaryFolder devices;
  const support::TemporaryFolder lines;
  lines.Write("line", "");
  // Permissions are set outright, because the child may run as another user, who must be able to
  // pass through both folders and write to the line.
  fs::permissions(lines / "line", fs::perms{0666});
  fs::create_symlink(lines / "line", devices / "by-id");
  for (const fs::path& folder : {devices.path(), lines.path()}) {
    fs::permissions(folder, fs::perms{0755});
  }
  EXPECT_TRUE(runtime::PassesInChild([&] {
    constexpr uid_t kNobody = 65534;
    // Giving up root cannot be undone, which is why it happens in a child process. Without root's
    // rights the test simply keeps its user.
    ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
    EXPECT_EQ(runtime::Port(devices / "by-id").error(), runtime::Error::None);
  }));
}

TEST_F(Reports, TheProgramsOwnFilesAreRefusedHoweverSpelt) {
  GivenDecember(2);
  fs::create_directory(pc.folder / "sub");
  // A comparison of names would miss these two: the soft link has to be followed, and the hard
  // link is a second name of the same file. The folder made above lets the spelling with ".." lead
  // somewhere.
  fs::create_symlink("EVENT.dat", pc.folder / "soft");
  fs::create_hard_link(pc.folder / "EVENT.dat", pc.folder / "hard");
  fs::create_directory_symlink(pc.environment.ConfigFolder(), pc.folder / "config");
  Open(DATEPRIN);
  for (const std::string& name : std::vector<std::string>{
           "EVENT.dat", " ./event.DAT", "sub\\..\\EVENT.k02", "soft", "hard", "EVENT.dat-journal",
           "YOQ_HELP.dat", "TOCSINKP.HLP", "config/owner", app->mem.reportfile}) {
    SaveAs(name);
    // ASSERT, because after an accepted name the following keys would go to the wrong place.
    ASSERT_THAT(Screen(), HasSubstr("ONE OF THE PROGRAM'S OWN FILES")) << name;
    Press(Key::Enter);
  }
  EXPECT_THAT(Saved(), HasSubstr("Event 2"));
  EXPECT_EQ(StoredEvents().size(), 2U);
}

TEST_F(Reports, AFailedDeliverySaysWhyAndTheReportCanStillGoElsewhere) {
  pc.environment.variables["LPT1"] = "/dev/unplugged-printer";
  // Linux opens /dev/full like a device that works, but a write to it fails for lack of space.
  pc.environment.variables["LPT2"] = "/dev/full";
  pc.environment.variables["LPT3"] = "printer";
  bool tried_again = false;
  // The sign is gone again before a step returns, so it must be caught while it is on the screen.
  pc.on_show = [&] { tried_again |= Screen().find("Swapping to disk") != std::string::npos; };
  Open(DATEPRIN);

  SaveAs("no/such/folder");
  EXPECT_THAT(Screen(), HasSubstr("Report not delivered: PATH NOT FOUND"));
  Type("\r");
  SaveAs(" ");  // A blank typed first blanks the field.
  EXPECT_THAT(Screen(), HasSubstr("NO FILE NAME"));
  Type("\rp\r\r");
  EXPECT_THAT(Screen(), HasSubstr("NO SUCH PORT"));
  EXPECT_TRUE(tried_again);

  // The form stays, at the number of copies.
  Press({Key::Enter, Key::Enter, Key::Down, Key::Enter});
  EXPECT_THAT(Screen(), HasSubstr("DISK FULL"));
  Press({Key::Enter, Key::Enter, Key::Down, Key::Enter});
  EXPECT_THAT(pc.folder.Read("printer"), HasSubstr("PAGE"));
  EXPECT_THAT(Screen(), HasSubstr(kMenu));
  // The callback refers to a local variable, and the PC goes on after the test body, so it has to
  // be taken out.
  pc.on_show = {};
}

TEST_F(Reports, APortThatTakesNothingIsGivenUp) {
  pc.environment.variables["LPT1"] = "pipe";
  const fs::path pipe = pc.folder / "pipe";
  // A pipe that nobody reads cannot be opened for writing without waiting, which stands for a
  // printer that is switched off.
  ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
  GivenDecember(20);
  Open(DATEPRIN);
  Type("p\r\r");
  EXPECT_THAT(Screen(), HasSubstr("NOT READY")) << "nobody is at the other end";

  // Opening the reading end without O_NONBLOCK would wait for a writer. It stays open but unread,
  // so 999 copies soon fill the pipe.
  const pc::Descriptor never_read(open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
  Type("\rp999\r\r");
  pc.Pass(std::chrono::seconds(11));
  EXPECT_THAT(Screen(), HasSubstr("NOT READY")) << "the pipe is full";
}

TEST_F(Reports, EscGivesUpAWaitingPortAtOnceAndTheMessageSaysHowFarItGot) {
  pc.environment.variables["LPT1"] = "pipe";
  const fs::path pipe = pc.folder / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
  const pc::Descriptor never_read(open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
  GivenDecember(20);
  Open(DATEPRIN);
  // The size of one copy, needed to turn the bytes sent into copies.
  const std::size_t copy = Saved().size();
  // The screen is shown again only once the port waits for room in the full pipe.
  bool pressed = false;
  pc.on_show = [&] {
    int held = 0;
    ioctl(never_read.number(), FIONREAD, &held);
    // Nothing in the pipe means that sending has not begun. The exchange lets Esc through once,
    // since a second would close the box that the test wants to read.
    if (held == 0 || std::exchange(pressed, true)) return;
    pc.machine().keyboard.Put(*runtime::Encode(Key::Esc));
  };
  Type("p20\r\r");
  std::string sent(20 * copy, '\0');
  // A failed read gives -1, which becomes an empty string and is caught by the next check.
  sent.resize(std::max<ssize_t>(read(never_read.number(), sent.data(), sent.size()), 0));
  ASSERT_GT(sent.size(), copy);
  ASSERT_LT(sent.size(), 20 * copy);
  // Copies are counted when they are complete. One has over 9,000 bytes, so if the pipe took
  // 65,536, the division gives 6 and the part of the seventh is left out.
  EXPECT_THAT(Screen(), HasSubstr("Only " + std::to_string(sent.size() / copy) +
                                  " of 20 copies sent: CANCELLED WITH ESC"));
  Press(Key::Enter);
  EXPECT_THAT(Screen(), HasSubstr("How many copies?")) << "for another try";
  pc.on_show = {};
}

TEST_F(Reports, ThePortIsChosenByArrowsOrByMouse) {
  pc.environment.variables["COM3"] = "serial";
  Open(DATEPRIN);
  Click("Printer");
  Press(Key::Enter);
  // The ports stand in two columns. Up from LPT1 wraps to LPT3 and Left crosses to COM3. Right
  // from COM4 stays, as there is no LPT4, and Down wraps to COM1.
  for (const auto& [key, device] : std::vector<std::pair<Key, const char*>>{{Key::Up, "Lpt3"},
                                                                            {Key::Left, "Com3"},
                                                                            {Key::Down, "Com4"},
                                                                            {Key::Right, "Com4"},
                                                                            {Key::Down, "Com1"},
                                                                            {Key::Right, "Lpt1"}}) {
    Press(key);
    EXPECT_EQ(app->x_p.device.view(), device);
  }
  Click("COM3");
  Click("OK");
  const std::string one_copy = pc.folder.Read("serial");
  EXPECT_THAT(one_copy, HasSubstr("PAGE"));

  Click("Printer");
  // Cancel sends nothing and keeps the port: F2 on the reopened form sends the second copy to COM3
  // again.
  Click("Cancel");
  Click("Printer");
  Press(Key::F2);
  EXPECT_EQ(pc.folder.Read("serial"), one_copy + one_copy);
  EXPECT_THAT(Screen(), HasSubstr(kMenu));
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(Reports, OnEveryAdapterThePortsShowNothingButTheirRadioButtons) {
  for (const char* adapter : {"vga", "cga", "mono"}) {
    pc.environment.variables["PC_ADAPTER"] = adapter;
    Open(DATEPRIN);
    Type("p");
    // The cell left of LPT1's button marks the radio field for the mouse.
    const host::Picture picture = pc.Picture();
    const int left = 25 * 8;
    // The adapters differ in the height of a character, so it is worked out from the picture.
    // Counted from zero this is row 8 and column 25, the ninth and twenty-sixth on the screen.
    const int top = 8 * picture.height / runtime::kRows;
    std::set<std::uint8_t> shades;
    for (int y = top; y < top + picture.height / runtime::kRows; ++y) {
      for (int x = left; x < left + 8; ++x) shades.insert(picture.At(x, y));
    }
    // One shade in the whole cell means that nothing can be seen in it.
    EXPECT_EQ(shades.size(), 1U) << adapter;
  }
}

TEST_F(Reports, ABlankNameKeepsTheFormAndCancellingItEndsTheReport) {
  Open(DATEPRIN);
  // The name is still blank, so Tab and OK are each refused with a beep.
  Type("d\t");
  Click("OK");
  EXPECT_EQ(Beeps(), 2);
  // Unlike the form for the printer, this one does not lead back to the output menu.
  Click("Cancel");
  EXPECT_TRUE(Ended());
}

TEST_F(Reports, EscWhileItIsBuiltDeliversNothingAndOtherKeysAreDropped) {
  GivenDecember(3);
  // Enter comes last because its round writes out.txt, which would otherwise still be there when a
  // later round expects nothing.
  for (const Key key : {Key::Esc, Key::F7, Key::Enter}) {
    Open(DATEPRIN);
    pc.on_show = [&] {
      if (Screen().find("Building report") == std::string::npos) return;
      // Page 0 means that no page has been finished, so the key arrives while the report is being
      // built.
      if (app->mem.page == 0) pc.machine().keyboard.Put(*runtime::Encode(key));
    };
    EXPECT_EQ(Saved().empty(), key != Key::Enter);
    EXPECT_EQ(fs::exists(Spool()), key == Key::Enter);
    EXPECT_EQ(Screen().find(kMenu) != std::string::npos, key == Key::Enter);
    pc.on_show = {};
  }
}

TEST_F(Reports, TheSpoolFileIsPrivateAndGoneAfterCtrlBreak) {
  GivenDecember(1);
  Open(DATEPRIN);
  Type("s");
  EXPECT_EQ(fs::status(Spool()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  pc.Stop();
  EXPECT_FALSE(fs::exists(Spool()));
}

TEST_F(Reports, ASpoolFileThatCannotBeWrittenIsReported) {
  Open(DATEPRIN);
  // A folder in the place of the spool file cannot be opened for writing. It can be put there now
  // because nothing is built before a destination is chosen.
  fs::create_directory(Spool());
  Type("s");
  EXPECT_THAT(Screen(), HasSubstr("Report not written: ACCESS DENIED"));
}

TEST_F(Reports, ADamagedRecordIsReportedAndHidesNoOther) {
  GivenDecember(3);
  DamageSecondRecord();
  Open(DATEPRIN);
  Press(Key::Enter);  // The engine's pass fails first.
  SaveAs("out.txt");
  EXPECT_THAT(Screen(), HasSubstr("The report is incomplete: A RECORD IS DAMAGED"));
  Press(Key::Enter);
  // Event 3 comes after the damaged Event 2 in the order of dates, so it is lost if the report
  // stops at the damage.
  EXPECT_THAT(pc.folder.Read("out.txt"), HasSubstr("Event 3"));
}

TEST_F(Reports, ADamagedPageCostsOnlyTheEventsOnItAndIsNotPacked) {
  using support::PageDamage;
  for (const PageDamage damage :
       {PageDamage::Zeroed, PageDamage::CopyOfAnEarlierPage, PageDamage::CopyOfALaterPage}) {
    for (const bool keys_kept : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, key files {}", support::NameOf(damage),
                               keys_kept ? "kept" : "made again"));
      pc.Stop();
      for (const auto& entry : fs::directory_iterator(pc.folder.path())) {
        // Data and keys are removed, so that each round starts from a file without damage.
        if (entry.path().filename().string().starts_with("EVENT.")) fs::remove(entry.path());
      }
      GivenDecember(30);  // Three pages, the middle one holding Event 19 down to Event 9.
      const std::vector<support::LeafPage> leaves =
          support::LeavesOfTheRecords(pc.folder / "EVENT.dat");
      ASSERT_EQ(leaves.size(), 3U);
      // Event 9 to Event 19 make 11. The checks below rest on just these being lost, so the test
      // stops if the layout of the pages differs.
      ASSERT_EQ(support::Damage(pc.folder / "EVENT.dat", leaves, 1, damage), 11);
      if (!keys_kept) {
        for (const char* key : {"EVENT.k01", "EVENT.k02", "EVENT.k03", "EVENT.k04"}) {
          fs::remove(pc.folder / key);
        }
      }

      Open(DATEPRIN);
      // The making of the keys says it, and then the pass.
      for (int box = keys_kept ? 1 : 2; box > 0; --box) {
        EXPECT_THAT(Screen(), HasSubstr("11 RECORDS ARE DAMAGED"));
        Press(Key::Enter);
      }
      SaveAs("out.txt");
      EXPECT_THAT(Screen(), HasSubstr("The report is incomplete: 11 RECORDS ARE DAMAGED"));
      EXPECT_THAT(Screen(), HasSubstr("The box says what could not be done."));
      Press(Key::Enter);
      EXPECT_THAT(Screen(), Not(HasSubstr("DAMAGED"))) << "told once";
      const std::string saved = pc.folder.Read("out.txt");
      for (int day = 1; day <= 30; ++day) {
        // The blank at the end keeps "Event 1" from being found in "Event 10".
        const std::string name = Name(day) + " ";
        std::size_t times = 0;
        for (std::size_t at = saved.find(name); at != std::string::npos;
             at = saved.find(name, at + 1)) {
          ++times;
        }
        // Exactly one, not at least one: a page that is a copy of another could list that page's
        // events twice.
        EXPECT_EQ(times, day < 9 || day > 19 ? 1U : 0U) << day;
      }

      const std::string unpacked = pc.folder.Read("EVENT.dat");
      Open(PACKIT);
      if (!keys_kept) Press(Key::Enter);  // The making of the keys says it again.
      EXPECT_THAT(Screen(), HasSubstr("Not packed: 11 RECORDS ARE DAMAGED"));
      Press(Key::Enter);
      // Packing would drop what it cannot read, so the file must be left byte for byte as it was.
      EXPECT_EQ(pc.folder.Read("EVENT.dat"), unpacked);
    }
  }
}

using Pack = Reports;

TEST_F(Pack, KeepsEveryEventAndSaysWhyItFailed) {
  GivenDecember(3);
  const std::vector<Event> events = StoredEvents();
  Open(PACKIT);
  EXPECT_TRUE(Ended());
  // Compares the fields and the order of the records, so packing may neither lose nor rearrange
  // them.
  EXPECT_EQ(StoredEvents(), events);

  DamageSecondRecord();
  const std::string damaged = pc.folder.Read("EVENT.dat");
  Open(PACKIT);
  EXPECT_THAT(Screen(), HasSubstr("Not packed: A RECORD IS DAMAGED"));
  Press(Key::Enter);
  EXPECT_EQ(pc.folder.Read("EVENT.dat"), damaged);
}

}  // namespace
}  // namespace reminder
