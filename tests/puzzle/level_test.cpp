// Playing levels in the whole program.
#include <algorithm>
#include <chrono>
#include <string>

#include "tests/puzzle/fixture.h"

namespace puzzle {
namespace {

using host::Scan;
using namespace std::chrono_literals;

/// The first level of the small pasture, with its three holes moved to known places.
class Level : public HolmfeldTest {
 protected:
  void SetUp() override {
    OpenMenu();
    pc.Type("1");
    game().pasture = Pasture(8);
    for (const Place hole : {Place{2, 0}, Place{2, 1}, Place{7, 7}}) {
      game().pasture.Set(hole, Cell::Hole);
    }
    // The signs can be posted only when all the holes are in place.
    game().pasture.PostSigns();
  }

  bool MessageIsCovered() {
    return Shows({480, 320}, app->images.BackgroundTile) &&
           Shows({560, 320}, app->images.BackgroundTile);
  }
};

TEST_F(Level, WalkingUncoversOnlyTheCellsWalkedOn) {
  EXPECT_TRUE(ShowsWalker({0, 0}, Cell::Plain));
  // The walker is in the top row already, so this key changes nothing.
  pc.Press(Scan::Up);
  pc.Press(Scan::Right);
  EXPECT_TRUE(ShowsWalker({1, 0}, Sign(2)));
  // From {1, 0} the 2 and the P lead down to {1, 2} and the 4 leads left to {0, 2}. The hole at
  // {2, 0} was not walked on and must still look plain.
  pc.Type("2P4");  // The digits walk too, and P has the code of Down.
  EXPECT_TRUE(ShowsWalker({0, 2}, Cell::Plain));
  EXPECT_TRUE(ShowsCell({1, 0}, Sign(2)));
  EXPECT_TRUE(ShowsCell({1, 2}, Sign(1)));
  EXPECT_TRUE(ShowsCell({2, 0}, Cell::Plain));
}

TEST_F(Level, TheLidInHandBlinksUntilItIsPutAway) {
  pc.Type("\r");
  EXPECT_TRUE(Shows({"cover", DrawTextLarge, {500, 330}}));
  EXPECT_TRUE(ShowsWalker({0, 0}, Cell::Lid));
  pc.Pass(250ms);
  EXPECT_TRUE(ShowsWalker({0, 0}, Cell::Plain));
  pc.Pass(200ms);
  EXPECT_TRUE(ShowsWalker({0, 0}, Cell::Lid));

  // The step is blocked by the edge, which clears the message but keeps the lid in hand: the Esc
  // that follows puts it away instead of asking whether to quit. The step down then costs no lid.
  pc.Press(Scan::Left);
  EXPECT_TRUE(MessageIsCovered());
  pc.Type("\x1b");
  EXPECT_TRUE(ShowsWalker({0, 0}, Cell::Plain));
  EXPECT_TRUE(MessageIsCovered());
  pc.Press(Scan::Down);
  EXPECT_EQ(game().LidsLeft, 3);
}

TEST_F(Level, CoveringEveryHoleLeadsToTheNext) {
  // The hole at {2, 0} is covered from the cell beside it, which leaves two and earns 5 points for
  // level 1.
  pc.Type("6\r6");
  EXPECT_TRUE(ShowsWalker({2, 0}, Cell::Lid));
  EXPECT_TRUE(Shows({"2", DrawTextLargeLit, {530, 88}}));
  EXPECT_TRUE(Shows({"5", DrawTextLargeLit, {530, 208}}));
  WinLevel();
  EXPECT_TRUE(Shows({"ready!", DrawTextLargeLit, {500, 360}}));
  // Only the blank goes on to the next level, not just any key.
  pc.Type("@");
  EXPECT_EQ(game().Level, 1);
  pc.Type(" ");
  EXPECT_TRUE(Shows({"2", DrawTextLargeLit, {530, 28}}));
  // Level 2 has 3 * 2 = 6 holes and brings 3.5 * 2 = 7 lids; none were left over from level 1,
  // which had 3 for its 3 holes.
  EXPECT_TRUE(Shows({"6", DrawTextLargeLit, {530, 88}}));
  EXPECT_TRUE(Shows({"7", DrawTextLargeLit, {530, 148}}));
  EXPECT_TRUE(ShowsCell({2, 0}, Cell::Plain));
}

TEST_F(Level, AFallRevealsThePasture) {
  pc.Type("66");
  EXPECT_TRUE(Shows({"whoops!", DrawTextLarge, {500, 330}}));
  EXPECT_TRUE(ShowsWalker({2, 0}, Cell::Hole));
  EXPECT_TRUE(ShowsCell({7, 7}, Cell::Hole));
  EXPECT_TRUE(ShowsCell({6, 6}, Sign(1)));
  pc.Type(" ");
  EXPECT_TRUE(Shows({"play again?", DrawTextLarge, {445, 435}}));
}

TEST_F(Level, AWastedLidEndsIt) {
  // There are as many lids as holes, so a single one put on a cell without a hole is one too many.
  pc.Type("\r6");
  EXPECT_TRUE(Shows({"uh-oh...", DrawTextLarge, {500, 330}}));
  EXPECT_TRUE(ShowsWalker({1, 0}, Sign(2)));
}

TEST_F(Level, GivingUpIsAskedFirst) {
  // The string is split because \x would take the 6 as a further hexadecimal digit. The 6 does not
  // answer the question.
  pc.Type(
      "\x1b"
      "6");
  EXPECT_TRUE(Shows({"quit?", DrawTextLarge, {500, 360}}));
  pc.Type("n");
  EXPECT_TRUE(MessageIsCovered());
  pc.Type("\x1bJ");
  EXPECT_TRUE(Shows({"so soon?", DrawTextLarge, {500, 360}}));
}

TEST_F(Level, HelpComesAndGoesAndWithoutSoundF2DoesNothing) {
  pc.Press(Scan::F1);
  EXPECT_TRUE(Shows({"and ENTER to cover a hole.", DrawTextSmallLit, {485, 420}}));
  // Any movement key would do to show that the key closing the help is not also taken as a step.
  pc.Press(Scan::Down);
  EXPECT_EQ(game().walker, Place{});
  EXPECT_TRUE(MessageIsCovered());
  EXPECT_TRUE(Shows({"F1-help  Esc-quit", DrawTextSmallLit, {525, 465}}));

  const host::Instant before = pc.Now();
  pc.Press(Scan::F2);
  EXPECT_EQ(pc.Now(), before);
}

// The sanitizers make drawing twenty times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr int kLevelsToWin = 5;
#else
// On the small pasture the holes reach their limit at level 20, where 3 * 20 = 8 * 8 - 4, so
// thirty levels also test a full pasture.
constexpr int kLevelsToWin = 30;
#endif

class PerfectPlayer : public HolmfeldTest, public testing::WithParamInterface<int> {};

TEST_P(PerfectPlayer, WinsEveryLevelWithTheRightLidsAndScore) {
  const PastureSize size = kPastureSizes[GetParam() - 1];
  OpenMenu();
  pc.Type(std::to_string(size.number));
  int lids = 0;
  int score = 0;
  for (int level = 1; level <= kLevelsToWin; ++level) {
    SCOPED_TRACE(level);
    // The holes grow with the level until only the four cells of the start block are free.
    const int holes = std::min((2 * size.number + 1) * level, size.GridSide * size.GridSide - 4);
    ASSERT_TRUE(Shows({std::to_string(holes), DrawTextLargeLit, {530, 88}}));
    WinLevel();
    // Unused lids are carried over. In the smallest size level 1 brings 3 lids for 3 holes, level
    // 2 brings 7 for 6 and level 3 brings 10 for 9, which leaves 2 in all.
    lids += static_cast<int>((2 * size.number + 1.5) * level) - holes;
    // The score stops at the largest value of a signed 16-bit number; the small pasture gets there
    // in level 19.
    score = std::min(score + 5 * level * holes, 32767);
    ASSERT_EQ(game().LidsLeft, lids);
    ASSERT_EQ(game().Score, score);
    ASSERT_TRUE(Shows({std::to_string(lids), DrawTextLargeLit, {530, 148}}));
    ASSERT_TRUE(Shows({std::to_string(score), DrawTextLargeLit, {530, 208}}));
    pc.Type(" ");
  }
  // The last blank in the loop has begun one more level, which is given up here, so the table
  // shows kLevelsToWin + 1.
  pc.Type("\x1by Ace\r");
  EXPECT_EQ(ReadScoreTables(files())[size.number - 1].At(1),
            (ScoreEntry{"Ace", kLevelsToWin + 1, score}));
}

// The end of the range is left out, so the sizes are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Size, PerfectPlayer, testing::Range(1, 5));

}  // namespace
}  // namespace puzzle
