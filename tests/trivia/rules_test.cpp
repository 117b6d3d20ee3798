// The turn rules and the settings.
#include "trivia/rules.h"

#include <gmock/gmock.h>

#include <set>

#include "tests/support/test_pc.h"
#include "trivia/settings.h"

namespace trivia {
namespace {

// Writes one character for each square of a lap and compares the whole lap as a string.
TEST(Rules, ALapAsksEachSlotFourTimesAndOneAtRandom) {
  pc::Random random(1);
  Game game;
  std::string lap;
  for (int square = 0; square < kSquares; ++square, game.Step()) {
    std::set<std::optional<int>> slots;
    // A fixed square gives the same slot on each draw and leaves one element in the set. Sixty
    // draws are enough for a random square to show all the slots.
    for (int draw = 0; draw < 60; ++draw) slots.insert(game.SlotToAsk(random));
    // Slots count from 0 and are written from 1, so slot 2 becomes '3'. A square without a slot
    // counts as -1 and becomes '0'.
    lap += slots.size() == kSlots ? '*' : static_cast<char>('1' + slots.begin()->value_or(-1));
  }
  EXPECT_EQ(lap, "*321542315402153415324");
  // As many steps as there are squares bring the token back to its start.
  EXPECT_EQ(game.TokenSquare[0], 0);
}

TEST(Rules, OnlyAWrongAnswerPassesTheTurn) {
  Game game;
  for (const Outcome outcome : {Outcome::Right, Outcome::Right, Outcome::Quit, Outcome::Unasked}) {
    // Slot 2 is answered rightly twice, yet only bit 2 is set, so a repeated win adds nothing.
    game.Settle(2, outcome, 2);
  }
  EXPECT_EQ(game.CurrentPlayer, 0);
  EXPECT_EQ(game.Pieces[0], 0b00100);
  game.Settle(1, Outcome::Wrong, 2);
  EXPECT_EQ(game.CurrentPlayer, 1);
  // With two players the turn goes from 1 back to 0.
  game.Settle(1, Outcome::Wrong, 2);
  EXPECT_EQ(game.CurrentPlayer, 0);
  EXPECT_EQ(game.Pieces[1], 0);
}

TEST(Rules, TheDieIsFairAndRandomCategoriesDiffer) {
  pc::Random random(1);
  std::array<int, kDieFaces> rests{};
  for (int roll = 0; roll < 1200; ++roll) {
    // The last face of the tumble is the one that counts. Calling at() makes a face outside the
    // range throw instead of writing past the array.
    ++rests.at(TumbleDie(random).back() - 1);
    const SlotCategories chosen = RandomCategories(random);
    ASSERT_EQ(std::set(chosen.begin(), chosen.end()).size(), kSlots);
  }
  EXPECT_THAT(rests, testing::Each(testing::Gt(150)));
}

TEST(SettingsFile, IsSevenLines) {
  support::TestPc pc;
  // Two names are empty, and their lines must still be written, or the names after them would move
  // up when read.
  const Settings settings = {3, false, true, {"Ann", "", "Cy Young", ""}};
  SaveSettings(pc.machine().files, settings);
  EXPECT_EQ(pc.folder.Read("laurel.ini"), "3\r\nn\r\ny\r\nAnn\r\n\r\nCy Young\r\n\r\n");
  EXPECT_EQ(LoadSettings(pc.machine().files), settings);
}

TEST(SettingsFile, IsReadWithCare) {
  // 258 is read as 2, as only its low byte counts, and 5 becomes 0 while the other lines stand. A
  // flag is true for "y" or "yes" but not for "Y". A malformed or overflowing number, or too few
  // lines, gives the defaults for everything.
  const std::pair<std::string, Settings> cases[] = {
      {"2\nY\nyes\nA\nB\nC\nD", {2, false, true, {"A", "B", "C", "D"}}},
      {"258\ny\nn\nA\nB\nC\nD\n", {2, true, false, {"A", "B", "C", "D"}}},
      {"5\nn\nn\nA\nB\nC\nD\n", {0, false, false, {"A", "B", "C", "D"}}},
      {"2x\nn\nn\nA\nB\nC\nD\n", {}},
      {"99999999999999999999\nn\nn\nA\nB\nC\nD\n", {}},
      {"2\nn\nn\nA\nB\n", {}},
      {"", {}}};
  support::TestPc pc;
  for (const auto& [text, settings] : cases) {
    pc.folder.Write("laurel.ini", text);
    EXPECT_EQ(LoadSettings(pc.machine().files), settings) << text;
  }
}

TEST(CommandLine, TheLastOptionOfAKindCounts) {
  using Arguments = std::vector<std::string>;
  // "3players" counts as 3 and replaces the 1, while the 5 is no valid choice and leaves the 3 in
  // place.
  EXPECT_EQ(WithOptions({}, Arguments{"1", "Sound", "", "3players", "Off", "5", "m", "T"}),
            (Settings{3, false, true}));
  // Only the sign at the front matters: "-quiet" overrides the "+" before it, and "x" changes
  // nothing.
  EXPECT_FALSE(MusicOffered(Arguments{"+", "-quiet", "x"}));
  EXPECT_TRUE(MusicOffered(Arguments{"-", "+", ""}));
}

}  // namespace
}  // namespace trivia
