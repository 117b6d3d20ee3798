// Image blocks.
#include "tests/graphics/canvas_fixture.h"

namespace graphics {
namespace {

using pc::Colour;
using Bytes = std::vector<std::uint8_t>;
using Images = CanvasFixture;

TEST_F(Images, ABlockIsItsSizeThenFourPlanesARowThenTwoSpareBytes) {
  canvas.PutPixel({3, 5}, Colour::Blue);
  canvas.PutPixel({11, 6}, Colour::LightRed);
  // The area is 9 by 2, and the header holds each less one, low byte first. Nine pixels take two
  // bytes a plane, so a row takes 8. Blue is 1 and sets the last plane only; light red is 12 and
  // sets the first two, in their second byte since its pixel is the ninth.
  const Bytes block = {8, 0,    1, 0,                    //
                       0, 0,    0, 0,    0, 0, 0x80, 0,  //
                       0, 0x80, 0, 0x80, 0, 0, 0,    0,  //
                       0, 0};
  const Image image = canvas.GetImage({3, 5, 11, 6});
  EXPECT_THAT(image.bytes(), testing::ElementsAreArray(block));
  EXPECT_EQ(Image::FromBytes(block), image);
  // 4 for the header, 100 rows of 4 planes of 13 bytes, and 2 spare: 5206.
  EXPECT_EQ(Image::BlockSize(100, 100), 5206U);
}

TEST_F(Images, AHeaderThatClaimsTooMuchIsRefused) {
  // The smallest block, 1 by 1, takes 4 + 4 + 2 = 10 bytes, so nine zeros are too few. The last
  // case has ten bytes but claims a width of 9, which takes 14.
  for (const Bytes& bytes : {Bytes{}, Bytes{0, 0, 0}, Bytes(9), Bytes(5000, 0xFF),
                             Bytes{8, 0, 0, 0, 0, 0, 0, 0, 0, 0}}) {
    EXPECT_EQ(Image::FromBytes(bytes), std::nullopt) << bytes.size() << " bytes";
  }
  // Zeros in the header mean 1 by 1, and bytes beyond the block do no harm.
  EXPECT_EQ(Image::FromBytes(Bytes(50)), Image(1, 1));
}

TEST_F(Images, ABlockRestoresTheScreenEvenAcrossItsEdge) {
  canvas.SetFill({Colour::Green, Pattern::CloseDot});
  canvas.FillEllipse({635, 475}, 20, 12);
  const auto before = Drawn();
  canvas.SetViewport({{600, 400, 610, 410}, false});
  // Counted from the viewport's corner this is 630,470 to 642,482, three pixels past both the
  // right and the bottom edge of the screen.
  const Rect area = {30, 70, 42, 82};
  const Image saved = canvas.GetImage(area);
  canvas.SetFill({Colour::White});
  canvas.Bar(area);
  ASSERT_NE(Drawn(), before);
  canvas.PutImage(area.TopLeft(), saved);
  EXPECT_EQ(Drawn(), before);
}

}  // namespace
}  // namespace graphics
