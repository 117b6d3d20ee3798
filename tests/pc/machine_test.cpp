// The PC's waits and devices.
#include <gmock/gmock.h>

#include "tests/support/test_pc.h"

namespace pc {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Pc : public testing::Test {
 protected:
  support::TestPc pc;
};

// The 120 retraces take 2000 ms together, a sixtieth of a second each, and the beep adds its own
// 250 ms, because Beep returns only when the tone is over. Rounding allows for a frame time that
// is not a whole number of milliseconds.
TEST_F(Pc, DelaysAndRetracesKeepTheirPace) {
  Machine& machine = pc.machine();
  const Instant start = machine.Now();
  for (int frame = 0; frame < 120; ++frame) machine.WaitRetrace();
  machine.Beep(440, 250ms);
  EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(machine.Now() - start), 2250ms);
  EXPECT_THAT(pc.tones, ElementsAre(support::Tone{440, 250}));
}

TEST_F(Pc, BreakUnwindsThroughDestructorsThatWaitAndStaysPressed) {
  // A destructor is noexcept unless declared otherwise, so a second Break thrown by this Delay,
  // while the first one unwinds the stack, would end the test program through std::terminate.
  // Delay must return normally during unwinding.
  struct Farewell {
    ~Farewell() { machine.Delay(1s); }  // NOLINT(bugprone-exception-escape): the very point
    Machine& machine;
  };
  pc.Start([](Machine& machine) {
    const Farewell farewell{machine};
    // No key is sent, so the break ends this wait and the Exit below is not reached: the exit code
    // is 0 and not 3.
    machine.ReadKey();
    throw Exit{3};
  });
  pc.Send(host::BreakEvent{});
  EXPECT_EQ(pc.exit_code(), 0);
  // The break still counts as pressed after the program has ended, so even a question about the
  // keyboard throws.
  EXPECT_THROW(pc.machine().KeyWaiting(), Break);
}

TEST_F(Pc, ConsoleReadsExtendedKeysInTwoStepsAndScrollsItsLines) {
  pc.Start([](Machine& machine) {
    // Left comes as 0 and then its scan code 75, and A as 65, so two keys fill three reads.
    for (int read = 0; read < 3; ++read) {
      machine.console.WriteLine(std::to_string(machine.console.ReadKey()));
    }
    // The numbers stand in rows 1 to 3 and the cursor in row 4; 21 empty lines bring it to row 25,
    // the last. Ending the next line there scrolls everything up by one, which leaves 75 in row 1,
    // 65 in row 2 and café in row 24.
    for (int line = 0; line < 21; ++line) machine.console.WriteLine();
    // Byte 0x82 is é in code page 437, and both the screen and the printed text must give it back
    // as that letter.
    machine.console.WriteLine("caf\x82");
    machine.ReadKey();
    throw Exit{300};
  });
  pc.Press(Scan::Left);
  pc.Type("A");
  EXPECT_EQ(pc.Row(1) + " " + pc.Row(2) + " " + pc.Row(24), "75 65 café");
  EXPECT_EQ(pc.printed, "0\n75\n65\n" + std::string(21, '\n') + "café\n");
  pc.Type(" ");
  // Only the low byte of an exit code is kept: 300 - 256 = 44.
  EXPECT_EQ(pc.exit_code(), 44);
}

TEST_F(Pc, MouseCountsPressesAndItsPointerLeavesNoTrace) {
  Machine& machine = pc.machine();
  ASSERT_TRUE(machine.mouse.Reset());
  machine.video.text.Put({2, 3}, {'x', Attribute(Colour::Red, Colour::Blue)});
  // The first mask tells which bits of the cell under the pointer stay, the second which are then
  // flipped. A red x on blue is 0x1478; the first mask leaves 0x1000 and the second makes it
  // 0x1F07, character 7 in white on the same blue.
  machine.mouse.SetTextPointer(0xF000, 0x0F07);
  machine.mouse.Show();
  pc.ClickCell(9, 9);
  pc.ClickCell(2, 3);
  for (int event = 0; event < 4; ++event) machine.Idle();

  // Rows and columns count from 1 and a cell measures 8 by 8, so the last press, in row 2 and
  // column 3, is at x (3 - 1) * 8 = 16 and y (2 - 1) * 8 = 8. Taking the presses sets their count
  // back to 0.
  const Mouse::Count presses = machine.mouse.TakePresses(Button::Left);
  EXPECT_EQ(presses.times, 2);
  EXPECT_EQ(presses.at, (Point{16, 8}));
  EXPECT_EQ(machine.mouse.TakePresses(Button::Left).times, 0);
  EXPECT_EQ(pc.CellAt(2, 3), (Cell{7, Attribute(Colour::White, Colour::Blue)}));
  machine.mouse.Hide();
  machine.Delay(1ms);
  EXPECT_EQ(pc.Row(2), "  x");
}

