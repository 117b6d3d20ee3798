#include "trivia/joint_winners.h"

#include <algorithm>
#include <utility>

namespace trivia {
namespace {

/// A title and a person, spelt as in data/awards.
using Share = std::pair<std::string_view, std::string_view>;

constexpr Share kShares[] = {
    {"Sgt. Pepper", "George Harrison"},
    {"Mrs. Robinson", "Paul Simon"},
    {"Bridge over Troubled Water", "Paul Simon"},
    {"The Concert for Bangladesh", "Eric Clapton"},
    {"Thriller", "Quincy Jones"},
    {"We Are the World", "Bette Midler"},
    {"We Are the World", "Billy Joel"},
    {"We Are the World", "Kim Carnes"},
    {"We Are the World", "Michael Jackson"},
    {"We Are the World", "Paul Simon"},
    {"We Are the World", "Tina Turner"},
};

}  // namespace

bool IsJointWinner(std::string_view person, std::string_view title) {
  return std::ranges::find(kShares, Share{title, person}) != std::end(kShares);
}

}  // namespace trivia
