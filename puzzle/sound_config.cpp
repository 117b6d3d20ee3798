#include "puzzle/sound_config.h"

#include <optional>
#include <sstream>
#include <string>
#include <tuple>

#include "puzzle/file_names.h"
#include "puzzle/keys.h"

namespace puzzle {
namespace {

constexpr Key kSilenceKey = '0';
constexpr Key kSoundKey = '1';
constexpr Key kAnswers[] = {kSilenceKey, kSoundKey};

/// Only the second line counts.
bool SaysOn(const std::string& config) {
  std::istringstream lines(config);
  std::string heading;
  std::string value;
  std::getline(std::getline(lines, heading), value);
  return value == "on" || value == "on\r";
}

/// A file too large to be one has no second line of "on" either.
bool ReadsOn(const pc::Files& files) {
  try {
    return SaysOn(files.ReadText(kConfigFile, kLargestConfig));
  } catch (const pc::FileError& error) {
    if (!pc::IsTooLarge(error)) throw;
    return false;
  }
}

bool AskForSound(pc::Machine& machine) {
  machine.console.WriteLine("Choose sound:");
  machine.console.WriteLine("0 - no sound whatsoever");
  machine.console.WriteLine(
      "1 - well yeah, I think I have a Soundblasterish thing or something like that");
  return Keys(machine).NextKeyOf(kAnswers) == kSoundKey;
}

/// Makes the folders of the configuration file, and gives the first of them that could not be made.
std::optional<pc::FileError> MakeFolders(const pc::Files& files) {
  try {
    files.MakeDriveC();
  } catch (const pc::FileError& error) {
    return error;
  }
  for (const std::string_view folder : {kMakerDirectory, kGameDirectory}) {
    const std::error_code error = files.MakeDirectory(folder);
    if (error && error != std::errc::file_exists) {
      return pc::FileError::FolderNotMade(files.PathOf(folder).string(), error);
    }
  }
  return std::nullopt;
}

}  // namespace

bool ReadSoundConfig(pc::Machine& machine) {
  const pc::Files& files = machine.files;
  if (files.CanRead(kConfigFile)) return ReadsOn(files);

  // A folder that cannot be made matters only once the file cannot be written, and is its cause.
  const std::optional<pc::FileError> unmade = MakeFolders(files);
  const bool on = AskForSound(machine);
  try {
    files.Replace(kConfigFile, on ? "sound=\r\non\r\ndma=\r\n7\r\n" : "sound=\r\noff\r\n");
  } catch (const pc::FileError&) {
    if (unmade) throw *unmade;
    throw;
  }
  return on;
}

}  // namespace puzzle
