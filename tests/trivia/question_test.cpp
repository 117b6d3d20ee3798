// The award files and the questions built from them.
#include "trivia/question.h"

#include <gmock/gmock.h>

#include <map>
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

// Each test gets a fresh fixture, with its own machine, loaded data and random numbers seeded with
// 1, so no draw in one test shifts the draws of another.
class ShippedAwards : public testing::Test {
 protected:
  // The body runs after all members are initialised, so `laurel` is whole by the time its graphics
  // start.
  ShippedAwards() { InitGraphicsWithFonts(laurel); }

  /// Types count from 1, in the order of the table.
  Question Ask(int type, std::string_view year) {
    // Type 1 is element 0, so a type below 1 or beyond the table's size would read outside it.
    const QuestionType& form = QuestionTypes()[type - 1];
    const auto records = RecordsOf(form.category, data);
    // `year` must be among the records of this type's category, because the result of FindYear is
    // dereferenced unchecked. A question that can't be built makes value() throw, which fails the
    // test at once.
    return BuildQuestion(form, records, *FindYear(records, year), random).value();
  }

  /// Whether some year gives `answer` as the right one, so that other years may offer it.
  bool IsAnAnswerTo(int type, std::string_view answer) {
    // The search stops at the first year whose right answer matches. It goes through Ask, so it
    // compares the answer as the card words it and not the raw record.
    return std::ranges::any_of(RecordsOf(QuestionTypes()[type - 1].category, data),
                               [&](const TAwardRecord& record) {
                                 const Question question = Ask(type, record.Year);
                                 return question.AnswerTexts[question.CorrectAnswer] == answer;
                               });
  }

  // The width depends on the style that is set, so the style goes to the canvas first, and it
  // stays set there after the call.
  int Width(const TextStyle& style, std::string_view text) {
    SetStyle(laurel.canvas, style);
    return laurel.canvas.TextWidth(text);
  }

  // The order of these members matters: `laurel` is built on this machine and `data` is read from
  // its files, so `pc` has to come first.
  support::TestPc pc;
  Laurel laurel{pc.machine()};
  const AwardData data = LoadAwardData(pc.machine().files).value();
  pc::Random random{1};
};

TEST(AwardFile, KeepsTheFrontOfLongLinesAndLeavesMissingRecordsEmpty) {
  // The text mixes a CR LF ending, a bare LF and a last line with no ending at all, and two
  // records are asked for though there are lines for only part of one.
  const auto records = ParseAwards("1958 and more\r\n" + std::string(50, 'p') + "\nVolare", 2);
  ASSERT_EQ(records.size(), 2);
  // A year keeps seven characters, counting the blank, and the next line shows that a name keeps
  // 40 of its 50.
  EXPECT_EQ(records[0].Year, "1958 an");
  EXPECT_EQ(records[0].pairs[0].Person, std::string(40, 'p'));
  EXPECT_EQ(records[0].pairs[0].Title, "Volare");
  // The count asked for is met even when the text runs out, and the records past its end stay
  // empty.
  EXPECT_EQ(records[1].Year, "");
}

// The years stand on both sides of the changes of name: 1966 and 1967 differ, and so do 1970 and
// 1971.
TEST(AwardNames, FollowTheYear) {
  EXPECT_EQ(VocalAwardName("1966", kMaleVocal), "Best Vocal (male)");
  EXPECT_EQ(VocalAwardName("1967", kMaleVocal), "Best Vocal Contemporary (male)");
  EXPECT_EQ(VocalAwardName("1968", kFemaleVocal), "Best Contemporary Pop Vocal (female)");
  EXPECT_EQ(VocalAwardName("1970", kMaleVocal), "Best Vocal Contemporary (male)");
  EXPECT_EQ(VocalAwardName("1971", kFemaleVocal), "Best Pop Vocal (female)");
  std::string ordinals;
  // Numbers from 11 to 13 take "th" whatever their last digit, while 21, 22 and 33 go by it. Each
  // text ends in a blank, so the joined string needs no separator.
  for (const int n : {1, 2, 3, 4, 11, 12, 13, 21, 22, 33, 38}) ordinals += OrdinalText(n);
  EXPECT_EQ(ordinals, "1st 2d 3d 4th 11th 12th 13th 21st 22d 33d 38th ");
}

