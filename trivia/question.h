// The question builder: from the award data to a question with four answers.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "platform/pc/random.h"
#include "trivia/awards.h"
#include "trivia/question_types.h"

namespace trivia {

inline constexpr int kAnswers = 4;

/// The answers all differ, and only the correct one is true of the question as it is worded.
struct Question {
  std::string QuestionLine1;
  std::string QuestionLine2;
  std::array<std::string, kAnswers> AnswerTexts;
  int CorrectAnswer = 0;  ///< An index into the answers.
  int offered = 0;        ///< The answer to be judged true or false: half the time the correct one.
};

/// The records that a category asks about.
std::span<const TAwardRecord> RecordsOf(Category category, const AwardData& data);

/// A question about `records[record]`; nothing if the others cannot give three wrong answers.
std::optional<Question> BuildQuestion(const QuestionType& type,
                                      std::span<const TAwardRecord> records, int record,
                                      pc::Random& random);

/// The same for a type of the category and a record drawn at random.
std::optional<Question> BuildQuestion(Category category, const AwardData& data, pc::Random& random);

/// The question as the card shows it, broken after the last blank that fits the first line.
std::array<std::string, 2> WrapQuestion(const Question& question);

}  // namespace trivia
