// The painter's scene language, on canvases small enough to show.

#include "tools/paint/scene.h"

#include <gmock/gmock.h>

namespace paint {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The rows of a scene in black (0), white (1) and red (2); a dot is a clear pixel.
std::vector<std::string> Rows(const std::string& scene) {
  const Image image =
      Paint({{"colour black 0x000000; colour white 0xFFFFFF; colour red 0xAA0000", "test", 1},
             {scene, "test", 2}});
  std::vector<std::string> rows(image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Clear has to be tested first, as it is no colour number that could become a digit.
      rows[y] += image.At(x, y) == kClear ? '.' : '0' + image.At(x, y);
    }
  }
  return rows;
}

TEST(Scene, ShapesCoverThePixelsWhoseCentresTheyHoldAndStopAtTheCanvas) {
  // The disc around 2,2 leaves out its corner pixel: the centre at 0.5,0.5 is 2.12 away, more than
  // the radius of 2. The rectangle starts at row -9 and is 11 high, so it covers rows 0 and 1.
  EXPECT_THAT(Rows("canvas 8 4; ellipse 2 2 2; fill red; rect 5 -9 99 11; fill white"),
              ElementsAre(".22..111", "2222.111", "2222....", ".22....."));
}

TEST(Scene, StrokesGlowsAndInsetsFollowTheOutline) {
  // The glow reaches 0.6 beyond the rectangle. Pixels beside an edge have their centres 0.5 away
  // and turn red; those at the corners are 0.71 away and stay clear. The inset is white on the
  // upper and left sides and black on the others.
  EXPECT_THAT(Rows("canvas 9 5; rect 1 1 4 3; glow 0.6 red; inset 1 black,white lit>0.5;"
                   "line 7.5 1.5 7.5 3.5; stroke 1 white"),
              ElementsAre(".2222....", "211112.1.", "21..02.1.", "200002.1.", ".2222...."));
}

TEST(Scene, ABlockUndoesItsTransformsClipsAndNames) {
  // The mask keeps its pixel from being painted, so the dot at column 2 is missing. Each pass of
  // the repeat starts from the same place: the dots fall at 0, 2, 4 and 6, not ever further apart.
  // The last dot shows that the move, the turn and the mask are gone and that `ink` is white
  // again.
  EXPECT_THAT(Rows("canvas 8 2; let ink white; define dot ink { rect 0 0 1 1; fill ink };"
                   "{ rect 2 0 1 1; mask; repeat i 4 { move i*2 0; dot red } };"
                   "{ move 8 2; turn 180; dot black }; move 0 1; dot ink"),
              ElementsAre("2...2.2.", "1......0"));
}

TEST(Scene, BlendsAreDitheredFromTheirOwnColoursInProportion) {
  // The ramp's position is 0, 1/4 and 1/2 in the three groups of four columns, which makes 0, 2
  // and 4 of the 8 pixels white. In the first group half the pixels are red, and the clear half
  // lets the black below show.
  EXPECT_THAT(Rows("canvas 12 2; rect 0 0 12 2; fill black,white floor(x/4)/4;"
                   "rect 0 0 4 2; fill red+clear"),
              ElementsAre("202010101010", "020200000101"));
}

TEST(Scene, FormulasKeepTheUsualPrecedence) {
  // The power binds tighter than the minus sign, so the left edge is -4 + 5 = 1. The remainder of
  // -1 by 3 is 2, not -1, so the width is 9 - 6 - 1 + 2 = 4.
  EXPECT_THAT(Rows("canvas 8 1; rect -2^2+5 0 9-2*3-1+(-1%3) 1; fill red"),
              ElementsAre(".2222..."));
}

TEST(Scene, AFaultNamesItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"smudge 1", "'smudge' is not a statement"},
      {"rect 1 2 3", "too few arguments"},
      {"move 1 2 3", "too many arguments"},
      {"turn min(1", "'min(1' is not a formula"},
      {"turn far", "'far' is not a number"},
      {"fill red,puce", "'puce' is not a colour or a ramp"},
      {"path L 1 1", "a path cannot go on with 'L'"},
      {"repeat i 2 {", "the block is not closed"},
      {"}", "there is no block to close"},
      {R"(font "none.otf"; text "A" 0 0 9)", "the font 'none.otf' is not installed"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Rows(fault.first); },
                ThrowsMessage<std::runtime_error>(HasSubstr("test:2: " + fault.second)));
  }
}

}  // namespace
}  // namespace paint
