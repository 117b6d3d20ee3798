/*
 * Reads and writes the options file and applies command-line arguments to the settings. Too few
 * lines or a malformed player count give the defaults for everything, while a y or n line simply
 * reads as off unless it begins with y. A file error in reading is absorbed, but one in saving
 * reaches the caller.
 */
#include "trivia/settings.h"

#include <fmt/core.h>

#include <cctype>
#include <cstdint>
#include <sstream>

#include "trivia/text_lines.h"

namespace trivia {
namespace {

enum Line { kCountLine, kEffectsLine, kTrueFalseLine, kFirstNameLine };

constexpr std::size_t kLongestName = 255;

Settings ParseSettings(std::string_view text) {
  const std::vector<std::string> lines = TextLines(text);
  // Three option lines and four names make seven; further lines are ignored.
  if (lines.size() < kFirstNameLine + kMaxPlayers) return {};
  std::istringstream count_line(lines[kCountLine]);
  int count = 0;
  // Only white space may follow the number, so "3 " passes and "3x" gives the defaults.
  if (!(count_line >> count) || !(count_line.eof() || std::isspace(count_line.peek()))) return {};

  // Just the low byte counts: 258 is read as 2, while -1 becomes 255, which is over four and gives
  // 0, not yet asked.
  const auto low_byte = static_cast<std::uint8_t>(count);
  Settings settings{.PlayerCount = low_byte <= kMaxPlayers ? low_byte : 0,
                    .EffectsOn = lines[kEffectsLine].starts_with('y'),
                    .TrueFalseMode = lines[kTrueFalseLine].starts_with('y')};
  for (int player = 0; player < kMaxPlayers; ++player) {
    settings.PlayerNames[player] = lines[kFirstNameLine + player].substr(0, kLongestName);
  }
  return settings;
}

}  // namespace

Settings LoadSettings(const pc::Files& files) {
  try {
    return ParseSettings(files.ReadText(kSettingsFile, kLargestSettings));
  } catch (const pc::FileError&) {
    return {};
  }
}

void SaveSettings(const pc::Files& files, const Settings& settings) {
  std::string text =
      fmt::format("{}\r\n{}\r\n{}\r\n", settings.PlayerCount, settings.EffectsOn ? 'y' : 'n',
                  settings.TrueFalseMode ? 'y' : 'n');
  for (const std::string& name : settings.PlayerNames) text += name + "\r\n";
  files.Replace(kSettingsFile, text);
}

Settings WithOptions(Settings settings, std::span<const std::string> arguments) {
  for (const std::string& argument : arguments) {
    const int option = std::tolower(static_cast<unsigned char>(argument[0]));
    if (option == 's' || option == 'o') settings.EffectsOn = option == 's';
    if (option == 't' || option == 'm') settings.TrueFalseMode = option == 't';
    // A digit above the maximum, such as 5, is ignored.
    if (option >= '1' && option <= '0' + kMaxPlayers) settings.PlayerCount = option - '0';
  }
  return settings;
}

bool MusicOffered(std::span<const std::string> arguments) {
  bool offered = true;
  for (const std::string& argument : arguments) {
    if (argument[0] == '+' || argument[0] == '-') offered = argument[0] == '+';
  }
  return offered;
}

}  // namespace trivia
