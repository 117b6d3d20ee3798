// What the two games read. Whatever a reader accepts is also drawn or played.
#include <set>

#include "platform/sound/module_player.h"
#include "puzzle/file_names.h"
#include "puzzle/holmfeld.h"
#include "puzzle/score_tables.h"
#include "puzzle/sound_config.h"
#include "tests/fuzz/reader.h"
#include "trivia/award_pages.h"
#include "trivia/board_centre.h"
#include "trivia/laurel.h"
#include "trivia/picture.h"
#include "trivia/start_up.h"

namespace fuzz {
namespace {

using namespace std::chrono_literals;

// The graphics and fonts are set up once per test, and the files that are fuzzed are those of the
// machine the game runs on.
class LaurelFiles : public Reader {
 protected:
  LaurelFiles() { InitGraphicsWithFonts(laurel); }

  const pc::Files& files = pc.machine().files;
  trivia::Laurel laurel{pc.machine()};
};

TEST_F(LaurelFiles, Pictures) {
  trivia::TPcxPicture picture(pc.machine().video);
  ASSERT_TRUE(trivia::LoadPicture(pc.machine(), "laur1.pic"));
  std::vector<std::string> seeds = {pc.Shipped("neon2.pic")};
  // Short strips from three heights of the picture serve as small seeds beside the whole shipped
  // file.
  for (const int first : {0, 100, 476}) {
    const pc::Bytes strip = picture.SaveRows(first, first + 3);
    seeds.emplace_back(strip.begin(), strip.end());
  }
  FuzzFile("laur1.pic", seeds, 200, [&] { picture.Load(files, "laur1.pic", true); });
}

// The records that were read are used as the game would use them: one is drawn on both kinds of
// page, its own values are searched for, and questions of every type are built from it.
TEST_F(LaurelFiles, Awards) {
  FuzzFile("laurel.dat", {pc.Shipped("laurel.dat"), pc.Shipped("mtv.dat")}, 100, [&] {
    // A damaged file must still yield data, because value() throws when there is none and the test
    // then fails. The next lines take it that there is at least one record.
    const auto records = trivia::LoadAwardData(files).value().AwardYears;
    const int index = dice.Below(records.size());
    const trivia::TAwardRecord& record = records[index];
    trivia::ShowAwardYear(laurel.canvas, record, index + 1);
    trivia::ShowVideoAwardYear(laurel.canvas, record, index + 1);
    trivia::FindPerson(records, record.pairs[0].Person);
    trivia::FindTitle(records, record.pairs[0].Title);
    trivia::FindYear(records, record.Year);
    for (const trivia::QuestionType& type : trivia::QuestionTypes()) {
      const auto question = BuildQuestion(type, records, index, pc.machine().random);
      // A type may find no question in these records, which is no failure.
      if (!question) continue;
      WrapQuestion(*question);
      const auto& answers = question->AnswerTexts;
      // A set drops duplicates, so the sizes agree only if all the answers differ. Four answers
      // with two alike would leave three.
      EXPECT_EQ(std::set(answers.begin(), answers.end()).size(), answers.size());
    }
  });
}

TEST_F(LaurelFiles, Settings) {
  // Saving first makes the file that the next line reads as its seed.
  trivia::SaveSettings(files, {.PlayerCount = trivia::kMaxPlayers});
  FuzzFile(trivia::kSettingsFile, {files.ReadText(trivia::kSettingsFile, trivia::kLargestSettings)},
           200, [&] {
             laurel.settings = trivia::LoadSettings(files);
             // The number of players is checked before the board is drawn with it. A failed check
             // leaves only this function, before the drawing.
             ASSERT_GE(laurel.settings.PlayerCount, 0);
             ASSERT_LE(laurel.settings.PlayerCount, trivia::kMaxPlayers);
             DrawBoardCentre(laurel);
           });
}

/// The samples go nowhere but through the check.
class SoundFiles : public Reader {
 protected:
  SoundFiles() { pc.has_audio = true; }

