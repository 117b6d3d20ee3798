// The module player, judged by what is heard.
#include "platform/sound/module_player.h"

#include <cmath>
#include <libopenmpt/libopenmpt.hpp>
#include <numbers>

#include "tests/sound/listening.h"

namespace sound {
namespace {

using namespace std::chrono_literals;
using Result = ModulePlayer::Result;

constexpr std::uint8_t kFull = ModulePlayer::kFullVolume;
constexpr double kLowestHertz = 259;

/// Half a second in which the four channels play a sine wave at 1, 1.5, 2 and 3 times
/// `kLowestHertz`. Its sample has no loop, so only repeating keeps it sounding.
std::string TinyModule() {
  constexpr int kPatternAt = 1084;
  constexpr int kPoints = 0x4000;
  std::string file(kPatternAt + 1024, '\0');
  // The length of the first sample in words of two bytes, high byte first: 0x4000 / 2 = 0x2000, so
  // 0x20 goes here and the low byte stays 0.
  file[42] = kPoints / 2 >> 8;
  file[45] = 64;  // volume
  file[950] = 1;  // patterns
  file.replace(1080, 4, "M.K.");
  int at = kPatternAt;
  // Pitch goes inversely with the period: 428 / 285 is 1.5, 428 / 214 is 2 and 428 / 143 is nearly
  // 3. The third byte of a cell holds sample number 1 in its high half.
  for (const int period : {428, 285, 214, 143}) {
    file.replace(at, 3, {static_cast<char>(period >> 8), static_cast<char>(period), 0x10});
    at += 4;
  }
  file[kPatternAt + 3 * 16 + 2] = 0x0D;  // the fourth row is the last
  // 32 points make one wave. Period 428 plays about 8287 points a second, and 8287 / 32 is 259 Hz.
  for (int i = 0; i < kPoints; ++i) {
    file += static_cast<char>(std::lround(120 * std::sin(i * std::numbers::pi / 16)));
  }
  return file;
}

class ModulePlayerTest : public Listening {
 protected:
  ModulePlayerTest() { pc.folder.Write("tiny.mod", TinyModule()); }

  Result Play(std::string_view name) {
    player.DetectSoundDevices();
    return player.PlayModule(ModulePlayer::kSoundBlaster, 14000, 0, 4, name);
  }

  void SetVolume(std::uint8_t all) { player.SetChannelVolumes(all, all, all, all); }

  ModulePlayer player{pc.machine().mixer, pc.machine().files};
};

TEST_F(ModulePlayerTest, RepeatsUntilStopped) {
  ASSERT_EQ(Play("tiny.mod"), Result::Playing);
  EXPECT_EQ(Play("tiny.mod"), Result::AlreadyPlaying);
  // Longer than the whole sample, which at the lowest pitch lasts 0x4000 / 8287, about 2 seconds,
  // so what sounds later comes from a repeat.
  Listen(3s);
  EXPECT_GT(Level(Listen(200ms)), kAudible);
  player.StopModule();
  EXPECT_EQ(Peak(Listen(200ms)), 0);
  EXPECT_EQ(Play("tiny.mod"), Result::Playing);
}

TEST_F(ModulePlayerTest, VolumesActAtOnceAndOutlastARepeat) {
  Play("tiny.mod");
  const double full = Level(Listen(200ms));
  SetVolume(64);
  Listen(6ms);
  EXPECT_NEAR(Level(Listen(30ms)) / full, 0.25, 0.03);
  SetVolume(0);
  Listen(6ms);
  // Two seconds take in about four repeats, and none of them may bring back the module's own
  // volume.
  EXPECT_EQ(Peak(Listen(2s)), 0);
  SetVolume(kFull);
  Listen(6ms);
  EXPECT_NEAR(Level(Listen(30ms)) / full, 1, 0.1);
}

TEST_F(ModulePlayerTest, EachChannelHasItsOwnVolume) {
  Play("tiny.mod");
  const double ratios[] = {1, 1.5, 2, 3};
  for (int solo = 0; solo < 4; ++solo) {
    const auto volume = [&](int channel) { return channel == solo ? kFull : 0; };
    player.SetChannelVolumes(volume(0), volume(1), volume(2), volume(3));
    // 80 + 300 + 100 ms is the module's length, 4 rows of 6 ticks of 20 ms. So each round starts
    // at the same place in the pattern, and the restart of the notes stays out of the part that is
    // measured.
    Listen(80ms);
    EXPECT_NEAR(Hertz(Listen(300ms)) / kLowestHertz, ratios[solo], 0.04) << solo;
    Listen(100ms);
  }
}

TEST_F(ModulePlayerTest, FailsSilently) {
  pc.folder.Write("letter.mod", "Dear diary");
  EXPECT_EQ(Play("letter.mod"), Result::BadFile);
  EXPECT_EQ(Play("missing.mod"), Result::BadFile);
  SetVolume(kFull);
  EXPECT_EQ(Peak(Listen(100ms)), 0);
  player.StopModule();
}

TEST_F(ModulePlayerTest, NeedsAnAudioDevice) {
  pc.has_audio = false;
  EXPECT_EQ(Play("tiny.mod"), Result::NoDevice);
}

TEST_F(ModulePlayerTest, TheShippedModuleIsLongAudibleAndUnclipped) {
  const openmpt::module module(pc.machine().files.Read("holmfeld.mod", support::kAnySize));
  EXPECT_EQ(module.get_metadata("type"), "mod");
  EXPECT_EQ(module.get_num_channels(), 4);
  EXPECT_GE(module.get_duration_seconds(), 60);

  ASSERT_EQ(Play("holmfeld.mod"), Result::Playing);
  // Runs 2 seconds past the end, so the start of the repeat is checked as well.
  for (int second = 0; second < module.get_duration_seconds() + 2; ++second) {
    const Sound heard = Listen(1s);
    ASSERT_GT(Level(heard), kAudible) << second;
    ASSERT_LT(Peak(heard), 0.8) << second;
  }
}

}  // namespace
}  // namespace sound
