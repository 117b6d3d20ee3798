// The 48 ways of asking about an award.
#pragma once

#include <span>
#include <string_view>

#include "trivia/category.h"

namespace trivia {

enum class Field { Year, Title, Person };

/// In the lines, {Y}, {T} and {P} stand for the year, the title and the person, and {V} for that
/// year's name of the vocal award.
struct QuestionType {
  Category category;
  std::string_view line1;
  std::string_view line2;
  Field answer;
};

/// All types, those of a category side by side.
std::span<const QuestionType> QuestionTypes();

}  // namespace trivia
