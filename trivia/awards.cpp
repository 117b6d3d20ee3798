#include "trivia/awards.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "trivia/text_lines.h"

namespace trivia {
namespace {

constexpr int kLinesPerRecord = 12;
constexpr int kLongestYear = 7;
constexpr int kLongestText = 40;
/// The years of an award file, of twelve short lines each, take about 20 kB.
constexpr std::size_t kLargestAwardFile = 1024 * 1024;

std::optional<int> FindAward(std::span<const TAwardRecord> records,
                             const std::function<bool(const Award&)>& matches) {
  const auto found = std::ranges::find_if(records, [&](const TAwardRecord& record) {
    return std::ranges::any_of(record.pairs, matches);
  });
  if (found == records.end()) return std::nullopt;
  return found - records.begin();
}

/// Whether a search for `typed` finds `stored`: the whole text, or as much of it as fills the box.
bool IsFoundBy(std::string_view stored, std::string_view typed) {
  return stored == typed || (typed.size() == kLongestSearch && stored.starts_with(typed));
}

/// Whether the lead name of a credit is found alone: only a whole name, a given name and a surname
/// ("Tom Petty" of "Tom Petty and the Heartbreakers"). A surname of a duo ("Simon" of "Simon &
/// Garfunkel") or a part of a list ("Blood, Sweat" of "Blood, Sweat & Tears") is no one's name.
bool IsWholeName(std::string_view name) {
  return name.find(' ') != std::string_view::npos && name.find(',') == std::string_view::npos;
}

std::string_view VocalAwardOf(std::string_view year) {
  if (year < "1967") return "Best Vocal";
  if (year == "1968") return "Best Contemporary Pop Vocal";
  if (year < "1971") return "Best Vocal Contemporary";
  return "Best Pop Vocal";
}

}  // namespace

std::vector<TAwardRecord> ParseAwards(std::string_view text, int count) {
  std::vector<std::string> lines = TextLines(text);
  lines.resize(count * kLinesPerRecord);
  std::vector<TAwardRecord> records(count);
  auto line = lines.begin();
  for (TAwardRecord& record : records) {
    record.Year = line++->substr(0, kLongestYear);
    for (Award& award : record.pairs) {
      award.Person = line++->substr(0, kLongestText);
      award.Title = line++->substr(0, kLongestText);
    }
    ++line;
  }
  return records;
}

std::optional<AwardData> LoadAwardData(const pc::Files& files) {
  try {
    AwardData data;
    data.AwardYears = ParseAwards(files.ReadText("laurel.dat", kLargestAwardFile), kAwardYears);
    data.VideoYears = ParseAwards(files.ReadText("mtv.dat", kLargestAwardFile), kVideoYears);
    return data;
  } catch (const pc::FileError&) {
    return std::nullopt;
  }
}

std::string VocalAwardName(std::string_view year, int pair) {
  return std::string(VocalAwardOf(year)) + (pair == kFemaleVocal ? " (female)" : " (male)");
}

std::string OrdinalText(int number) {
  const int last_digit = number / 10 == 1 ? 0 : number % 10;
  if (last_digit == 1) return std::to_string(number) + "st ";
  return std::to_string(number) + (last_digit == 2 || last_digit == 3 ? "d " : "th ");
}

std::vector<std::string_view> NamesIn(std::string_view credit) {
  constexpr std::string_view kJoins[] = {" & ", " and ", " with "};
  std::vector<std::string_view> names;
  for (;;) {
    const auto place = [&](std::string_view join) { return credit.find(join); };
    const std::string_view join = *std::ranges::min_element(kJoins, {}, place);
    const std::size_t at = place(join);
    names.push_back(credit.substr(0, at));
    if (at == std::string_view::npos) return names;
    credit.remove_prefix(at + join.size());
  }
}

std::optional<int> FindPerson(std::span<const TAwardRecord> records, std::string_view person) {
  std::string capitalised(person);
  if (!person.empty()) capitalised[0] = std::toupper(static_cast<unsigned char>(person[0]));
  return FindAward(records, [&](const Award& award) {
    const std::string_view lead = NamesIn(award.Person).front();
    return IsFoundBy(award.Person, capitalised) || (IsWholeName(lead) && lead == capitalised);
  });
}

std::optional<int> FindTitle(std::span<const TAwardRecord> records, std::string_view title) {
  return FindAward(records, [&](const Award& award) { return IsFoundBy(award.Title, title); });
}

std::optional<int> FindYear(std::span<const TAwardRecord> records, std::string_view year) {
  constexpr std::size_t kYearDigits = 4;
  if (year.size() != kYearDigits) return std::nullopt;
  const auto all_but_last = records.first(records.size() - 1);
  return std::ranges::find(all_but_last, year, &TAwardRecord::Year) - all_but_last.begin();
}

}  // namespace trivia
