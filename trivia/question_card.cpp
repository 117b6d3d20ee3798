/*
 * Builds a question for a slot's category, draws it on a card across the board and turns the
 * player's choice into an outcome. The question is stored in the shared state first, because the
 * card and both ways of answering read it from there. The settings choose between four numbered
 * answers and a single answer to be judged true or false. Either way the last choice quits, and
 * otherwise a result box tells right or wrong before the outcome goes back to the caller.
 */
#include "trivia/question_card.h"

#include <string>

#include "trivia/boxes.h"
#include "trivia/choices.h"

namespace trivia {
namespace {

constexpr Rect kCard = {20, 140, 620, 396};
/// The card is wider than the centre, and covers the squares on either side.
constexpr Rect kLeftStrip = {0, kCard.top, kBoardCentre.left - 1, kCard.bottom};
constexpr Rect kRightStrip = {kBoardCentre.right + 1, kCard.top, graphics::kScreen.right,
                              kCard.bottom};

// Indexed by slot, like the chosen categories, so the order must stay that of the slots.
constexpr std::array<Colour, kSlots> kCardColours = {
    Colour::LightRed, Colour::LightBlue, Colour::Yellow, Colour::Green, Colour::Magenta};

constexpr Scale kHeadScale = {{7, 5}, {2, 1}};
constexpr TextStyle kCategoryName = {.scale = kHeadScale, .bold = kBoldDown};
constexpr TextStyle kPlayerName = {
    .scale = kHeadScale, .horizontal = Horizontal::Right, .bold = kBoldDown};
constexpr TextStyle kQuestionText = {.scale = kLarge, .bold = kBoldAcross};
constexpr TextStyle kAnswerText = kQuestionText.In(Colour::Blue);
constexpr TextStyle kAnswerLabel = {.colour = Colour::Blue, .scale = kLarge, .bold = kBoldDown};

// The button and its click area count from different origins: for 1, x is 35 against a left edge
// of 136. Moving a button means changing both.
constexpr Choice Answer(int x, std::string_view caption, std::string_view keys, int left,
                        int right) {
  return {{{x, 200}, caption}, keys, {left, 336, right, 369}};
}

// The first four stand in the order of the answers, because the index chosen is compared with the
// correct one directly.
constexpr Choice kMultipleChoices[] = {
    Answer(35, "1", "1", 136, 195), Answer(110, "2", "2", 196, 270),
    Answer(185, "3", "3", 271, 350), Answer(260, "4", "4", 351, 420),
    Answer(335, "Quit", "qQ", 421, 490)};
constexpr Choice kTrueFalseChoices[] = {Answer(110, "True", "tT", 197, 270),
                                        Answer(185, "False", "fF", 271, 350),
                                        Answer(260, "Quit", "qQ", 351, 419)};

void DrawQuestionCard(Laurel& laurel, int slot) {
  Canvas& canvas = laurel.canvas;
  const ScopedViewport card(canvas, {kCard});
  canvas.ClearViewport();
  DrawBar(canvas, {1, 1, 599, 255}, kCardColours[slot]);
  DrawBar(canvas, {5, 30, 595, 251}, Colour::White);
  DrawText(canvas, kPlayerName, {580, 3}, laurel.settings.PlayerNames[laurel.game.CurrentPlayer]);
  DrawText(canvas, kCategoryName, {20, 3}, NameOf(laurel.game.ChosenCategories[slot]));
  const auto [first, second] = WrapQuestion(laurel.question);
  DrawText(canvas, kQuestionText, {12, 30}, first);
  DrawText(canvas, kQuestionText, {12, 55}, second);
}

/// Nothing for the last choice, which is Quit.
std::optional<int> TakeAnswer(Laurel& laurel, Choices choices) {
  DrawChoices(laurel.canvas, choices);
  DrawClickHint(laurel.canvas, Colour::Green);
  const int chosen = Choose(laurel, choices, Pointing::Click);
  // Quit is index 4 of five choices or 2 of three, so one test serves both lists.
  if (chosen + 1 == std::ssize(choices)) return std::nullopt;
  return chosen;
}

Outcome TellRight(Laurel& laurel) {
  ResultBox(laurel, true, "Correct");
  return Outcome::Right;
}

Outcome TellWrong(Laurel& laurel, std::string_view right_answer) {
  ResultBox(laurel, false, "Incorrect the answer is", right_answer);
  return Outcome::Wrong;
}

Outcome AskMultipleChoice(Laurel& laurel) {
  const Question& question = laurel.question;
  for (int place = 0; place < kAnswers; ++place) {
    const int y = 85 + 25 * place;
    DrawText(laurel.canvas, kAnswerText, {20, y}, std::to_string(place + 1) + ".");
    DrawText(laurel.canvas, kAnswerText, {45, y}, question.AnswerTexts[place]);
  }
  const std::optional<int> answer = TakeAnswer(laurel, kMultipleChoices);
  if (!answer) return Outcome::Quit;
  if (*answer == question.CorrectAnswer) return TellRight(laurel);
  // Answers count from 0 but are shown from 1, so a correct index of 2 is told as 3.
  return TellWrong(laurel, std::to_string(question.CorrectAnswer + 1));
}

Outcome AskTrueFalse(Laurel& laurel) {
  const Question& question = laurel.question;
  DrawText(laurel.canvas, kAnswerText, {85, 135}, question.AnswerTexts[question.offered]);
  DrawText(laurel.canvas, kAnswerLabel, {60, 110}, "Answer:");
  const std::optional<int> answer = TakeAnswer(laurel, kTrueFalseChoices);
  if (!answer) return Outcome::Quit;
  const bool said_true = *answer == 0;
  // The player is right when the verdict matches the fact: with answer 2 offered and 0 correct,
  // False is right and True is wrong.
  if (said_true == (question.offered == question.CorrectAnswer)) return TellRight(laurel);
  if (said_true) return TellWrong(laurel, question.AnswerTexts[question.CorrectAnswer]);
  ResultBox(laurel, false, "Sorry, that was True");
  return Outcome::Wrong;
}

}  // namespace

Outcome AskQuestion(Laurel& laurel, int slot) {
  const std::optional<Question> question =
      BuildQuestion(laurel.game.ChosenCategories[slot], laurel.awards, laurel.machine.random);
  if (!question) {
    ResultBox(laurel, false, "The award file has too few", "answers for this question");
    return Outcome::Unasked;
  }
  laurel.question = *question;

  // The strips are in screen coordinates, and must be saved before the card covers them. Scopes
  // end in reverse order after the answer, so the centre's viewport goes first and the whole
  // screen's last.
  const ScopedViewport screen(laurel.canvas, kWholeScreen);
  const SavedArea left(laurel.canvas, kLeftStrip);
  const SavedArea right(laurel.canvas, kRightStrip);
  DrawQuestionCard(laurel, slot);
  const ScopedViewport centre(laurel.canvas, {kBoardCentre, /*clip=*/false});
  return laurel.settings.TrueFalseMode ? AskTrueFalse(laurel) : AskMultipleChoice(laurel);
}

}  // namespace trivia