  // Lets the sound run for the given time and checks that every sample lies from -1 to 1 on both
  // sides. A sample that is not a number fails as well, since no comparison with it holds. An
  // empty recording passes.
  void Listen(pc::Duration length) {
    pc.Pass(length + 1ms);
    pc.machine().Delay(length);
    const auto sound = [](host::Sample at) {
      return std::abs(at.left) <= 1 && std::abs(at.right) <= 1;
    };
    EXPECT_TRUE(std::ranges::all_of(pc.recording, sound));
    // The next call then checks only its own samples.
    pc.recording.clear();
  }
};

TEST_F(SoundFiles, Songs) {
  constexpr int kHighByteOfClock = 0x0D;
  std::vector<std::string> seeds;
  // Each song is a seed twice, once as shipped and once with a changed clock.
  for (const std::string_view name : trivia::kSongFiles) {
    seeds.push_back(pc.Shipped(std::string(name)));
    seeds.push_back(seeds.back());
    seeds.back()[kHighByteOfClock] = '\xFF';  // So fast that all of it is heard.
  }
  // Whichever song a seed comes from, its bytes go under the first song's file name, and the
  // menu's song is the one played.
  FuzzFile(trivia::kSongFiles[0], seeds, 100, [&] {
    pc::Run(pc.machine(), [&](pc::Machine& machine) {
      // The player is made anew inside each run, so nothing carries over from the song before.
      trivia::Music music(machine);
      music.InitFmDriver();
      music.PlayMusic(trivia::Song::Menu);
      Listen(150ms);
      music.KeepMusicPlaying();
      music.StopMusic();
    });
    // What was printed would otherwise pile up from round to round.
    pc.printed.clear();
  });
}

TEST_F(SoundFiles, Modules) {
  using sound::ModulePlayer;
  FuzzFile(puzzle::kModuleFile, {pc.Shipped("holmfeld.mod")}, 50, [&] {
    // A new player for each file keeps a damaged module from affecting the next one.
    ModulePlayer player(pc.machine().mixer, pc.machine().files);
    player.DetectSoundDevices();
    player.PlayModule(ModulePlayer::kSoundBlaster, host::kSampleRate, 0, 0, puzzle::kModuleFile);
    // The volumes are set to the two extremes while the module plays, so the check on the samples
    // covers uneven channels too.
    player.SetChannelVolumes(ModulePlayer::kFullVolume, 0, 1, ModulePlayer::kFullVolume);
    Listen(300ms);
  });
}

class HolmfeldFiles : public Reader {
 protected:
  // An ASSERT cannot stand in a constructor, because it returns a value, so a failure to open is
  // only noted here.
  HolmfeldFiles() { EXPECT_EQ(app.canvas.Open(), graphics::Result::Ok); }

  /// The one way in which a reader may refuse a file.
  static void UnlessRefused(const std::function<void()>& use) {
    try {
      use();
    } catch (const pc::FileError& error) {
      // The message must name one of the game's own files. Any other kind of exception passes
      // through and fails the test.
      EXPECT_THAT(error.what(), testing::HasSubstr("holmfeld."));
    }
  }

  const pc::Files& files = pc.machine().files;
  puzzle::Holmfeld app{pc.machine()};
};

TEST_F(HolmfeldFiles, Scores) {
  ASSERT_FALSE(files.MakeDirectory(puzzle::kMakerDirectory));
  ASSERT_FALSE(files.MakeDirectory(puzzle::kGameDirectory));
  puzzle::ScoreTables played;
  for (puzzle::ScoreTable& table : played) table.Insert(1, {"Ada Kin", 3, 1200});
  WriteScoreTables(files, played);
  FuzzFile(puzzle::kScoreFile, {files.ReadText(puzzle::kScoreFile, puzzle::kLargestScores)}, 200,
           [&] {
             UnlessRefused([&] {
               puzzle::ScoreTables tables = puzzle::ReadScoreTables(files);
               puzzle::ScoreTable& table = tables.front();
               // The first place is always drawn, and one more at random. Below counts from 0, so
               // adding 1 gives 1 to kPlaces.
               for (const int place : {1, 1 + dice.Below(puzzle::kPlaces)}) {
                 app.text.Draw({table.At(place).name, puzzle::DrawTextLarge, {120, 45}});
                 app.text.Draw(
                     {std::to_string(table.At(place).score), puzzle::DrawTextLarge, {480, 45}});
               }
               // A score of 100 may earn no place, and then the table is written as it was read.
               if (const auto place = table.PlaceFor(100)) table.Insert(*place, {"New", 1, 100});
               WriteScoreTables(files, tables);
               // Whatever was accepted, with the new entry, must come back unchanged from a write
               // and a read.
               EXPECT_TRUE(puzzle::ReadScoreTables(files) == tables);
             });
           });
}

TEST_F(HolmfeldFiles, Configuration) {
  // The key is typed ahead, because at first there is no configuration file. The call below must
  // succeed and leave the file that serves as the seed.
  pc.Type("1");
  ASSERT_TRUE(puzzle::ReadSoundConfig(pc.machine()));
  FuzzFile(puzzle::kConfigFile, {files.ReadText(puzzle::kConfigFile, puzzle::kLargestConfig)}, 1000,
           [&] {
             // A no ends the round whatever the file holds. A yes is right only if some line of
             // the file begins with "on".
             if (!puzzle::ReadSoundConfig(pc.machine())) return;
             EXPECT_THAT(files.ReadText(puzzle::kConfigFile, puzzle::kLargestConfig),
                         testing::HasSubstr("\non"));
           });
}

TEST_F(HolmfeldFiles, Images) {
  // The intro's name leads to the image file, so one set of fuzzed bytes reaches both loaders.
  std::filesystem::create_symlink(puzzle::kImageFile, files.PathOf(puzzle::kIntroFile));
  FuzzFile(puzzle::kImageFile, {pc.Shipped("holmfeld.dat"), pc.Shipped("holmfeld.tek")}, 100, [&] {
    UnlessRefused([&] {
      app.images = puzzle::LoadImages(files);
      app.TileBackground({560, 400, 639, 479});
      app.canvas.PutImage({450, 450}, dice.Among(dice.Among(app.images.sets).PlayerImages));
    });
    // This has its own guard, so the intro is tried even when the images were refused.
    UnlessRefused([&] { app.canvas.PutImage({}, dice.Among(puzzle::LoadIntroFrames(files))); });
  });
}

}  // namespace
}  // namespace fuzz
