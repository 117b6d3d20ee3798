/*
 * Makes multiple-choice questions out of the award records. The category picks a question type and
 * the records to use, and a random record supplies the words and the right answer. WrongAnswers
 * gathers the other records' answers and strikes out those that would also be true, then
 * BuildAnswerChoices draws from the rest. WrapQuestion later splits the finished text into two
 * lines for display.
 */
#include "trivia/question.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <vector>

#include "trivia/joint_winners.h"

namespace trivia {
namespace {

constexpr std::size_t kLongestLine = 80;
constexpr std::size_t kLongestQuestion = 140;
constexpr std::size_t kWrapColumn = 64;
constexpr std::size_t kLongestShownLine = 70;

// The remainder turns a category into a place within one year's awards: with four awards a year,
// category 5 is pair 1.
int PairOf(const QuestionType& type) { return static_cast<int>(type.category) % kAwardsPerYear; }

// The result refers into the record, so it lasts only as long as that does.
const std::string& ValueOf(Field field, const QuestionType& type, const TAwardRecord& record) {
  if (field == Field::Year) return record.Year;
  const Award& award = record.pairs[PairOf(type)];
  return field == Field::Title ? award.Title : award.Person;
}

std::string Worded(std::string_view line, const QuestionType& type, const TAwardRecord& record) {
  const Award& award = record.pairs[PairOf(type)];
  // The pattern comes from the question type at run time, so a malformed one throws here. A
  // pattern need not use all four names.
  return fmt::format(fmt::runtime(line), fmt::arg("Y", record.Year), fmt::arg("T", award.Title),
                     fmt::arg("P", award.Person),
                     fmt::arg("V", VocalAwardName(record.Year, PairOf(type))))
      .substr(0, kLongestLine);
}

/// Whether `other` agrees with `asked` in all that the question tells. The vocal award's name does
/// not count: it is one award under whatever name.
bool FitsQuestion(const QuestionType& type, const TAwardRecord& asked, const TAwardRecord& other) {
  // A field whose mark is in neither line is not told, and so cannot rule a record out. If only
  // {Y} appears, every record of that year fits, and the answers of all of them are true.
  const auto agrees = [&](Field field, std::string_view mark) {
    const bool told = type.line1.find(mark) != std::string_view::npos ||
                      type.line2.find(mark) != std::string_view::npos;
    return !told || ValueOf(field, type, asked) == ValueOf(field, type, other);
  };
  return agrees(Field::Year, "{Y}") && agrees(Field::Title, "{T}") && agrees(Field::Person, "{P}");
}

/// Every record's answer that is not true of the question, once for each record that gives it.
std::vector<std::string> WrongAnswers(const QuestionType& type,
                                      std::span<const TAwardRecord> records,
                                      const TAwardRecord& asked) {
  std::vector<std::string> answers;
  // Collected over all records before anything is struck out, since a later record can make an
  // earlier answer true. The asked record fits itself, so the right answer goes as well.
  std::set<std::string> true_answers;
  for (const TAwardRecord& record : records) {
    answers.push_back(ValueOf(type.answer, type, record));
    if (FitsQuestion(type, asked, record)) true_answers.insert(answers.back());
  }
  const Award& won = asked.pairs[PairOf(type)];
  std::erase_if(answers, [&](const std::string& answer) {
    return true_answers.contains(answer) ||
           (type.answer == Field::Person && IsJointWinner(answer, won));
  });
  // Repeats are kept: a name given by three records is three times as likely to be drawn first as
  // one given once.
  return answers;
}

/// Each draw takes its text out of `wrong`, so none is ever repeated. False if they run out.
bool BuildAnswerChoices(Question& question, const std::string& right,
                        std::vector<std::string> wrong, pc::Random& random) {
  question.CorrectAnswer = random.Below(kAnswers);
  question.AnswerTexts[question.CorrectAnswer] = right;
  for (int place = 0; place < kAnswers; ++place) {
    if (place == question.CorrectAnswer) continue;
    // Reached when there are fewer different wrong answers than places to fill; the caller then
    // gets no question.
    if (wrong.empty()) return false;
    question.AnswerTexts[place] = wrong[random.Below(wrong.size())];
    // Removes every copy of the text. The value compared is the question's own copy, which the
    // erasing does not move.
    std::erase(wrong, question.AnswerTexts[place]);
  }
  return true;
}

}  // namespace

std::span<const TAwardRecord> RecordsOf(Category category, const AwardData& data) {
  // Relies on the order of the enum: Video and whatever follows it use the video records.
  return category < Category::Video ? data.AwardYears : data.VideoYears;
}

std::optional<Question> BuildQuestion(const QuestionType& type,
                                      std::span<const TAwardRecord> records, int record,
                                      pc::Random& random) {
  const TAwardRecord& asked = records[record];
  Question question{Worded(type.line1, type, asked), Worded(type.line2, type, asked)};
  if (!BuildAnswerChoices(question, ValueOf(type.answer, type, asked),
                          WrongAnswers(type, records, asked), random)) {
    return std::nullopt;
  }
  // Half the time the right answer is the one offered. Otherwise the offer moves on by at least
  // one place and less than a full round, so it must be a wrong one: with four answers, place 2
  // and 3 places on give place 1.
  const int places_on = random.Below(2) == 1 ? 0 : random.Between(1, kAnswers - 1);
  question.offered = (question.CorrectAnswer + places_on) % kAnswers;
  return question;
}

std::optional<Question> BuildQuestion(Category category, const AwardData& data,
                                      pc::Random& random) {
  const std::span<const QuestionType> all = QuestionTypes();
  const auto first = std::ranges::find(all, category, &QuestionType::category);
  // Counts on from the first match, so the types of a category must stand together in the list,
  // and each category needs at least one.
  const QuestionType& type =
      first[random.Below(std::ranges::count(all, category, &QuestionType::category))];
  const std::span<const TAwardRecord> records = RecordsOf(category, data);
  return BuildQuestion(type, records, random.Below(records.size()), random);
}

std::array<std::string, 2> WrapQuestion(const Question& question) {
  const std::string text =
      (question.QuestionLine1 + " " + question.QuestionLine2).substr(0, kLongestQuestion);
  if (text.size() <= kWrapColumn) return {text, ""};
  // The last space within the first 64 characters ends the first line and stays on it: a space at
  // 60 starts the second line at 61. With no space there, npos + 1 is 0, and all the text goes to
  // the second line.
  const std::size_t second = text.rfind(' ', kWrapColumn - 1) + 1;
  return {text.substr(0, second), text.substr(second, kLongestShownLine)};
}

}  // namespace trivia
