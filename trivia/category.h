// The ten things that a question can be about.
#pragma once

#include <array>
#include <string_view>

namespace trivia {

/// The five general awards and then the five video awards, each in the order of a record's pairs.
enum class Category {
  Record,
  Album,
  Song,
  MaleVocal,
  FemaleVocal,
  Video,
  MaleVideo,
  FemaleVideo,
  GroupVideo,
  NewVideo,
};

inline constexpr int kCategories = 10;

inline constexpr std::array<std::string_view, kCategories> CategoryNames = {
    "Record of the Year", "Album of the Year", "Song of the Year", "Male Vocal",  "Female Vocal",
    "Video of the Year",  "Male Video",        "Female Video",     "Group Video", "New Video"};

constexpr std::string_view NameOf(Category category) {
  return CategoryNames[static_cast<int>(category)];
}

}  // namespace trivia
