// What the game knows: the winners of each year, and the files that hold them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/files.h"

namespace trivia {

inline constexpr int kAwardsPerYear = 5;
inline constexpr int kAwardYears = 38;
inline constexpr int kVideoYears = 13;

/// Where the two vocal awards stand among the general awards of a year.
inline constexpr int kMaleVocal = 3;
inline constexpr int kFemaleVocal = 4;

struct Award {
  std::string Person;  ///< The artist, group or composer.
  std::string Title;
};

struct TAwardRecord {
  std::string Year;
  std::array<Award, kAwardsPerYear> pairs;
};

struct AwardData {
  /// Record, album, song, male vocal and female vocal.
  std::vector<TAwardRecord> AwardYears;
  /// Best video, and best male, female, group and new artist's video.
  std::vector<TAwardRecord> VideoYears;
};

/// Exactly `count` records of twelve lines: the year, person and title five times, and a separator.
/// What the text has no lines for stays empty.
std::vector<TAwardRecord> ParseAwards(std::string_view text, int count);

/// Reads "laurel.dat" and "mtv.dat"; nothing if either cannot be read.
std::optional<AwardData> LoadAwardData(const pc::Files& files);

/// What `kMaleVocal` or `kFemaleVocal` was called in that year.
std::string VocalAwardName(std::string_view year, int pair);

/// "1st ", "2d ", "3d ", "4th " and so on.
std::string OrdinalText(int number);

/// The names that a credit joins with "&", "and" or "with", the lead name first: "Natalie Cole
/// with Nat King Cole" is Natalie Cole and Nat King Cole. A credit of one name is that name.
std::vector<std::string_view> NamesIn(std::string_view credit);

/// As much as the browsers' search box takes. A text stored longer is found by this much of it.
constexpr std::size_t kLongestSearch = 30;

/// The browsers' searches: each gives the index of the record to turn to, if any. Whole texts are
/// compared, and case counts but for a person's first letter. A person is also found by the lead
/// name of a credit where that is a whole name, so that "Tom Petty" finds "Tom Petty and the
/// Heartbreakers" while "Simon" finds no "Simon & Garfunkel". An unknown year finds the last one.
std::optional<int> FindPerson(std::span<const TAwardRecord> records, std::string_view person);
std::optional<int> FindTitle(std::span<const TAwardRecord> records, std::string_view title);
std::optional<int> FindYear(std::span<const TAwardRecord> records, std::string_view year);

}  // namespace trivia
