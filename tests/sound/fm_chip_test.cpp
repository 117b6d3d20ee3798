// The FM chip, judged by the samples that it adds.
#include "platform/sound/fm_chip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace sound {
namespace {

constexpr std::size_t kTwoSeconds = 2 * host::kSampleRate;

/// Vibrato, tremolo and feedback, so that the chip's state moves with every sample.
constexpr cmf::Instrument kWobbling{
    {0xE1, 0xE1}, {0x10, 0x00}, {0xF3, 0xF4}, {0x24, 0x24}, {0, 1}, 0x0C, {}};

/// A chord, heard in pieces of `piece` samples. The chip is mono.
std::vector<float> Chord(std::size_t piece, int lowest = 48) {
  FmChip chip;
  chip.SetDepth(true, true);
  for (int voice = 0; voice < FmChip::kVoices; ++voice) {
    chip.StartNote(voice, kWobbling, lowest + 5 * voice, cmf::kFullVelocity);
  }
  std::vector<host::Sample> sound(kTwoSeconds);
  for (std::size_t at = 0; at < sound.size(); at += piece) {
    chip.AddTo(std::span(sound).subspan(at, std::min(piece, sound.size() - at)));
  }
  std::vector<float> left(sound.size());
  std::ranges::transform(sound, left.begin(), &host::Sample::left);
  return left;
}

TEST(FmChipTest, SoundsTheSameInPiecesOfAnySize) {
  const std::vector<float> whole = Chord(kTwoSeconds);
  for (const std::size_t piece : {1, 255, 256, 257, 1000}) {
    EXPECT_TRUE(Chord(piece) == whole) << piece;
  }
}

TEST(FmChipTest, ChipsOnTwoThreadsSoundAsEachAlone) {
  const std::vector<float> low = Chord(512, 40);
  const std::vector<float> high = Chord(512, 64);
  std::vector<float> low_beside;
  std::vector<float> high_beside;
  std::thread other([&] { low_beside = Chord(512, 40); });
  high_beside = Chord(512, 64);
  other.join();
  EXPECT_TRUE(low_beside == low);
  EXPECT_TRUE(high_beside == high);
}

}  // namespace
}  // namespace sound
