// The pasture and the rules, without a screen.
#include "puzzle/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/puzzle/player.h"

namespace puzzle {
namespace {

using Rows = std::vector<std::string>;

// Only the O's are taken from the rows, and the signs are counted afresh, so comparing with the
// same rows checks the counting.
Pasture PastureOf(const Rows& rows) {
  Pasture pasture(rows.size());
  for (int y = 0; y < pasture.side(); ++y) {
    for (int x = 0; x < pasture.side(); ++x) {
      if (rows[y][x] == 'O') pasture.Set({x, y}, Cell::Hole);
    }
  }
  pasture.PostSigns();
  return pasture;
}

Rows RowsOf(const Pasture& pasture) {
  Rows rows(pasture.side());
  for (int y = 0; y < pasture.side(); ++y) {
    for (int x = 0; x < pasture.side(); ++x) {
      // The string is indexed by the value of the cell: the signs 7 and 8 come after the hole and
      // the lid, not after 6.
      rows[y] += ".123456O#78"[static_cast<int>(pasture.At({x, y}))];
    }
  }
  return rows;
}

int HolesIn(const Pasture& pasture) {
  int holes = 0;
  for (const std::string& row : RowsOf(pasture)) holes += std::ranges::count(row, 'O');
  return holes;
}

TEST(Pasture, SignsCountTheNeighboursEvenWhereThereAreSevenOrEight) {
  for (const Rows& rows : {Rows{"..1O", "1232", "2OO2", "2O4O"}, Rows{"OOO", "O7O", "OO2"},
                           Rows{"OOO", "O8O", "OOO"}}) {
    EXPECT_EQ(RowsOf(PastureOf(rows)), rows);
  }
}

TEST(Pasture, AnOverfullLevelFillsAllButTheStartBlock) {
  pc::Random random(1);
  // Of the 16 cells the four around the start stay free, so 12 of the 1000 holes find room.
  EXPECT_EQ(RowsOf(GeneratePasture(4, 1000, random)), (Rows{".2OO", "25OO", "OOOO", "OOOO"}));
}

Game GameOn(const Rows& rows, int lids) {
  Game game{.Level = 3, .LidsLeft = lids, .pasture = PastureOf(rows)};
  // The count is kept apart from the pasture and must be set to match it.
  game.HolesLeft = HolesIn(game.pasture);
  return game;
}

void Make(Game& game, Move move) {
  ASSERT_TRUE(game.Walk(move.step));
  if (move.with_lid) game.PutLid();
  game.TestForEnd();
}

TEST(Game, TheWalkerStaysOnThePasture) {
  Game game = GameOn({"..", ".."}, 0);
  EXPECT_FALSE(game.Walk({-1, 0}));
  EXPECT_FALSE(game.Walk({0, -1}));
  game.walker = {1, 1};
  EXPECT_FALSE(game.Walk({1, 0}));
  EXPECT_FALSE(game.Walk({0, 1}));
  EXPECT_EQ(game.walker, (Place{1, 1}));
}

TEST(Game, ASpareLidMayBeWastedAndACoveredHoleIsSafe) {
  // Three lids for two holes leave one to spare. The first covers a hole for 5 * 3 = 15 points,
  // the second is wasted, and one lid for one hole still lets the game go on.
  Game game = GameOn({".O.", "...", "..O"}, 3);
  Make(game, {{1, 0}, true});
  EXPECT_EQ(game.Score, 15);
  Make(game, {{0, 1}, true});
  Make(game, {{0, -1}});
  EXPECT_EQ(RowsOf(game.pasture), (Rows{"1#1", "122", ".1O"}));
  EXPECT_EQ(game.LevelState, Outcome::Playing);

  // This wastes the last lid while a hole is open, which ends the level without changing the
  // score.
  Make(game, {{1, 0}, true});
  EXPECT_EQ(game.LevelState, Outcome::TooFewLids);
  EXPECT_EQ(game.Score, 15);
}

}  // namespace
}  // namespace puzzle
