// Listing a directory.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// A file or directory that a search has found.
struct DirectoryEntry {
  static constexpr std::uint8_t kReadOnly = 0x01;
  static constexpr std::uint8_t kHidden = 0x02;
  static constexpr std::uint8_t kDirectory = 0x10;
  static constexpr std::uint8_t kArchive = 0x20;

  std::uint8_t attribute = 0;
  std::uint16_t time = 0;  ///< From the top: hour in 5 bits, minute in 6, half the second in 5.
  std::uint16_t date = 0;  ///< From the top: years since 1980 in 7 bits, month in 4, day in 5.
  std::uint32_t size = 0;
  runtime::Text<13> name;  ///< Ends with a NUL.
};

/// The entry in hand and the state of its search, so that several searches can run at once.
struct SearchRecord : DirectoryEntry {
  std::deque<DirectoryEntry> to_come;
  std::optional<runtime::Error> first_answer;  ///< Until `NEXTDIR` has repeated it.
};

/// Finds the first entry, by name, that fits a pattern with "*" and "?" in any letter case. Hidden
/// files and directories count; names of more than twelve characters do not. Sets `kit.error`.
void SETDIR(Toolkit& kit, std::string_view pattern, SearchRecord& record);

/// The first call repeats the answer of `SETDIR`, and each later one finds the next entry or sets
/// `kit.error` to `NoMoreFiles`.
void NEXTDIR(Toolkit& kit, SearchRecord& record);

}  // namespace toolkit
