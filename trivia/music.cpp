/*
 * Plays CMF songs through the FM driver, from a copy of the file held in memory. InitFmDriver must
 * come first, since PlayMusic does nothing without a driver. PlayMusic loads and checks the song,
 * then starts it; the driver reports through MusicStatus, which KeepMusicPlaying reads to start
 * the same bytes again. Failures after that go through MusicFatal, which does not return.
 */
#include "trivia/music.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/sound/cmf.h"
#include "trivia/little_endian.h"

namespace trivia {
namespace {

/// Where a song's header keeps its words.
enum Offset : std::size_t {
  kInstrumentBlock = 0x06,
  kMusicBlock = 0x08,
  kTicksPerSecond = 0x0C,
  kInstrumentCount = 0x24,
  kHeaderSize = 0x26,
};

constexpr std::string_view kSignature = "CTMF";
constexpr std::size_t kLargestSong = 640 * 1024;

bool IsCmf(std::span<const std::uint8_t> song) {
  // A block must begin before the end of the file, so that PlayCmf can cut its subspans.
  const auto inside = [&](Offset offset) { return WordAt(song, offset) < std::ssize(song); };
  // The size is tested first because the later tests read words from the header. A tick rate of 0
  // is refused since PlayCmf divides by it.
  return song.size() >= kHeaderSize &&
         std::ranges::equal(song.first(kSignature.size()), kSignature) &&
         inside(kInstrumentBlock) && inside(kMusicBlock) && WordAt(song, kTicksPerSecond) != 0;
}

std::string_view TextOf(MusicError error) {
  switch (error) {
    // A failed reset has no words of its own, so the message carries just the number 110.
    case MusicError::ResetFailed: break;
    case MusicError::FileNotFound: return " CMF file not found ";
    case MusicError::NoMemory: return " No memory free for CMF file ";
    case MusicError::NotCmf: return " File not in CMF format ";
    case MusicError::TooManyInstruments: return " Too many instruments defined ";
    case MusicError::PlayFailed: return " CMF data could not be played ";
    case MusicError::StopFailed: return " CMF data could not be stopped ";
  }
  return "";
}

void WriteMusicError(pc::Console& console, MusicError error) {
  console.WriteLine(fmt::format(" Error #{:3}: {}", static_cast<int>(error), TextOf(error)));
}

}  // namespace

void Music::InitFmDriver() {
  if (FindFmDriver()) driver_->SetStatusByte(&MusicStatus);
}

void Music::PlayMusic(Song song) {
  if (!MusicOn()) return;
  LoadCmfFile(kSongFiles[static_cast<int>(song)]);
  driver_->TransposeMusic(0);
  PlayCmf();
}

void Music::KeepMusicPlaying() {
  // Only PlayMusic loads a song, and only with a driver present, so a song in memory also proves
  // that driver_ is filled.
  if (!CurrentSong.empty() && MusicStatus == 0) PlayCmf();
}

void Music::StopMusic() {
  // Without a driver the status stays at its initial 0, so driver_ is not touched. The song is
  // freed last because the driver was handed views into its bytes.
  if (MusicStatus != 0) {
    StopCmf();
    ResetFmDriver();
  }
  FreeCmfFile();
}

// The driver is built in place and dropped again if it does not answer or reset. A failed reset
// here therefore means silence, while one in ResetFmDriver ends the program.
bool Music::FindFmDriver() {
  driver_.emplace(machine_.mixer);
  if (!driver_->Answers() || !driver_->Reset()) driver_.reset();
  return driver_.has_value();
}

void Music::LoadCmfFile(std::string_view name) {
  const pc::Files& files = machine_.files;
  if (!files.CanRead(name)) MusicFatal(MusicError::FileNotFound);
  try {
    CurrentSong = files.Read(name, kLargestSong);
  } catch (const pc::FileError& error) {
    // Only an oversized file gets a numbered message; other read errors pass on to the caller.
    if (!pc::IsTooLarge(error)) throw;
    MusicFatal(MusicError::NoMemory);
  }
  if (!IsCmf(CurrentSong)) MusicFatal(MusicError::NotCmf);
}

void Music::PlayCmf() {
  const std::span<const std::uint8_t> song = CurrentSong;
  // The driver takes a divisor of the timer's frequency, so a song with twice the ticks per second
  // gets half the number.
  driver_->SetClockRate(sound::kTimerHertz / WordAt(song, kTicksPerSecond));
  const int instruments = WordAt(song, kInstrumentCount);
  if (instruments > sound::cmf::kMostInstruments) MusicFatal(MusicError::TooManyInstruments);
  // The header's offsets count from the start of the file, and each block is passed with all that
  // follows it.
  driver_->SetInstruments(instruments, song.subspan(WordAt(song, kInstrumentBlock)));
  if (!driver_->Play(song.subspan(WordAt(song, kMusicBlock)))) MusicFatal(MusicError::PlayFailed);
}

void Music::StopCmf() {
  if (!driver_->Stop()) MusicFatal(MusicError::StopFailed);
}

void Music::ResetFmDriver() {
  if (!driver_->Reset()) MusicFatal(MusicError::ResetFailed);
}

void Music::MusicFatal(MusicError error) {
  WriteMusicError(machine_.console, error);
  throw pc::Exit{static_cast<int>(error)};
}

}  // namespace trivia
