// Text, and the measures of the fonts that screens depend on.
#include "tests/graphics/canvas_fixture.h"

namespace graphics {
namespace {

using testing::ElementsAre;
using Texts = CanvasFixture;

// No ink at all is a failure too. That check has to come first, since the others look into the
// optional.
MATCHER_P(LiesIn, area, "") {
  return arg && area.Contains(arg->TopLeft()) && area.Contains({arg->right, arg->bottom});
}

TEST_F(Texts, DamagedFontDataIsRefused) {
  const std::string_view whole = LinkedFont(Font::Small);
  for (const std::string_view data :
       {std::string_view(), whole.substr(0, whole.size() / 2),
        std::string_view("90 20 1 256 0 0 0 0"), std::string_view("90 20 1 65 0 0 0 -1")}) {
    EXPECT_EQ(canvas.RegisterFont(Font::Small, data), Result::InvalidFont) << data;
  }
}

TEST_F(Texts, TheBitmapFontIsMagnifiedByItsSize) {
  canvas.SetTextStyle(Font::Bitmap, 2);
  canvas.Text({10, 10}, " L");
  EXPECT_EQ(canvas.TextWidth(" L"), 32);
  // A cell is 8 * 2 = 16 pixels wide. The L starts one dot into the second cell, at 10 + 16 + 2 =
  // 28, and its 5 by 7 dots become 10 by 14 pixels.
  EXPECT_EQ(Ink(), (Rect{28, 10, 37, 23}));
}

TEST_F(Texts, SmallLettersStayOpenAndEvenAtAnAwkwardScale) {
  canvas.SetTextStyle(Font::Small, 5);
  // Thickness must not reach the letters: their strokes stay one pixel wide in the picture below.
  canvas.SetThickness(Thickness::Thick);
  canvas.Text({10, 10}, "moe");
  EXPECT_THAT(Drawn(), ElementsAre("######....####....####.",  //
                                   "#..#..#..#....#..#....#",  //
                                   "#..#..#..#....#..#....#",  //
                                   "#..#..#..#....#..######",  //
                                   "#..#..#..#....#..#.....",  //
                                   "#..#..#...####....####."));
}

TEST_F(Texts, AUserScaleHoldsUntilASizeIsChosen) {
  canvas.SetTextStyle(Font::Small, 4);
  canvas.SetUserScale({3, 2}, {2, 1});
  // The scale applies to the measures at size 4, which are 12 and 11: 12 * 3 / 2 = 18 and 11 * 2 /
  // 1 = 22.
  EXPECT_EQ(canvas.TextWidth("on"), 18);
  EXPECT_EQ(canvas.TextHeight(), 22);
  // Choosing a size drops the user scale, even if it is the size already in use.
  canvas.SetTextStyle(Font::Small, 4);
  EXPECT_EQ(canvas.TextWidth("on"), 12);
  EXPECT_EQ(canvas.TextHeight(), 11);
}

TEST_F(Texts, JustificationPlacesTheText) {
  const struct {
    Horizontal horizontal;
    Vertical vertical;
    Rect ink;
  } cases[] = {
      {Horizontal::Left, Vertical::Top, {100, 103, 110, 109}},
      {Horizontal::Centre, Vertical::Centre, {94, 99, 104, 105}},
      {Horizontal::Right, Vertical::Bottom, {88, 92, 98, 98}},
  };
  canvas.SetTextStyle(Font::Small, 4);
  for (const auto& [horizontal, vertical, ink] : cases) {
    canvas.ClearViewport();
    canvas.SetJustification(horizontal, vertical);
    // The anchor stays the same while the ink moves: left by 6 and then by 12 as the text is
    // centred and right-justified, and up from 103 to 92, the full height of 11, when it stands on
    // the anchor.
    canvas.Text({100, 100}, "HE");
    EXPECT_EQ(Ink(), ink);
  }
}

TEST_F(Texts, WritingLetterByLetterGivesTheWholeText) {
  const std::string_view text = "Wim Kok";
  canvas.SetTextStyle(Font::Small, 6);
  canvas.Text({0, 0}, text);
  const auto whole = Drawn();
  // Besides removing the first text, this must leave the position at the origin, where the first
  // Write begins.
  canvas.ClearViewport();
  // Each Write starts where the one before ended. If the scaled widths of the letters did not add
  // up to the width of the whole, the later letters would drift.
  for (const char letter : text) canvas.Write({&letter, 1});
  EXPECT_EQ(Drawn(), whole);
  EXPECT_EQ(canvas.position(), (Point{canvas.TextWidth(text), 0}));
}

// A line editor erases a character with a bar of its width and height.
TEST_F(Texts, EverySmallCharacterHasInkAndKeepsToItsCell) {
  const Rect around = {0, 0, 39, 49};
  // The viewport keeps the clearing and the search for ink to a small area, which matters with
  // over a hundred characters in four sizes.
  canvas.SetViewport({around});
  // The space is left out because it has no ink. The counter is an int since a signed char could
  // not pass 0x7F.
  for (int code = '!'; code <= 0xA5; ++code) {
    if (code == 0x7F || code == 0x9E || code == 0x9F) continue;
    const std::string text(1, static_cast<char>(code));
    for (const int size : {7, 6, 5, 4}) {
      canvas.ClearViewport();
      canvas.SetTextStyle(Font::Small, size);
      canvas.Text({10, 10}, text);
      // Text of width w fills columns 10 to 10 + w - 1, so the - 2 demands a blank last column
      // that keeps neighbours apart. Downwards one row beyond the height is allowed: at size 4,
      // with a height of 11, ink may reach row 21.
      const Rect cell = {10, 10, 10 + canvas.TextWidth(text) - 2, 10 + canvas.TextHeight()};
      EXPECT_THAT(Ink(around), LiesIn(cell)) << "code " << code << " at size " << size;
    }
    // The loop above ends with size 4, so that is the size measured here. Changing the order of
    // the sizes would change what this limit means.
    EXPECT_LE(canvas.TextWidth(text), 6) << "code " << code;
  }
}

TEST_F(Texts, CaptionsAndHeadingsFitTheirPlaces) {
  // Each `place` is the rectangle, edges included, that the ink has to stay in. `at` is the
  // anchor, so "Yellow" spreads evenly around column 20 and has 2 to 38 to fit in.
  const struct {
    Font font;
    Ratio scale;
    Vertical vertical;
    Point at;
    std::string_view text;
    Rect place;
  } cases[] = {
      {Font::Small, {1, 1}, Vertical::Top, {20, 3}, "Yellow", {2, 2, 38, 16}},
      {Font::Small, {4, 3}, Vertical::Top, {30, 4}, "Players", {2, 2, 57, 23}},
      {Font::Small, {4, 3}, Vertical::Top, {30, 4}, "<- Prev", {2, 2, 57, 23}},
      {Font::Small, {5, 3}, Vertical::Top, {180, 0}, "Player 1", {0, 2, 360, 19}},
      {Font::Simplex, {1, 1}, Vertical::Top, {319, 4}, "1994 - 37th ", {190, 5, 450, 42}},
      {Font::Simplex, {4, 5}, Vertical::Top, {320, 169}, "Best Female Video", {200, 183, 439, 200}},
      {Font::Simplex,
       {4, 5},
       Vertical::Top,
       {320, 345},
       "Best Contemporary Pop Vocal (female)",
       {60, 337, 579, 382}},
      {Font::SansSerif, {1, 1}, Vertical::Centre, {320, 70}, "Laurelix", {130, 62, 510, 92}},
      {Font::Gothic, {3, 4}, Vertical::Centre, {32, 15}, "4", {21, 9, 39, 31}},
  };
  for (const auto& [font, scale, vertical, at, text, place] : cases) {
    canvas.ClearViewport();
    canvas.SetTextStyle(font, 4);
    // This has to follow SetTextStyle, which would reset the scale. At size 4 a scale of 1/1
    // changes nothing.
    canvas.SetUserScale(scale, scale);
    canvas.SetJustification(Horizontal::Centre, vertical);
    canvas.Text(at, text);
    EXPECT_THAT(Ink(), LiesIn(place)) << text;
  }
}

}  // namespace
}  // namespace graphics