TEST_F(ShippedAwards, RunFromYearToYear) {
  // Code elsewhere in these tests takes a record's index as its year less the first year, which
  // holds only if no year is left out or out of order.
  for (int i = 0; i < kAwardYears; ++i)
    EXPECT_EQ(data.AwardYears[i].Year, std::to_string(1958 + i));
  for (int i = 0; i < kVideoYears; ++i)
    EXPECT_EQ(data.VideoYears[i].Year, std::to_string(1984 + i));
}

TEST_F(ShippedAwards, HoldTitlesAndCreditsWhole) {
  // The rows favour texts with punctuation, brackets, an ampersand or great length, which are the
  // ones that a cut or a wrong split would damage.
  const std::tuple<Category, std::string_view, std::string_view, std::string_view> awards[] = {
      {Category::Record, "1958", "Domenico Modugno", "Nel Blu Dipinto di Blu (Volare)"},
      {Category::Song, "1958", "Domenico Modugno", "Nel Blu Dipinto di Blu (Volare)"},
      {Category::Album, "1959", "Frank Sinatra", "Come Dance with Me!"},
      {Category::MaleVocal, "1959", "Frank Sinatra", "Come Dance with Me!"},
      {Category::Album, "1960", "Bob Newhart", "The Button-Down Mind of Bob Newhart"},
      {Category::FemaleVocal, "1962", "Ella Fitzgerald", "Ella Swings Brightly with Nelson"},
      {Category::Song, "1962", "Bricusse & Newley", "What Kind of Fool Am I?"},
      {Category::Record, "1965", "Herb Alpert & the Tijuana Brass", "A Taste of Honey"},
      {Category::Album, "1967", "The Beatles", "Sgt. Pepper's Lonely Hearts Club Band"},
      {Category::FemaleVocal, "1969", "Peggy Lee", "Is That All There Is?"},
      {Category::Album, "1972", "George Harrison & Friends", "The Concert for Bangladesh"},
      {Category::Record, "1973", "Roberta Flack", "Killing Me Softly with His Song"},
      {Category::Song, "1973", "Fox & Gimbel", "Killing Me Softly with His Song"},
      {Category::FemaleVocal, "1973", "Roberta Flack", "Killing Me Softly with His Song"},
      {Category::MaleVocal, "1978", "Barry Manilow", "Copacabana (At the Copa)"},
      {Category::FemaleVocal, "1983", "Irene Cara", "Flashdance... What a Feeling"},
      {Category::MaleVocal, "1984", "Phil Collins", "Against All Odds (Take a Look at Me Now)"},
      {Category::Record, "1991", "Natalie Cole with Nat King Cole", "Unforgettable"},
      {Category::Album, "1991", "Natalie Cole", "Unforgettable... with Love"},
      {Category::Song, "1993", "Menken & Rice", "A Whole New World (Aladdin's Theme)"},
      {Category::NewVideo, "1984", "Eurythmics", "Sweet Dreams (Are Made of This)"},
      {Category::FemaleVideo, "1991", "Janet Jackson", "Love Will Never Do (Without You)"},
      {Category::MaleVideo, "1994", "Tom Petty and the Heartbreakers", "Mary Jane's Last Dance"},
      {Category::MaleVideo, "1995", "Tom Petty", "You Don't Know How It Feels"}};
  for (const auto& [category, year, person, title] : awards) {
    const auto records = RecordsOf(category, data);
    // The remainder turns a category into a place within its year, so the video categories fold
    // back onto the same places as the others. With five awards to a year, category value 7 would
    // be pair 2.
    const Award& award =
        records[*FindYear(records, year)].pairs[static_cast<int>(category) % kAwardsPerYear];
    EXPECT_EQ(award.Person, person) << year;
    EXPECT_EQ(award.Title, title) << year;
  }
}

