// The award files and the questions built from them.
#include "trivia/question.h"

#include <gmock/gmock.h>

#include <set>

#include "tests/trivia/laurel_test.h"
#include "trivia/award_pages.h"
#include "trivia/start_up.h"

namespace trivia {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ShippedAwards : public testing::Test {
 protected:
  ShippedAwards() { InitGraphicsWithFonts(laurel); }

  /// Types count from 1, in the order of the table.
  Question Ask(int type, std::string_view year) {
    const QuestionType& form = QuestionTypes()[type - 1];
    const auto records = RecordsOf(form.category, data);
    return BuildQuestion(form, records, *FindYear(records, year), random).value();
  }

  int Width(const TextStyle& style, std::string_view text) {
    SetStyle(laurel.canvas, style);
    return laurel.canvas.TextWidth(text);
  }

  support::TestPc pc;
  Laurel laurel{pc.machine()};
  const AwardData data = LoadAwardData(pc.machine().files).value();
  pc::Random random{1};
};

TEST(AwardFile, KeepsTheFrontOfLongLinesAndLeavesMissingRecordsEmpty) {
  const auto records = ParseAwards("1958 and more\r\n" + std::string(50, 'p') + "\nVolare", 2);
  ASSERT_EQ(records.size(), 2);
  EXPECT_EQ(records[0].Year, "1958 an");
  EXPECT_EQ(records[0].pairs[0].Person, std::string(40, 'p'));
  EXPECT_EQ(records[0].pairs[0].Title, "Volare");
  EXPECT_EQ(records[1].Year, "");
}

TEST(AwardNames, FollowTheYear) {
  EXPECT_EQ(VocalAwardName("1966", kMaleVocal), "Best Vocal (male)");
  EXPECT_EQ(VocalAwardName("1967", kMaleVocal), "Best Vocal Contemporary (male)");
  EXPECT_EQ(VocalAwardName("1968", kFemaleVocal), "Best Contemporary Pop Vocal (female)");
  EXPECT_EQ(VocalAwardName("1970", kMaleVocal), "Best Vocal Contemporary (male)");
  EXPECT_EQ(VocalAwardName("1971", kFemaleVocal), "Best Pop Vocal (female)");
  std::string ordinals;
  for (const int n : {1, 2, 3, 4, 11, 12, 13, 21, 22, 33, 38}) ordinals += OrdinalText(n);
  EXPECT_EQ(ordinals, "1st 2d 3d 4th 11th 12th 13th 21st 22d 33d 38th ");
}

TEST_F(ShippedAwards, RunFromYearToYear) {
  for (int i = 0; i < kAwardYears; ++i)
    EXPECT_EQ(data.AwardYears[i].Year, std::to_string(1958 + i));
  for (int i = 0; i < kVideoYears; ++i)
    EXPECT_EQ(data.VideoYears[i].Year, std::to_string(1984 + i));
}

TEST_F(ShippedAwards, AreSearchedByWholeTexts) {
  EXPECT_EQ(FindPerson(data.AwardYears, "sting"), 1983 - 1958);
  EXPECT_EQ(FindPerson(data.AwardYears, "frank sinatra"), std::nullopt);
  EXPECT_EQ(FindPerson(data.AwardYears, "Frank"), std::nullopt);
  EXPECT_EQ(FindTitle(data.VideoYears, "Luka"), 1988 - 1984);
  EXPECT_EQ(FindTitle(data.VideoYears, "luka"), std::nullopt);
  EXPECT_EQ(FindYear(data.AwardYears, "2001"), kAwardYears - 1);
  EXPECT_EQ(FindYear(data.AwardYears, "58"), std::nullopt);
}

TEST_F(ShippedAwards, AreWordedAndWrapped) {
  EXPECT_THAT(WrapQuestion(Ask(1, "1982")),
              ElementsAre("Who recorded the Record of the Year in 1982? ", ""));
  EXPECT_THAT(WrapQuestion(Ask(19, "1968")),
              ElementsAre("What year did Jose Feliciano sing Light My Fire to win Best ",
                          "Contemporary Pop Vocal (male)?"));
  const Question question = Ask(44, "1992");
  EXPECT_EQ(question.QuestionLine2, "(Smells Like Teen Spirit)");
  EXPECT_EQ(question.AnswerTexts[question.CorrectAnswer], "Nirvana");
}

TEST_F(ShippedAwards, GiveFourAnswersThatFitTheCardForEveryTypeAndYear) {
  ASSERT_EQ(QuestionTypes().size(), 48);
  for (int type = 1; type <= 48; ++type) {
    for (const TAwardRecord& record : RecordsOf(QuestionTypes()[type - 1].category, data)) {
      const Question question = Ask(type, record.Year);
      const auto [first, second] = WrapQuestion(question);
      SCOPED_TRACE(first + second);
      EXPECT_EQ(first + second, question.QuestionLine1 + " " + question.QuestionLine2);
      EXPECT_THAT(first + second, testing::ContainsRegex("\\? ?$|\\)$"));
      for (const std::string& line : {first, second})
        EXPECT_LT(12 + Width({.scale = kLarge}, line), 595);
      EXPECT_EQ(std::set(question.AnswerTexts.begin(), question.AnswerTexts.end()).size(), 4);
      const std::string& answer = question.AnswerTexts[question.CorrectAnswer];
      EXPECT_NE(answer, "");
      EXPECT_LT(Width({.size = 6}, answer), 355) << "too wide for the result box: " << answer;
    }
  }
}

TEST_F(ShippedAwards, FitThePagesThatWipeThemOut) {
  for (const bool video : {false, true}) {
    const auto& records = video ? data.VideoYears : data.AwardYears;
    const auto show = video ? ShowVideoAwardYear : ShowAwardYear;
    const auto screen = [&] { return pc.machine().video.pixels.Frame({}); };
    laurel.canvas.ClearViewport();
    show(laurel.canvas, records[0], 1);
    const host::Picture first = screen();
    for (int i = 0; i < std::ssize(records); ++i) show(laurel.canvas, records[i], i + 1);
    show(laurel.canvas, records[0], 1);
    EXPECT_EQ(Differences(screen(), first), 0) << video;
  }
}

TEST_F(ShippedAwards, NeverOfferASingersOtherWinAsWrong) {
  for (int draw = 0; draw < 200; ++draw) {
    const Question question = Ask(21, "1964");
    EXPECT_EQ(question.AnswerTexts[question.CorrectAnswer], "People");
    EXPECT_THAT(question.AnswerTexts, Not(Contains(AnyOf("My Name Is Barbra", "Evergreen"))));
  }
}

TEST_F(ShippedAwards, NeverOfferAJointWinnerAsWrong) {
  const std::tuple<int, std::string_view, std::string> cases[] = {
      {1, "1968", "Paul Simon"},      {4, "1970", "Paul Simon"},   {1, "1985", "Tina Turner"},
      {6, "1967", "George Harrison"}, {9, "1972", "Eric Clapton"}, {9, "1983", "Quincy Jones"}};
  for (const auto& [type, year, person] : cases) {
    ASSERT_TRUE(FindPerson(data.AwardYears, person));
    for (int draw = 0; draw < 100; ++draw) {
      ASSERT_THAT(Ask(type, year).AnswerTexts, Not(Contains(person))) << year;
    }
  }
}

TEST_F(ShippedAwards, PutTheRightAnswerAnywhereAndOfferItHalfTheTime) {
  std::array<int, kAnswers> places{};
  int offered_right = 0;
  for (int draw = 0; draw < 1000; ++draw) {
    const Question question = BuildQuestion(Category::GroupVideo, data, random).value();
    ASSERT_THAT(question.QuestionLine1 + question.QuestionLine2, testing::HasSubstr("Group Video"));
    ++places[question.CorrectAnswer];
    offered_right += question.offered == question.CorrectAnswer;
  }
  EXPECT_THAT(places, testing::Each(testing::Gt(200)));
  EXPECT_NEAR(offered_right, 500, 60);
}

TEST_F(ShippedAwards, GiveNoQuestionFromThreeYears) {
  const auto records = std::span(data.AwardYears);
  EXPECT_TRUE(BuildQuestion(QuestionTypes()[0], records.first(4), 0, random));
  EXPECT_FALSE(BuildQuestion(QuestionTypes()[0], records.first(3), 0, random));
}

}  // namespace
}  // namespace trivia