TEST(Adapters, ShowOnlyTheGlyphsAndColoursThatTheyHave) {
  struct Case {
    Adapter adapter;
    int height;
    host::Rgb corner;
  };
  // The blank gets a solid glyph, so the corner shows its foreground where glyphs can be loaded
  // and its blue background on Cga, where they cannot; Mono shows that blue as black. Only Vga
  // follows the DAC, whose 63 becomes 255, while Ega keeps the usual brown.
  for (const Case& expected : {Case{Adapter::Vga, 400, {255, 0, 255}},
                               {Adapter::Ega, 350, {170, 85, 0}},
                               {Adapter::Cga, 400, {0, 0, 170}},
                               {Adapter::Mono, 400, {0, 0, 0}}}) {
    Video video(expected.adapter);
    video.text.LoadGlyphs(' ', 14, Bytes(14, 0xFF));
    video.text.Put({1, 1}, {' ', Attribute(Colour::Brown, Colour::Blue)});
    video.colours.SetDac(kDefaultPaletteRegisters[Number(Colour::Brown)], {63, 0, 63});
    const host::Picture picture = host::Render(video.Frame());
    EXPECT_EQ(picture.height, expected.height);
    EXPECT_EQ(picture.palette[picture.At(0, 0)], expected.corner);
    EXPECT_EQ(video.SetGraphicsMode(), expected.adapter == Adapter::Vga);
  }
}

TEST(PlanarScreen, PlanesAreBitsOfColoursAndEndAtTheEdge) {
  PlanarScreen screen;
  // Byte 79 holds the last eight pixels of a row, 632 to 639, with the highest bit leftmost. 0x01
  // sets pixel 639, and the 0xFF after it must be dropped at the edge, or it would land at the
  // start of row 2.
  screen.WritePlane(0, 1, 79, Bytes{0x01, 0xFF});
  screen.WritePlane(3, 1, 79, Bytes{0x81});
  // Byte -1 is dropped as well, or it would colour the end of row 0.
  screen.WritePlane(1, 1, -1, Bytes{0xFF});
  // Plane 3 counts 8 and plane 0 counts 1, so pixel 632 has colour 8 and pixel 639 has 8 + 1 = 9.
  EXPECT_EQ(screen.Pixel(632, 1), Colour::DarkGrey);
  EXPECT_EQ(screen.Pixel(639, 1), Colour::LightBlue);
  EXPECT_EQ(screen.Pixel(0, 2), Colour::Black);
  EXPECT_EQ(screen.Pixel(639, 0), Colour::Black);
  // The buffer starts with other bits set, so the 0 for the byte beyond the edge must have been
  // written by ReadPlane.
  Bytes plane(2, 0xAA);
  screen.ReadPlane(3, 1, 79, plane);
  EXPECT_THAT(plane, ElementsAre(0x81, 0));
}