// A text longer than the search box takes is found by as much of it as the box holds.
TEST_F(ShippedAwards, AreSearchedByWholeTextsOrTheLeadName) {
  // The expected value is an index into the table, written as year less first year: "sting" is
  // 1983 - 1958 = 25. The case of a name's first letter is forgiven, but "frank sinatra" fails on
  // its second word. A lead name counts when it is complete, so "herb Alpert" is found and "Herb"
  // is not. "tom Petty" gives 1994, the earlier of his two years.
  const std::tuple<std::span<const TAwardRecord>, std::string_view, std::optional<int>> people[] = {
      {data.AwardYears, "sting", 1983 - 1958},
      {data.AwardYears, "frank sinatra", std::nullopt},
      {data.AwardYears, "Frank", std::nullopt},
      {data.AwardYears, "herb Alpert", 1965 - 1958},
      {data.AwardYears, "Herb Alpert & the Tijuana Bras", 1965 - 1958},
      {data.AwardYears, "Herb", std::nullopt},
      {data.AwardYears, "the Tijuana Brass", std::nullopt},
      {data.AwardYears, "George Harrison", 1972 - 1958},
      {data.AwardYears, "stan Getz", 1964 - 1958},
      {data.AwardYears, "natalie Cole", 1991 - 1958},
      {data.AwardYears, "Natalie Cole with Nat King Col", 1991 - 1958},
      {data.AwardYears, "Nat King Cole", std::nullopt},
      {data.AwardYears, "simon", std::nullopt},
      {data.AwardYears, "Simon & Garfunkel", 1968 - 1958},
      {data.AwardYears, "Jackson", std::nullopt},
      {data.AwardYears, "Henley", std::nullopt},
      {data.AwardYears, "Captain", std::nullopt},
      {data.AwardYears, "Blood, Sweat", std::nullopt},
      {data.AwardYears, "Carson, Christopher", std::nullopt},
      {data.VideoYears, "tom Petty", 1994 - 1984},
      {data.VideoYears, "Tom Petty and", std::nullopt},
      {data.VideoYears, "Hootie", std::nullopt}};
  for (const auto& [records, person, found] : people) {
    EXPECT_EQ(FindPerson(records, person), found) << person;
  }
  // This is the first 30 characters of the title, as much as the box holds, and so it matches. The
  // next search is shorter than that and not the whole title, so it finds nothing.
  EXPECT_EQ(FindTitle(data.AwardYears, "Sgt. Pepper's Lonely Hearts Cl"), 1967 - 1958);
  EXPECT_EQ(FindTitle(data.AwardYears, "Sgt. Pepper's Lonely Hearts"), std::nullopt);
  EXPECT_EQ(FindTitle(data.AwardYears, "Killing Me Softly with His Son"), 1973 - 1958);
  EXPECT_EQ(FindTitle(data.VideoYears, "Luka"), 1988 - 1984);
  // Unlike a person's name, a title has to match in the case of its first letter too.
  EXPECT_EQ(FindTitle(data.VideoYears, "luka"), std::nullopt);
  EXPECT_EQ(FindYear(data.AwardYears, "2001"), kAwardYears - 1);
  EXPECT_EQ(FindYear(data.AwardYears, "58"), std::nullopt);
}

TEST_F(ShippedAwards, AreWordedAndWrapped) {
  // The blank that joins the two parts of a question stays at the end of the first line, even when
  // the second line is empty.
  EXPECT_THAT(WrapQuestion(Ask(1, "1982")),
              ElementsAre("Who recorded the Record of the Year in 1982? ", ""));
  EXPECT_THAT(WrapQuestion(Ask(19, "1968")),
              ElementsAre("What year did Jose Feliciano sing Light My Fire to win Best ",
                          "Contemporary Pop Vocal (male)?"));
  // A question can carry a bracketed title as its second part, after the question mark.
  const Question question = Ask(44, "1992");
  EXPECT_EQ(question.QuestionLine2, "(Smells Like Teen Spirit)");
  EXPECT_EQ(question.AnswerTexts[question.CorrectAnswer], "Nirvana");
}

