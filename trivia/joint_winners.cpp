#include "trivia/joint_winners.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace trivia {
namespace {

/// A title and a person, spelt as in data/awards: one who worked on the title, and is no member of
/// the act that won for it.
using Share = std::pair<std::string_view, std::string_view>;

constexpr Share kShares[] = {
    {"Thriller", "Quincy Jones"},
};

/// An act and one of its members, spelt as in data/awards, where the act's name does not say so.
/// Only the members whom the files name for a win of their own are listed.
using Member = std::pair<std::string_view, std::string_view>;

constexpr Member kMembers[] = {
    {"The Beatles", "John Lennon"},      {"The Beatles", "George Harrison"},
    {"Simon & Garfunkel", "Paul Simon"}, {"George Harrison & Friends", "Eric Clapton"},
    {"USA for Africa", "Bette Midler"},  {"USA for Africa", "Billy Joel"},
    {"USA for Africa", "Kim Carnes"},    {"USA for Africa", "Michael Jackson"},
    {"USA for Africa", "Paul Simon"},    {"USA for Africa", "Tina Turner"},
};

std::vector<std::string_view> MembersOf(std::string_view act) {
  std::vector<std::string_view> members = NamesIn(act);
  for (const auto& [named, member] : kMembers) {
    if (named == act) members.push_back(member);
  }
  return members;
}

}  // namespace

bool IsJointWinner(std::string_view person, const Award& won) {
  if (std::ranges::find(kShares, Share{won.Title, person}) != std::end(kShares)) return true;
  const std::vector<std::string_view> winners = MembersOf(won.Person);
  return std::ranges::any_of(MembersOf(person), [&](std::string_view member) {
    return std::ranges::find(winners, member) != winners.end();
  });
}

}  // namespace trivia