TEST_F(Pc, ASettingThatIsNotUnderstoodIsNamedWithWhatItTakes) {
  pc.folder.Write("file", "");
  const std::string kNewFolder = "a folder that exists, or a new one in a folder that exists";
  // Only the last part of a drive C path may be missing: "file" is no folder, "file/c" lies in
  // something that is no folder, "nowhere/c" lacks two levels, and 5000 characters are too long
  // for a name. The folder in PC_DATA must be there already.
  const std::array<std::string, 3> cases[] = {
      {"PC_DISPLAY", "x11", "window or terminal"},
      {"PC_ADAPTER", "VGA!", "vga, ega, cga or mono"},
      {"PC_MOUSE", "no", "0 or 1"},
      {"PC_SEED", "12x", "a whole number from 0 up"},
      {"PC_DRIVE_C", "file", kNewFolder},
      {"PC_DRIVE_C", "file/c", kNewFolder},
      {"PC_DRIVE_C", std::string(5000, 'c'), kNewFolder},
      {"PC_DRIVE_C", "nowhere/c", kNewFolder},
      {"PC_DATA", "file", "a folder that exists"},
      {"PC_DATA", "nowhere", "a folder that exists"},
  };
  for (const auto& [variable, value, takes] : cases) {
    // Each case changes a fresh copy, so that no wrong value is left over for the next one.
    Environment environment = pc.environment;
    environment.variables[variable] = value;
    EXPECT_THAT([&] { Settings::From(environment); },
                testing::ThrowsMessage<BadSetting>(std::string(variable) + " takes " + takes));
  }
  // A relative path starts from the test's folder. The first call makes the new folder and the
  // last one finds it there, and both must accept it.
  pc.environment.variables["PC_DRIVE_C"] = "new";
  EXPECT_EQ(Settings::From(pc.environment).drive_c, pc.folder / "new");
  EXPECT_TRUE(std::filesystem::is_directory(pc.folder / "new"));
  EXPECT_EQ(Settings::From(pc.environment).drive_c, pc.folder / "new");
}

TEST_F(Pc, FilesAreReadFromHereThenFromTheShippedOnesAndWrittenOnlyHere) {
  const support::TemporaryFolder shipped;
  shipped.Write("a.ini", "shipped");
  pc.environment.variables["PC_DATA"] = shipped.path();
  const Files& files = pc.machine().files;

  EXPECT_EQ(files.ReadText("a.ini", support::kAnySize), "shipped");
  // The new file hides the shipped one of the same name, which itself stays as it was.
  files.Replace("a.ini", "mine");
  EXPECT_EQ(files.ReadText("a.ini", support::kAnySize), "mine");
  EXPECT_EQ(shipped.Read("a.ini"), "shipped");
  EXPECT_THAT([&] { files.Read("b.ini", support::kAnySize); },
              testing::ThrowsMessage<FileError>("b.ini: No such file or directory"));
}

TEST_F(Pc, AFileLargerThanItCanRightlyBeIsRefusedUnread) {
  namespace fs = std::filesystem;
  const Files& files = pc.machine().files;
  files.Replace("four", "4abc");
  // The limit is inclusive: four bytes pass a limit of 4 and fail one of 3.
  EXPECT_EQ(files.ReadText("four", 4), "4abc");
  EXPECT_THAT([&] { files.Read("four", 3); },
              testing::ThrowsMessage<FileError>("four: File too large"));

  // Sparse, so that it takes no room on the disk, nor in memory unless it is read.
  files.Replace("huge", "");
  fs::resize_file(files.PathOf("huge"), std::uintmax_t{1} << 30);
  try {
    // Even kAnySize has a bound, and it lies below the 2^30 bytes of this file.
    files.Read("huge", support::kAnySize);
    ADD_FAILURE() << "a huge file was read";
  } catch (const FileError& error) {
    EXPECT_TRUE(IsTooLarge(error)) << error.what();
  }

  const auto told_by_first_digit = [](std::span<const std::uint8_t> start) {
    return static_cast<std::size_t>(start[0] - '0');
  };
  for (const auto& [content, read] : std::initializer_list<std::pair<std::string, bool>>{
           {"4abc", true}, {"3abc", false}, {"", true}}) {
    files.Replace("told", content);
    try {
      // The first byte is read on its own and the function turns it into the limit: "4abc" has the
      // 4 bytes that it allows, "3abc" has one too many. The function looks at start[0], so it
      // relies on not being called for the empty file, which simply reads as empty.
      const Bytes bytes = ReadFile(files.PathOf("told"), 1, told_by_first_digit);
      EXPECT_TRUE(read) << content;
      EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);
    } catch (const FileError& error) {
      EXPECT_FALSE(read) << content;
      EXPECT_TRUE(IsTooLarge(error));
    }
  }
}