TEST_F(ShippedAwards, GiveFourAnswersThatFitTheCardForEveryTypeAndYear) {
  // The loops below count to 48 and index the table without a check, so a table of another size
  // must end the test here.
  ASSERT_EQ(QuestionTypes().size(), 48);
  for (int type = 1; type <= 48; ++type) {
    for (const TAwardRecord& record : RecordsOf(QuestionTypes()[type - 1].category, data)) {
      const Question question = Ask(type, record.Year);
      const auto [first, second] = WrapQuestion(question);
      SCOPED_TRACE(first + second);
      // Wrapping may only choose where to break. Joined again, the two lines have to give the full
      // text, with neither a lost nor a doubled blank.
      EXPECT_EQ(first + second, question.QuestionLine1 + " " + question.QuestionLine2);
      // A question ends in a question mark, perhaps with the joining blank after it, or in the
      // bracket that closes its second part.
      EXPECT_THAT(first + second, testing::ContainsRegex("\\? ?$|\\)$"));
      // Both lines are measured in the large scale with 12 added for the margin. The limit is
      // strict: a width of 582 passes, as 12 + 582 = 594, and 583 does not.
      for (const std::string& line : {first, second})
        EXPECT_LT(12 + Width({.scale = kLarge}, line), 595);
      // A set drops duplicates, so fewer than four elements means that two answers read the same.
      EXPECT_EQ(std::set(question.AnswerTexts.begin(), question.AnswerTexts.end()).size(), 4);
      const std::string& answer = question.AnswerTexts[question.CorrectAnswer];
      // Four different texts could still include an empty one, which the check above would let
      // through.
      EXPECT_NE(answer, "");
      EXPECT_LT(Width({.size = 6}, answer), 355) << "too wide for the result box: " << answer;
    }
  }
}

// Two years may lead to the same wording with different right answers. Each of them is then right
// for both, and neither may appear as a wrong choice.
TEST_F(ShippedAwards, OfferNoWrongAnswerThatIsRightForTheSameQuestion) {
  // The wrong answers are drawn at random, so each year is asked several times to see more of
  // them.
  constexpr int kDraws = 10;
  const auto worded = [](const Question& question) {
    return question.QuestionLine1 + " " + question.QuestionLine2;
  };
  for (int type = 1; type <= 48; ++type) {
    const auto records = RecordsOf(QuestionTypes()[type - 1].category, data);
    // Maps a right answer to the wordings it is right for. It is a multimap because the same
    // answer can be right in several years.
    std::multimap<std::string, std::string> right_for;
    for (const TAwardRecord& record : records) {
      // This pass has to finish before any answer is judged, because a later year may hold the
      // answer that clashes with an earlier one.
      const Question question = Ask(type, record.Year);
      right_for.emplace(question.AnswerTexts[question.CorrectAnswer], worded(question));
    }
    for (int draw = 0; draw < kDraws; ++draw) {
      for (const TAwardRecord& record : records) {
        const Question question = Ask(type, record.Year);
        for (int place = 0; place < kAnswers; ++place) {
          // The right answer is of course listed under this very wording, so it has to be passed
          // over.
          if (place == question.CorrectAnswer) continue;
          // An answer that is right for no question gives an empty range, and the loop below then
          // does nothing.
          const auto [first, last] = right_for.equal_range(question.AnswerTexts[place]);
          for (auto right = first; right != last; ++right) {
            // Being right for a differently worded question is allowed; only the same wording
            // makes it a second right answer.
            ASSERT_NE(right->second, worded(question)) << right->first;
          }
        }
      }
    }
  }
}

// Pages are drawn over each other without clearing the screen. If any year drew outside the area
// that the next page wipes, its remains would show up as a difference when the first year returns.
TEST_F(ShippedAwards, FitThePagesThatWipeThemOut) {
  for (const bool video : {false, true}) {
    const auto& records = video ? data.VideoYears : data.AwardYears;
    const auto show = video ? ShowVideoAwardYear : ShowAwardYear;
    const auto screen = [&] { return pc.machine().video.pixels.Frame({}); };
    // The reference picture needs an empty screen, or the remains of the previous pass would be
    // part of it.
    laurel.canvas.ClearViewport();
    show(laurel.canvas, records[0], 1);
    const host::Picture first = screen();
    // The second argument is the index and the third the number counted from 1, so record 0 goes
    // with 1 here as in the reference picture.
    for (int i = 0; i < std::ssize(records); ++i) show(laurel.canvas, records[i], i + 1);
    show(laurel.canvas, records[0], 1);
    EXPECT_EQ(Differences(screen(), first), 0) << video;
  }
}

