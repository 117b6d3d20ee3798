// The board game's options, from the settings file and the command line.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/pc/files.h"
#include "trivia/board.h"

namespace trivia {

struct Settings {
  int PlayerCount = 0;  ///< 0 until the players have been asked.
  bool EffectsOn = true;
  bool TrueFalseMode = false;
  std::array<std::string, kMaxPlayers> PlayerNames = {"Player 1", "Player 2", "Player 3",
                                                      "Player 4"};

  bool operator==(const Settings&) const = default;
};

/// Seven lines: the player count, y or n for effects and for true/false, and the four names.
inline constexpr std::string_view kSettingsFile = "laurel.ini";
/// Four names of 255 characters and three short lines take less; a larger file is damaged.
inline constexpr std::size_t kLargestSettings = 4096;

/// A file that is missing, unreadable or malformed gives the defaults.
Settings LoadSettings(const pc::Files& files);

/// Throws `pc::FileError`, and then leaves the old file.
void SaveSettings(const pc::Files& files, const Settings& settings);

/// Only an argument's first character counts, and a later argument overrides an earlier one.
Settings WithOptions(Settings settings, std::span<const std::string> arguments);

/// False if the last argument that begins with "+" or "-" begins with "-".
bool MusicOffered(std::span<const std::string> arguments);

}  // namespace trivia