TEST_F(Pc, AFileIsWrittenThroughALinkOnlyWhereTheUserMayHaveMadeIt) {
  namespace fs = std::filesystem;
  const support::TemporaryFolder elsewhere;
  const Files& files = pc.machine().files;
  for (const Link link : {Link::Follow, Link::Replace}) {
    elsewhere.Write("theirs", "theirs");
    // This takes away the link or file of the round before, not what a link points to, and does
    // nothing in the first round. Without it create_symlink would fail on a name already taken.
    fs::remove(files.PathOf("linked"));
    fs::create_symlink(elsewhere / "theirs", files.PathOf("linked"));

    files.Replace("linked", "mine", link);
    // Follow keeps the link and changes the file behind it; Replace puts a plain file in the
    // link's place and leaves the other file alone.
    const bool followed = link == Link::Follow;
    EXPECT_EQ(elsewhere.Read("theirs"), followed ? "mine" : "theirs");
    EXPECT_EQ(fs::is_symlink(files.PathOf("linked")), followed);
    EXPECT_EQ(files.ReadText("linked", support::kAnySize), "mine");
  }
}

TEST_F(Pc, NoLinkIsFollowedOutOfAFolderThatOthersMayWriteTo) {
  namespace fs = std::filesystem;
  const support::TemporaryFolder victims;
  const support::TemporaryFolder own;
  const Files& files = pc.machine().files;
  const fs::path planted = files.PathOf("report.txt");
  // This makes a chain of two links, from the user's own folder to the shared one and from there
  // to the private file. The link may be made before its target exists.
  fs::create_symlink(planted, own / "linked");
  // One folder is open to everybody with the sticky bit, as /tmp usually is, the other to its
  // group only. Both count as shared.
  for (const fs::perms shared :
       {fs::perms::all | fs::perms::sticky_bit, fs::perms::owner_all | fs::perms::group_all}) {
    fs::permissions(pc.folder.path(), shared);
    victims.Write("private", "secret");
    fs::remove(planted);
    fs::create_symlink(victims / "private", planted);
    // Follow is asked for, yet in a shared folder the link itself is replaced by a plain file.
    files.Replace("report.txt", "report", Link::Follow);

    EXPECT_EQ(victims.Read("private"), "secret");
    EXPECT_FALSE(fs::is_symlink(planted));
    EXPECT_EQ(files.ReadText("report.txt", support::kAnySize), "report");

    // The user's own link is followed, up to the one that someone else may have planted.
    fs::remove(planted);
    fs::create_symlink(victims / "private", planted);
    const std::string settings = "settings";
    // The first link is followed and kept, and the second is replaced, so the text ends up in
    // report.txt and not in the private file.
    ReplaceFile(own / "linked", Bytes(settings.begin(), settings.end()), Link::Follow);
    EXPECT_EQ(victims.Read("private"), "secret");
    EXPECT_TRUE(fs::is_symlink(own / "linked"));
    EXPECT_EQ(files.ReadText("report.txt", support::kAnySize), "settings");
  }
}

TEST_F(Pc, DriveCIsAFolderThatNoNameLeaves) {
  const Files& files = pc.machine().files;
  // Writing does not make missing folders, so this fails until MakeDirectory has returned an empty
  // error code, which tests as false.
  EXPECT_THROW(files.Replace("c:\\games\\top", "1"), FileError);
  EXPECT_FALSE(files.MakeDirectory("c:\\games"));
  // The parent of the drive's root is the root itself, so both steps up are lost and the name
  // means the same file as c:\games\top.
  files.Replace("C:\\..\\..\\games\\top", "2");
  EXPECT_EQ(pc.home.Read(".local/share/triptych/c/games/top"), "2");
}

TEST_F(Pc, ADriveCThatCannotBeMadeIsNamedAtTheFirstWrite) {
  pc.home.Write(".local", "");
  const Files& files = pc.machine().files;
  // A plain file stands where a parent folder of drive C would go. MakeDirectory returns the bare
  // error, while Replace throws one that names the part of the path that could not be made.
  EXPECT_EQ(files.MakeDirectory("c:\\games"), std::errc::not_a_directory);
  EXPECT_THAT(
      [&] { files.Replace("c:\\top", "1"); },
      testing::ThrowsMessage<FileError>("Cannot make the folder " + (pc.home / ".local").string() +
                                        " for drive C (PC_DRIVE_C): Not a directory"));
}

}  // namespace
}  // namespace pc
