// What a second of music costs: 10 ms is 1 % of a core.
#include <benchmark/benchmark.h>

#include "platform/sound/fm_driver.h"
#include "platform/sound/module_player.h"
#include "tests/support/test_pc.h"

namespace {

/// Less than any song lasts.
constexpr int kSeconds = 30;

void Listen(benchmark::State& state, support::TestPc& pc) {
  constexpr std::chrono::seconds kSecond{1};
  while (state.KeepRunning()) {
    pc.Pass(kSecond);
    pc.machine().Idle(pc.Now() + kSecond);
    // Emptied each round, so that sound from earlier seconds does not pile up in memory.
    pc.recording.clear();
  }
}

void SecondOfFmMusic(benchmark::State& state) {
  support::TestPc pc;
  pc.has_audio = true;
  sound::FmDriver driver(pc.machine().mixer);
  const pc::Bytes song = pc.machine().files.Read("laur1.cmf", support::kAnySize);
  // The offset of the music is stored low byte first, and the shift binds tighter than the `|`:
  // bytes 0x28 and 0x01 give 0x128, or 296.
  const int music_at = song[8] | song[9] << 8;
  driver.Play(std::span(song).subspan(music_at));
  Listen(state, pc);
}
// One round stands for one second, so the fixed count ends the measurement before the song does
// and no silence is averaged in.
BENCHMARK(SecondOfFmMusic)->Iterations(kSeconds)->Unit(benchmark::kMillisecond);

void SecondOfModuleMusic(benchmark::State& state) {
  support::TestPc pc;
  pc.has_audio = true;
  sound::ModulePlayer player(pc.machine().mixer, pc.machine().files);
  player.DetectSoundDevices();
  player.PlayModule(sound::ModulePlayer::kSoundBlaster, 0, 0, 0, "holmfeld.mod");
  Listen(state, pc);
}
BENCHMARK(SecondOfModuleMusic)->Iterations(kSeconds)->Unit(benchmark::kMillisecond);

}  // namespace
