// The board game, played as its players do.
#include <fmt/core.h>

#include "tests/trivia/laurel_test.h"
#include "trivia/start_up.h"
#include "trivia/tokens.h"

namespace trivia {
namespace {

using support::Tone;
using testing::ElementsAre;

constexpr Point kRollButton = {160, 350};
constexpr Point kResultOk = {325, 437};

class BoardGame : public LaurelTest {
 protected:
  /// Rolls until a card is showing.
  void RollToQuestion() {
    // A roll may end without a question and lead back to the turn menu, so it is repeated, at most
    // five times. The assertion then fails if there is still no card, but it only leaves this
    // helper, not the test that called it.
    for (int roll = 0; roll < 5 && AtTurnMenu(); ++roll) Click(kRollButton);
    ASSERT_TRUE(Shows({.scale = kLarge}, {32, 170}, WrapQuestion(laurel->question)[0]));
  }

  void Answer(bool rightly) {
    const Question& question = laurel->question;
    // The button at 233 says that the statement is true, the one at 308 that it is false. For a
    // true statement to be answered wrongly, true == false gives 308. For a false one, false ==
    // false gives 233.
    if (laurel->settings.TrueFalseMode) {
      Click({(question.offered == question.CorrectAnswer) == rightly ? 233 : 308, 352});
    } else {
      // The buttons stand 75 pixels apart, so answer 1 is at 160 + 75 = 235. A wrong answer is the
      // one after the right one, and the remainder leads from the last back to the first.
      Click({160 + 75 * ((question.CorrectAnswer + (rightly ? 0 : 1)) % kAnswers), 352});
    }
  }

