// The background music: CMF songs, handed to the FM driver.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/pc/machine.h"
#include "platform/sound/fm_driver.h"

namespace trivia {

enum class Song { Menu, BoardGame, Browser };

inline constexpr std::array<std::string_view, 3> kSongFiles = {"laur1.cmf", "laur2.cmf",
                                                               "laur3.cmf"};

/// The numbers are shown to the player and become the exit code.
enum class MusicError {
  ResetFailed = 110,
  FileNotFound = 200,
  NoMemory = 210,
  NotCmf = 220,
  TooManyInstruments = 400,
  PlayFailed = 500,
  StopFailed = 510,
};

/// While music is off every call does nothing. Once it is on, any failure ends the program with a
/// numbered message.
class Music {
 public:
  explicit Music(pc::Machine& machine) : machine_(machine) {}

  /// Installs the driver, and turns music on if that answers.
  void InitFmDriver();
  bool MusicOn() const { return driver_.has_value(); }

  /// Loads a song and plays it once.
  void PlayMusic(Song song);
  /// Starts the loaded song again if it has ended.
  void KeepMusicPlaying();
  void StopMusic();

 private:
  bool FindFmDriver();
  void LoadCmfFile(std::string_view name);
  void FreeCmfFile() { CurrentSong.clear(); }
  void PlayCmf();
  void StopCmf();
  void ResetFmDriver();
  [[noreturn]] void MusicFatal(MusicError error);

  pc::Machine& machine_;
  pc::Bytes CurrentSong;
  sound::StatusByte MusicStatus = 0;  // Outlives the driver, which writes to it.
  std::optional<sound::FmDriver> driver_;
};

}  // namespace trivia
