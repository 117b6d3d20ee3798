// Modes, shapes and viewports.
#include <climits>

#include "tests/graphics/canvas_fixture.h"

namespace graphics {
namespace {

using pc::Colour;
using testing::ElementsAre;
using Shapes = CanvasFixture;

TEST(Mode, NeedsAVga) {
  pc::Video video(pc::Adapter::Ega);
  EXPECT_EQ(Canvas(video).Open(), Result::NoAdapter);
  EXPECT_FALSE(video.InGraphicsMode());
}

TEST_F(Shapes, TheDefaultPaletteComesBack) {
  const host::Palette standard = video.colours.Shown();
  canvas.SetPalette(Colour::Brown, 1);
  // Palette number 1 is the standard blue, so brown's entry now shows what blue's did.
  EXPECT_EQ(video.colours.Shown()[Number(Colour::Brown)], standard[Number(Colour::Blue)]);
  canvas.SetDefaultPalette();
  EXPECT_EQ(video.colours.Shown(), standard);
}

TEST_F(Shapes, APolygonIsFilledAndOutlined) {
  canvas.SetFill({Colour::Red});
  // The last point joins the first by itself: the left side, from 10,15 up to 10,10, is not in the
  // list. The notch at 14,13 is the white pixel in the middle of the fourth row.
  canvas.FillPolygon(std::vector<Point>{{10, 10}, {14, 13}, {18, 10}, {18, 15}, {10, 15}});
  EXPECT_THAT(Drawn(), ElementsAre("#.......#",  //
                                   "##.....##",  //
                                   "#o##.##o#",  //
                                   "#ooo#ooo#",  //
                                   "#ooooooo#",  //
                                   "#########"));
}

TEST_F(Shapes, AThickOutlineReachesOnePixelEachWayAndHasCorners) {
  canvas.SetThickness(Thickness::Thick);
  // Left and right are swapped here, and so are top and bottom. Edges three pixels wide along 10
  // and 16 cover columns 9 to 11 and 15 to 17, and those along 10 and 14 leave only row 12 open,
  // at columns 12 to 14.
  canvas.Rectangle({16, 14, 10, 10});
  EXPECT_EQ(Ink(), (Rect{9, 9, 17, 15}));
  EXPECT_THAT(Drawn(), ElementsAre("#########", "#########", "#########", "###...###", "#########",
                                   "#########", "#########"));
}

TEST_F(Shapes, ASmallDiscIsRound) {
  canvas.SetFill({Colour::Red});
  canvas.FillEllipse({20, 20}, 3, 3);
  EXPECT_THAT(Drawn(), ElementsAre("..###..",  //
                                   ".#ooo#.",  //
                                   "#ooooo#",  //
                                   "#ooooo#",  //
                                   "#ooooo#",  //
                                   ".#ooo#.",  //
                                   "..###.."));
}

TEST_F(Shapes, CloseDotsHideWhatWasThere) {
  canvas.Bar({0, 0, 7, 3});
  canvas.SetFill({Colour::Red, Pattern::CloseDot});
  // This bar ends one column short, so column 7 keeps the white of the first. The gaps between the
  // dots turn black, as a pattern paints its background too.
  canvas.Bar({0, 0, 6, 3});
  EXPECT_THAT(Drawn(), ElementsAre("o...o..#",  //
                                   ".......#",  //
                                   "..o...o#",  //
                                   ".......#"));
}

TEST_F(Shapes, SlicesRunAnticlockwiseAndFiveMakeADisc) {
  canvas.PieSlice({100, 100}, 0, 72, 25);
  // Rows count downwards, so a slice from 0 to 72 degrees that lies above its centre runs
  // anticlockwise. It reaches 25 to the right and 25 * sin 72, about 24, upwards: from 100 to 76.
  EXPECT_EQ(Ink(), (Rect{100, 76, 125, 100}));
  for (int angle = 72; angle < 360; angle += 72) canvas.PieSlice({100, 100}, angle, angle + 72, 25);
  const auto pie = Drawn();
  canvas.ClearViewport();
  canvas.FillEllipse({100, 100}, 25, 25);
  // Outline and fill are both white, so the edges between slices do not show, but a gap or a bump
  // at a seam or along the rim would.
  EXPECT_EQ(pie, Drawn());
}

TEST_F(Shapes, AViewportShiftsAndClipsOnlyIfAsked) {
  const Rect area = {100, 50, 119, 59};
  canvas.MoveTo({3, 3});
  canvas.SetViewport({area, true});
  // Setting a viewport also takes the position, which was 3,3, back to the origin.
  EXPECT_EQ(canvas.position(), Point{});
  canvas.Bar({-5, -5, 30, 30});
  EXPECT_EQ(Ink(), area);

  canvas.SetViewport({area, false});
  canvas.Bar({-5, -5, 30, 30});
  // Without clipping the coordinates still count from the viewport's corner: 100 - 5 is 95 and 50
  // + 30 is 80.
  EXPECT_EQ(Ink(), (Rect{95, 45, 130, 80}));
  canvas.ClearViewport();
  EXPECT_EQ(Ink(area), std::nullopt);
  // ClearViewport blackens the area alone. This pixel is 99,50 on the screen, just left of it, and
  // keeps the white of the bar.
  EXPECT_EQ(canvas.Pixel({-1, 0}), Colour::White);
}

TEST_F(Shapes, ALineFromFarAwayKeepsItsCourse) {
  canvas.Line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
  // The line is y = x, so it leaves the screen at the bottom row, 479. Its extent along each axis
  // is 2^32 - 1, more than an int holds.
  EXPECT_EQ(Ink(), (Rect{0, 0, 479, 479}));
  EXPECT_EQ(canvas.Pixel({200, 200}), Colour::White);
}

// The sanitizers and the time limit do most of the judging here.
TEST_F(Shapes, ExtremeCoordinatesStayWithinTheViewport) {
  const Rect small = {10, 10, 19, 19};
  const Image image = canvas.GetImage(small);
  canvas.SetThickness(Thickness::Thick);
  canvas.SetTextStyle(Font::Gothic, INT_MAX);
  // The second number of a ratio is the divisor, so this asks for a division by zero and for a
  // negative scale.
  canvas.SetUserScale({INT_MAX, 0}, {INT_MAX, INT_MIN});
  // The first two viewports lie off the screen and must let nothing through. Only the last may
  // show ink, which the check after the loops relies on.
  for (const Viewport viewport : {Viewport{{INT_MAX, INT_MAX, INT_MAX, INT_MAX}},
                                  Viewport{{INT_MIN, INT_MIN, -1, -1}}, Viewport{small}}) {
    canvas.SetViewport(viewport);
    for (const int a : {INT_MIN, 0, INT_MAX}) {
      for (const int b : {INT_MIN, 5, INT_MAX}) {
        canvas.PutImage({a, b}, image);
        canvas.PutPixel({a, b}, canvas.Pixel({b, a}));
        // From 0 to 5 is six pixels. The other areas are reversed, off the screen or far too
        // large, and must not give a wider image.
        EXPECT_LE(canvas.GetImage({a, a, b, b}).width(), 6);
        canvas.Rectangle({a, b, b, a});
        canvas.Bar({a, a, b, b});
        canvas.FillPolygon(std::vector<Point>{{a, b}, {b, a}, {INT_MAX, INT_MIN}});
        // Here b is a radius, and in the slice below an angle as well, so both also get negative
        // values.
        canvas.Circle({a, a}, b);
        canvas.FillEllipse({b, a}, a, b);
        canvas.PieSlice({a, a}, a, b, b);
        canvas.MoveTo({a, b});
        canvas.Write("Far");
      }
    }
  }
  EXPECT_EQ(Ink(), small);
}

}  // namespace
}  // namespace graphics
