// The glyph fonts, and the text drawn with them.
#include "puzzle/lettering.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace puzzle {
namespace {

using testing::ElementsAre;

// What the glyphs of a font must keep to: rows count from the top of the line, and every capital
// fills exactly the rows from capital_top to capital_bottom.
struct Metrics {
  const GlyphFont* font;
  std::string characters;
  int capital_top;
  int capital_bottom;
  int lowest_row;
  int widest;
};

void ExpectWithin(const Metrics& metrics, const Glyph& glyph) {
  SCOPED_TRACE(glyph.character);
  const int width = glyph.Right() - glyph.Left() + 1;
  std::size_t length = 0;
  for (const std::string_view string : glyph.strings) {
    EXPECT_LE(string.size(), 255);
    length += string.size();
  }
  // The strings of a glyph hold, taken together, 4 characters for its box and then one for each
  // pixel in it.
  EXPECT_EQ(length, 4 + width * (glyph.Bottom() - glyph.Top() + 1));
  EXPECT_LE(width, metrics.widest);
  EXPECT_LE(glyph.Bottom(), metrics.lowest_row);
  // The pen must move past the last column of the glyph, or the next letter would touch or overlap
  // it.
  EXPECT_LT(glyph.Right(), metrics.font->Advance(glyph.character, &glyph));
  if (glyph.character >= 'A' && glyph.character <= 'Z') {
    EXPECT_EQ(glyph.Top(), metrics.capital_top);
    EXPECT_EQ(glyph.Bottom(), metrics.capital_bottom);
  }
}

TEST(GlyphFonts, HaveTheirCharactersAndKeepToTheirBoxes) {
  const std::string common =
      "!\"%&()*+,-./0123456789:;=?ABCDEFGHIJKLMNOPQRSTUVWXYZ\\^abcdefghijklmnopqrstuvwxyz";
  const Metrics fonts[] = {
      {&kFont10, common + "'>@~\xF8", 2, 9, 11, 7}, {&kFont14, common + "@\xB3", 3, 13, 16, 11},
      {&kFont20, common + "#'\xB3", 4, 19, 23, 15}, {&kFont30, common + "#'", 6, 29, 35, 21},
      {&kTitleFont, "HOLMFED", 6, 39, 39, 28},
  };
  for (const Metrics& metrics : fonts) {
    SCOPED_TRACE(metrics.lowest_row);
    std::string characters;
    for (const Glyph& glyph : metrics.font->glyphs()) {
      characters += glyph.character;
      ExpectWithin(metrics, glyph);
    }
    // Each character must be there exactly once, in whatever order the font has them.
    EXPECT_TRUE(std::ranges::is_permutation(characters, metrics.characters)) << characters;
  }
  // These are 12 characters, 4 for the box and 8 for the pixels.
  EXPECT_EQ(kFont10.Find('!')->strings[0], "bcbj11111001");
}

class Text : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(canvas.Open(), graphics::Result::Ok); }

  // Draw returns where the pen ends, which is the width when it starts at 0.
  int Width(std::string_view words, TextStyle style) { return text.Draw({words, style, {0, 0}}); }

  std::set<int> ColoursIn(graphics::Rect area) const {
    std::set<int> colours;
    for (int y = area.top; y <= area.bottom; ++y) {
      for (int x = area.left; x <= area.right; ++x) colours.insert(Number(canvas.Pixel({x, y})));
    }
    return colours;
  }

  // Each of these members is built from the ones above it, so their order must stay.
  pc::Video video{pc::Adapter::Vga};
  graphics::Canvas canvas{video};
  pc::Random random{1};
  Lettering text{canvas, random};
};

TEST_F(Text, MovesThePenByTheRulesOfItsFont) {
  // The digits all take 16, even the narrow 1.
  EXPECT_EQ(Width("1205", DrawTextLarge), 4 * 16);
  EXPECT_EQ(Width(" @", DrawTextLarge), 14);
  EXPECT_EQ(Width("1 @", DrawTextMedium), 12 + 8);
  EXPECT_EQ(Width("m #", DrawTextSmallish), Width("mm", DrawTextSmallish) + 6);
  // Two blanks after an m take as much room as two more of them, while the title font gives a
  // blank no width at all.
  EXPECT_EQ(Width("m  ", DrawTextSmallLit), Width("mmm", DrawTextSmallLit));
  EXPECT_EQ(Width("H H", DrawTitle), Width("HH", DrawTitle));
}

TEST_F(Text, TheLongestLinesFitTheirPlaces) {
  EXPECT_LE(
      Width("don't tell you where the holes are, only how many there are.", DrawTextMediumLitNear),
      630);
  EXPECT_LE(Width("with a 2 for instance, means", DrawTextSmallLit), 155);
  EXPECT_LE(Width("F1-help  F2-sound  Esc-quit", DrawTextSmallLit), 155);
  EXPECT_LE(Width("F1-help  Esc-quit", DrawTextSmallLit), 115);
  EXPECT_LE(Width("CTRL-R", DrawTextMedium), 78);
  EXPECT_LE(Width("sound off", DrawTextLarge), 150);
  EXPECT_LE(Width("so soon?", DrawTextLarge), 140);
  EXPECT_LE(Width("play again?", DrawTextLarge), 195);
  EXPECT_LE(Width("What is your name?", DrawTextLarge), 340);
  // Seven letters are the most that a name in the score file can have.
  EXPECT_LE(Width("WWWWWWW*", DrawTextLargeLit), 240);
}

TEST_F(Text, ShadesDownwardsAndCastsAShadow) {
  text.Draw({"HHHH", DrawTextLarge, {0, 0}});
  // The set is sorted, so the colours are listed in rising order, with 0 for the background.
  // Colours 5 and 13 turn up only near the top, and the lowest rows have nothing but the 4 of the
  // shadow.
  EXPECT_THAT(ColoursIn({0, 8, 99, 12}), ElementsAre(0, 4, 5, 12, 13));
  EXPECT_THAT(ColoursIn({0, 17, 99, 29}), ElementsAre(0, 4, 12));
  EXPECT_THAT(ColoursIn({0, 30, 99, 31}), ElementsAre(0, 4));
}

TEST_F(Text, SteppingInksStopAtTheirLimit) {
  // Each call draws over the pixel that the call before left, so the order counts: from 0 four
  // lighter is 4, two lighter would be 6 but stops at 5, one darker is 4, and four darker would be
  // 0 but stops at 2.
  const auto step = [&](Ink ink, Ink limit) {
    text.DrawFont({"!", DrawTextSmallLit}, {0, 0}, {ink, limit});
    return Number(canvas.Pixel({1, 2}));
  };
  EXPECT_EQ(step(Ink::FourLighter, Ink::Plum), 4);
  EXPECT_EQ(step(Ink::TwoLighter, Ink::Plum), 5);
  EXPECT_EQ(step(Ink::OneDarker, Ink::Olive), 4);
  EXPECT_EQ(step(Ink::FourDarker, Ink::Olive), 2);
}

}  // namespace
}  // namespace puzzle
