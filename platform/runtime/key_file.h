// The form of a key on the disk.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/runtime/data_file.h"

namespace runtime {

/// Only record numbers are stored, so a key file gives away no text of an enciphered record, and a
/// lost one can always be made again.
struct KeyFile {
  /// "EVENT.k01" for the first key of "EVENT.dat".
  static std::filesystem::path PathOf(std::filesystem::path data_file, KeyNumber key);

  /// The most record numbers that a key of that generation can hold. Throws a `Failure` if none
  /// can be taken.
  using MostNumbers = std::function<std::size_t(Generation)>;

  /// Throws a `Failure` with `KeysMustBeRebuilt` if it is missing, damaged or another key's. One
  /// longer than `most_numbers` allows is damaged, and nothing of it is read beyond its header.
  static KeyFile Read(const std::filesystem::path& data_file, KeyNumber key,
                      const MostNumbers& most_numbers);
  /// Throws `pc::FileError`, and then leaves the old file as it was.
  void Write(const std::filesystem::path& data_file, KeyNumber key) const;

  Generation generation = 0;  ///< Of the records that are in this order.
  std::vector<RecordNumber> numbers;
};

}  // namespace runtime