TEST_F(ShippedAwards, NeverOfferASingersOtherWinAsWrong) {
  // One draw shows only three wrong answers, so it takes many to make a forbidden title likely to
  // turn up.
  for (int draw = 0; draw < 200; ++draw) {
    const Question question = Ask(21, "1964");
    EXPECT_EQ(question.AnswerTexts[question.CorrectAnswer], "People");
    EXPECT_THAT(question.AnswerTexts, Not(Contains(AnyOf("My Name Is Barbra", "Evergreen"))));
  }
}

TEST_F(ShippedAwards, NeverOfferAJointWinnerAsWrong) {
  // Each row holds a question type, the year asked and a name that shares in that year's win in
  // another form, such as Paul Simon for 1968, which belongs to Simon & Garfunkel.
  const std::tuple<int, std::string_view, std::string> cases[] = {
      {1, "1968", "Paul Simon"},
      {4, "1970", "Paul Simon"},
      {1, "1987", "Simon & Garfunkel"},
      {1, "1985", "Tina Turner"},
      {1, "1984", "USA for Africa"},
      {6, "1967", "George Harrison & Friends"},
      {9, "1967", "John Lennon & Yoko Ono"},
      {9, "1981", "The Beatles"},
      {9, "1972", "Eric Clapton"},
      {6, "1992", "George Harrison & Friends"},
      {9, "1983", "Quincy Jones"},
      {29, "1994", "Tom Petty"},
      {32, "1995", "Tom Petty and the Heartbreakers"}};
  for (const auto& [type, year, person] : cases) {
    // The name has to be the right answer of some other year. Otherwise it would never be offered
    // at all and the count below would be zero for no good reason.
    ASSERT_TRUE(IsAnAnswerTo(type, person)) << person;
    int offered = 0;
    for (int draw = 0; draw < 100; ++draw) {
      // All four answers are counted, the right one too, since the name in this form isn't to
      // appear in any place.
      offered += std::ranges::count(Ask(type, year).AnswerTexts, person);
    }
    EXPECT_EQ(offered, 0) << person << " for " << year;
  }
}

TEST_F(ShippedAwards, PutTheRightAnswerAnywhereAndOfferItHalfTheTime) {
  std::array<int, kAnswers> places{};
  int offered_right = 0;
  for (int draw = 0; draw < 1000; ++draw) {
    // This form of BuildQuestion gets just the category and chooses the rest itself.
    const Question question = BuildQuestion(Category::GroupVideo, data, random).value();
    ASSERT_THAT(question.QuestionLine1 + question.QuestionLine2, testing::HasSubstr("Group Video"));
    // A thousand draws over four places average 250 each, so the bound of 200 leaves room for
    // chance but not for a favoured place.
    ++places[question.CorrectAnswer];
    // The comparison adds 1 when the offered answer is the right one. The tolerance below accepts
    // 440 to 560, nearly four standard deviations either way.
    offered_right += question.offered == question.CorrectAnswer;
  }
  EXPECT_THAT(places, testing::Each(testing::Gt(200)));
  EXPECT_NEAR(offered_right, 500, 60);
}

TEST_F(ShippedAwards, GiveNoQuestionFromThreeYears) {
  const auto records = std::span(data.AwardYears);
  // Four records are the fewest that work: the year asked, at index 0, and three more to supply
  // the wrong answers.
  EXPECT_TRUE(BuildQuestion(QuestionTypes()[0], records.first(4), 0, random));
  EXPECT_FALSE(BuildQuestion(QuestionTypes()[0], records.first(3), 0, random));
}

}  // namespace
}  // namespace trivia