  bool AsksToQuit() { return BoxSays(InCentre(215, 165), "Do you want to Quit?"); }
};

struct Table {
  int players;
  std::string mode;
  bool mouse;
};

class WholeGame : public BoardGame, public testing::WithParamInterface<Table> {};

// The last player is right four times out of five, and the others never.
TEST_P(WholeGame, IsWonAndLeavesNoTraceOnTheBoard) {
  const auto& [players, mode, mouse] = GetParam();
  if (!mouse) Unplug();
  OpenBoard({mode, "o"});
  // The number of players is not among the arguments here, so it is chosen on the screen: four
  // players are at 189 + 84 * 3 = 441.
  Click({189 + 84 * (players - 1), 292});
  const host::Picture start = Screen();

  const int winner = players - 1;
  // The turns of all players are counted together, so the winner errs if turn 5, 10 or 15 is his.
  // The limit of 200 ends a game that nobody wins.
  for (int turn = 1; !game().HasWon(winner); ++turn) {
    ASSERT_LT(turn, 200);
    ASSERT_NO_FATAL_FAILURE(RollToQuestion());
    // Copied before the answer, because a wrong one passes the turn on. With four players, player
    // 3 is followed by (3 + 1) % 4 = 0.
    const int player = game().CurrentPlayer;
    const bool rightly = player == winner && turn % 5 != 0;
    Answer(rightly);
    ASSERT_EQ(BoxSays(InCentre(230, 235), "Correct"), rightly);
    Click(kResultOk);
    ASSERT_EQ(game().CurrentPlayer, rightly ? player : (player + 1) % players);
  }
  ASSERT_TRUE(BoxSays(InCentre(215, 105), fmt::format("Player {} Won!  Play Again?", players)));
  Click(InCentre(115, 150));

  EXPECT_TRUE(AtTurnMenu());
  EXPECT_TRUE(game().Pieces[winner].none());
  // A new game must have put the tokens back where they stood before the first roll. The centre is
  // spared.
  EXPECT_EQ(Differences(Screen(), start, kBoardCentre), 0);
  EXPECT_THAT(pc.tones, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, WholeGame,
                         testing::Values(Table{1, "m", true}, Table{4, "t", true},
                                         Table{1, "t", false}, Table{4, "m", false}),
                         [](const auto& test) {
                           return fmt::format("{}{}{}", test.param.mouse ? "Mouse" : "Keypad",
                                              test.param.players, test.param.mode);
                         });

TEST_F(BoardGame, AWrongAnswerIsToldTheRightOne) {
  OpenBoard({"1", "m"});
  RollToQuestion();
  pc.Click({495, 350});
  Answer(false);
  // Answers are counted from 0 in the code but from 1 on the screen, so answer 2 is told as 3.
  EXPECT_TRUE(BoxSays(InCentre(230, 250), std::to_string(laurel->question.CorrectAnswer + 1)));
  EXPECT_EQ(pc.tones.back(), (Tone{130, 350}));

  // Enter closes the box, and the other keys change the settings to true-or-false questions, which
  // the loop needs.
  pc.Type("\rsto");
  for (const bool true_statement : {false, true}) {
    const Question& question = laurel->question;
    // Draws cards until one has a statement of the wanted kind. Asking to quit and then refusing
    // puts a card away unanswered. As `question` is a reference, the condition sees the new card
    // after each roll.
    for (RollToQuestion(); (question.offered == question.CorrectAnswer) != true_statement;
         RollToQuestion()) {
      pc.Type("qn");
    }
    Answer(false);
    EXPECT_TRUE(true_statement
                    ? BoxSays(InCentre(230, 235), "Sorry, that was True")
                    : BoxSays(InCentre(230, 250), question.AnswerTexts[question.CorrectAnswer]));
    pc.Type("o");
  }
}

TEST_F(BoardGame, OpensWithAFanfareAndClicksForEachStep) {
  OpenBoard({"1"});
  EXPECT_THAT(pc.tones, ElementsAre(Tone{698, 120}, Tone{784, 120}, Tone{880, 120}, Tone{1046, 300},
                                    Tone{880, 160}, Tone{1046, 300}));
  pc.Type("r");
  EXPECT_EQ(game().TokenSquare[0], game().DieFace);
  // The fanfare has no such tone, so the count is that of the steps alone: a 4 gives four.
  EXPECT_EQ(std::ranges::count(pc.tones, Tone{587, 50}), game().DieFace);
  EXPECT_THAT(pc.tones, testing::Contains(Tone{554, 50}));
}

TEST_F(BoardGame, QuitIsConfirmedAndAWinnerWhoStaysIsAskedAgain) {
  OpenBoard({"2", "o"});
  RollToQuestion();
  pc.Type("q");
  EXPECT_TRUE(AsksToQuit());
  pc.Type("n");
  EXPECT_EQ(game().CurrentPlayer, 0);

  // Gives player 2 all pieces at once. The box must then name him although player 1 has just
  // answered, whether rightly or not.
  game().Pieces[1].set();
  RollToQuestion();
  pc.Type("1\r");
  EXPECT_TRUE(BoxSays(InCentre(215, 105), "Player 2 Won!  Play Again?"));
  pc.Type("n");
  EXPECT_TRUE(AsksToQuit());
  pc.Type("n");
  EXPECT_TRUE(game().HasWon(1));
  pc.Type("qy");
  EXPECT_TRUE(AtMainMenu());
}

TEST_F(BoardGame, NewDropsPlayersAndCategories) {
  OpenBoard({"1", "o"});
  const host::Picture alone = Screen();
  pc.Type("s4rjo");
  EXPECT_EQ(game().ChosenCategories[0], Category::NewVideo);
  // Shows that the added players changed the board outside its centre. Without this, the
  // comparison below could hold because nothing had happened.
  EXPECT_GT(Differences(Screen(), alone, kBoardCentre), 0);
  pc.Type("n51");
  EXPECT_EQ(Differences(Screen(), alone), 0);
}

TEST_F(BoardGame, TokensThatTouchedLeaveNoRimBehind) {
  InitGraphicsWithFonts(laurel.emplace(pc.machine()));
  laurel->settings = {.PlayerCount = 3, .EffectsOn = false};
  PlaceTokens(*laurel);
  const host::Picture start = Screen();
  // Players 0 and 2 each go 19 + 3 = 22 steps, which brings them back to where they began. They
  // leave and join each other's squares on the way, while player 1 stays.
  for (const auto& [player, steps] : {std::pair{0, 19}, {2, 19}, {0, 3}, {2, 3}}) {
    game().CurrentPlayer = player;
    MoveToken(*laurel, steps);
  }
  EXPECT_EQ(Differences(Screen(), start), 0);
}

TEST_F(BoardGame, AnEmptyAwardFileGivesAMessageAndAnotherRoll) {
  pc.folder.Write("laurel.dat", "");
  OpenBoard({"2", "o"});
  pc.Type("r");
  EXPECT_TRUE(BoxSays(InCentre(230, 220), "The award file has too few"));
  pc.Type("\r");
  EXPECT_TRUE(AtTurnMenu());
  EXPECT_EQ(game().CurrentPlayer, 0);
}

TEST_F(BoardGame, DiskKeepsTheSettingsButNotTheCategories) {
  OpenBoard({});
  pc.Type("1s");
  for (const Point at : {Point{420, 340}, {500, 190}, {500, 290}, {300, 310}}) Click(at);
  for (const int x : {139, 508, 510, 115, 349}) Click({x, 360});
  using enum Category;
  EXPECT_THAT(game().ChosenCategories, ElementsAre(Album, NewVideo, Song, Record, MaleVideo));

  pc.tones.clear();
  pc.Type("pAnx\b");
  pc.Press(pc::Scan::Left);
  pc.Press(pc::Scan::Enter, pc::Modifier::Ctrl);
  // The literal is split because a hex escape takes every hex digit that follows: \x1bdo would be
  // read as \x1bd and an o. Of the second name 12 characters are kept, so its space stays and II
  // is lost.
  pc.Type(
      "n\rBartholomew II\x1b"
      "do");
  EXPECT_THAT(pc.tones, ElementsAre(Tone{220, 200}, Tone{220, 200}));
  EXPECT_EQ(pc.folder.Read("laurel.ini"),
            "2\r\nn\r\ny\r\nAnn\r\nBartholomew \r\nPlayer 3\r\nPlayer 4\r\n");

  pc.Type("qyb");
  EXPECT_TRUE(
      Shows({.colour = Colour::Yellow, .horizontal = Horizontal::Centre}, InCentre(320, 0), "Ann"));
  EXPECT_EQ(game().ChosenCategories, DefaultCategories);
}

TEST_F(BoardGame, BackspaceRubsOutAllOfACharacter) {
  OpenBoard({"1", "o"});
  pc.Type("spA");
  const host::Picture one_letter = Screen();
  // These 11 characters and the A fill the 12 places of a name. As many backspaces must leave just
  // the A.
  pc.Type("Wjg_@WWWWWW" + std::string(11, '\b'));
  EXPECT_EQ(Differences(Screen(), one_letter), 0);
}

TEST_F(BoardGame, AFailedSaveIsTold) {
  // Makes laurel.ini a folder, so that it cannot be written as a file.
  pc.folder.Write("laurel.ini/in the way", "");
  OpenBoard({"1", "o"});
  pc.Type("sd");
  EXPECT_TRUE(BoxSays(InCentre(230, 220), "Could not save"));
  EXPECT_TRUE(BoxSays(InCentre(230, 250), "laurel.ini: Not a file"));
  pc.Type("\ro");
  EXPECT_TRUE(AtTurnMenu());
}

TEST_F(BoardGame, HelpPagesWrapAndThePointerGoesBeforeDone) {
  const auto on_page = [&](int page) {
    return Shows({.horizontal = Horizontal::Centre}, InCentre(400, 231),
                 fmt::format("{} of 4", page));
  };
  OpenBoard({"1", "o"});
  pc.Type("ip");
  EXPECT_TRUE(on_page(4));
  Click({500, 150});
  EXPECT_TRUE(on_page(1));
  pc.Type("3");
  EXPECT_TRUE(on_page(3));
  // With the pointer here, d does not close the help but turns from page 3 to page 4.
  PointAt({490, 300});
  pc.Type("d");
  EXPECT_TRUE(on_page(4));
  Click({320, 150});
  EXPECT_TRUE(AtTurnMenu());
  pc.Type("I");
  EXPECT_TRUE(on_page(1));
}

}  // namespace
}  // namespace trivia
