/*
 * Writes a game file, and makes a failed write name the file and its folder.
 */
#include "puzzle/file_names.h"

#include <filesystem>
#include <string>

namespace puzzle {

void WriteInGameFolder(const pc::Files& files, std::string_view name,
                       std::span<const std::uint8_t> bytes) {
  // Stands outside the `try`, so a failure here keeps its own message.
  files.MakeDriveC();
  try {
    files.Replace(name, bytes);
  } catch (const pc::FileError& error) {
    // An error without a code passes on unchanged.
    if (!error.code()) throw;
    const std::filesystem::path path = files.PathOf(name);
    throw pc::FileError("Cannot write " + path.filename().string() + " in the folder " +
                            path.parent_path().string() + " for drive C (PC_DRIVE_C)",
                        error.code());
  }
}

}  // namespace puzzle
