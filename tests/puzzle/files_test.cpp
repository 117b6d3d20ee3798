// The score file, the configuration file and the image files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "puzzle/file_names.h"
#include "puzzle/images.h"
#include "puzzle/score_tables.h"
#include "puzzle/sound_config.h"
#include "tests/runtime/child_process.h"
#include "tests/support/test_pc.h"

namespace puzzle {
namespace {

using namespace std::string_literals;

class GameFiles : public testing::Test {
 protected:
  // The game's directory lies inside the maker's, so the order matters. An error code tests as
  // false when there was no error.
  void MakeDirectories() {
    ASSERT_FALSE(files.MakeDirectory(kMakerDirectory));
    ASSERT_FALSE(files.MakeDirectory(kGameDirectory));
  }

  support::TestPc pc;
  // This must stay below pc, since members are initialised in the order of their declaration.
  const pc::Files& files = pc.machine().files;
};

TEST(ScoreTable, AScoreGoesBelowItsEqualsAndPushesTheLastOneOut) {
  ScoreTable table;
  // A score of 0 gets no place, even in an empty table.
  EXPECT_EQ(table.PlaceFor(0), std::nullopt);
  // The scores run from 1000 in place 1 down by tens to 10 in place 100. So 1000 goes below its
  // equal to place 2, 11 just reaches place 100, and 10 only equals the last one and gets none.
  for (int place = 1; place <= kPlaces; ++place) table.Insert(place, {"old", 1, 1010 - 10 * place});
  EXPECT_EQ(table.PlaceFor(1001), 1);
  EXPECT_EQ(table.PlaceFor(1000), 2);
  EXPECT_EQ(table.PlaceFor(11), 100);
  EXPECT_EQ(table.PlaceFor(10), std::nullopt);

  // From place 2 on everything moves down by one: 990 goes to place 3, 20 goes from place 99 to
  // 100, and the 10 drops out.
  table.Insert(2, {"new", 4, 1000});
  EXPECT_EQ(table.At(2).name, "new");
  EXPECT_EQ(table.At(3).score, 990);
  EXPECT_EQ(table.At(100).score, 20);
}

TEST_F(GameFiles, TheScoreFileHasItsLayoutAndReadsBack) {
  MakeDirectories();
  ScoreTables tables;
  tables[2].entries[1] = {"Ada 123", 13, 32767};
  tables[3].entries[99] = {"", 258, -2};
  WriteScoreTables(files, tables);

  // Each of the four tables takes 1200 bytes: 100 names of 8 bytes, a length and 7 characters,
  // then 100 levels and 100 scores of 2 bytes, low byte first. The second name of tables[2] is at
  // 2 * 1200 + 8 = 2408, its level at 2400 + 800 + 2 = 3202 and its score at 2400 + 1000 + 2 =
  // 3402. An entry that was not set has the name "...".
  const std::string bytes = files.ReadText(kScoreFile, kLargestScores);
  ASSERT_EQ(bytes.size(), 4800);
  EXPECT_EQ(bytes.substr(0, 4), "\3...");
  EXPECT_EQ(bytes.substr(2408, 8), "\7Ada 123");
  EXPECT_EQ(bytes.substr(3202, 2), "\x0D\0"s);
  EXPECT_EQ(bytes.substr(3402, 2), "\xFF\x7F");
  // This is level 258, which is 1 * 256 + 2, at 3600 + 800 + 99 * 2.
  EXPECT_EQ(bytes.substr(4598, 2), "\2\1");
  EXPECT_EQ(ReadScoreTables(files), tables);
}

TEST_F(GameFiles, AnOverlongNameIsCutAndAShortScoreFileRefused) {
  MakeDirectories();
  // The length byte of each name is 'x' too, which is 120, and must be cut to the 7 characters
  // that follow it.
  files.Replace(kScoreFile, std::string(4800, 'x'));
  EXPECT_EQ(ReadScoreTables(files)[3].At(100).name, "xxxxxxx");
  files.Replace(kScoreFile, std::string(4799, 'x'));
  EXPECT_THROW(ReadScoreTables(files), pc::FileError);
}

TEST_F(GameFiles, OnlyASecondLineOfOnMeansSound) {
  MakeDirectories();
  // The second line must be exactly "on", in small letters and without a blank after it. The first
  // line may hold anything, and the line ends may lack their \r or be missing at the end.
  const std::pair<std::string_view, bool> cases[] = {
      {"sound=\r\non\r\ndma=\r\n7\r\n", true},
      {"anything\non", true},
      {"sound=\r\noff\r\n", false},
      {"sound=\r\nON\r\n", false},
      {"sound=\r\non \r\n", false},
      {"on\r\n", false},
      {"", false},
  };
  for (const auto& [config, on] : cases) {
    files.Replace(kConfigFile, config);
    EXPECT_EQ(ReadSoundConfig(pc.machine()), on) << config;
  }
}

TEST_F(GameFiles, WithoutAConfigurationTheAnswerToTheQuestionIsKept) {
  // The y, the 2 and Enter are no answers and are passed over until the 1 comes.
  pc.Type("y2\r1");
  EXPECT_TRUE(ReadSoundConfig(pc.machine()));
  EXPECT_THAT(pc.printed, testing::StartsWith("Choose sound:\n0 - no sound whatsoever\n1 - well"));
  EXPECT_EQ(files.ReadText(kConfigFile, kLargestConfig), "sound=\r\non\r\ndma=\r\n7\r\n");

  // Without the file the question is asked again.
  std::filesystem::remove(files.PathOf(kConfigFile));
  pc.Type("0");
  EXPECT_FALSE(ReadSoundConfig(pc.machine()));
  EXPECT_EQ(files.ReadText(kConfigFile, kLargestConfig), "sound=\r\noff\r\n");
}

// Only the file that cannot be written ends the program, after the question, and the folder of the
// host that could not be made is its reason.
TEST(SoundConfig, AFolderThatCannotBeMadeIsNamedOnceTheAnswerCannotBeKept) {
  const auto expect_unmade = [](support::TestPc& pc, const std::filesystem::path& unmade) {
    pc.Type("1");
    EXPECT_THAT(
        [&] { ReadSoundConfig(pc.machine()); },
        testing::ThrowsMessage<pc::FileError>("Cannot make the folder " + unmade.string() +
                                              " for drive C (PC_DRIVE_C): Not a directory"));
    EXPECT_THAT(pc.printed, testing::StartsWith("Choose sound:\n"));
  };
  support::TestPc unwritable_home;
  unwritable_home.home.Write(".local", "");
  expect_unmade(unwritable_home, unwritable_home.home / ".local");

  support::TestPc unwritable_drive_c;
  const pc::Files& files = unwritable_drive_c.machine().files;
  // A plain file takes the place of the maker's directory, so the game's directory inside it
  // cannot be made.
  files.Replace(kMakerDirectory, "");
  expect_unmade(unwritable_drive_c, files.PathOf(kGameDirectory));
}

// A folder that is there but cannot be written is the cause, and is named beside the file.
TEST_F(GameFiles, AFolderThatCannotBeWrittenIsNamedWithTheFile) {
  MakeDirectories();
  const std::filesystem::path folder = files.PathOf(kGameDirectory);
  // The child may run as another user, who must be able to get through the home folder to the one
  // under test.
  std::filesystem::permissions(pc.home.path(), std::filesystem::perms{0755});
  std::filesystem::permissions(folder, std::filesystem::perms{0555});
  const auto refused = [&](const std::string& file) {
    return testing::ThrowsMessage<pc::FileError>("Cannot write " + file + " in the folder " +
                                                 folder.string() +
                                                 " for drive C (PC_DRIVE_C): Permission denied");
  };
  // Root may write in spite of the permissions, so the check gives up root first. That cannot be
  // undone, hence the child process.
  EXPECT_TRUE(runtime::PassesInChild([&] {
    constexpr uid_t kNobody = 65534;
    ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
    pc.Type("0");
    EXPECT_THAT([&] { ReadSoundConfig(pc.machine()); }, refused("holmfeld.cfg"));
    EXPECT_THAT([&] { ResetScoreTables(files); }, refused("holmfeld.top"));
  }));
  // The folder gets its write permission back, so that its contents can be removed afterwards.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

TEST_F(GameFiles, EveryCellHasAnImageOfItsOwnInItsSize) {
  EXPECT_EQ(files.Read(kImageFile, kLargestImages).size(), 81974);
  const Images images = LoadImages(files);
  for (const PastureSize& size : kPastureSizes) {
    const ImageSet& set = images.sets[size.number - 1];
    // The set keeps equal images once, so its size reaches two for each kind of cell only if no
    // two are alike.
    std::set<pc::Bytes> different;
    for (const auto& row : {set.CellImages, set.PlayerImages}) {
      for (const graphics::Image& image : row) {
        EXPECT_EQ(image.width(), size.CellPixels);
        different.emplace(image.bytes().begin(), image.bytes().end());
      }
    }
    EXPECT_EQ(different.size(), 2 * kAllCells);
  }
}

TEST_F(GameFiles, TheIntroLeavesNoTraceWhereItEnds) {
  EXPECT_EQ(files.Read(kIntroFile, kLargestImages).size(), 109326);
  const auto frames = LoadIntroFrames(files);
  EXPECT_TRUE(frames[19] == frames[20]);
  // Without this check a set of frames that are all alike would pass too.
  EXPECT_FALSE(frames[0] == frames[20]);
}

TEST_F(GameFiles, AnImageFileMayBeLongerButNeitherShortNorDamaged) {
  const std::string whole = files.ReadText(kImageFile, kLargestImages);
  files.Replace(kImageFile, whole + "more");
  EXPECT_NO_THROW(LoadImages(files));
  files.Replace(kImageFile, whole.substr(0, whole.size() - 1));
  EXPECT_THROW(LoadImages(files), pc::FileError);
  // The length stays right here, so only a check of the contents can refuse the file.
  files.Replace(kImageFile, "\xFF\xFF" + whole.substr(2));
  EXPECT_THROW(LoadImages(files), pc::FileError);
}

}  // namespace
}  // namespace puzzle
