// Reading and writing PCX pictures.
#include "trivia/picture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/support/process.h"
#include "tests/support/test_pc.h"
#include "trivia/board.h"

namespace trivia {
namespace {

using pc::Bytes;
using pc::Colour;

// Makes a PCX file of a 128-byte header and the given data, which is not checked against the
// header, so that broken files can be made too. What is not set here stays 0.
Bytes Pcx(int first_row, int last_row, int planes, int bytes_per_line, const Bytes& data) {
  Bytes file = {0x0A, 5, 1, 1};
  file.resize(128);
  for (const auto& [offset, word] :
       {std::pair{6, first_row}, {10, last_row}, {66, bytes_per_line}}) {
    // Words are stored with the low byte first: 478 becomes 222 and 1.
    file[offset] = word % 256;
    file[offset + 1] = word / 256;
  }
  file[65] = planes;
  for (const std::uint8_t byte : data) file.push_back(byte);
  return file;
}

class Picture : public testing::Test {
 protected:
  Picture() {
    EXPECT_TRUE(video.SetGraphicsMode());
    // One colour all over the screen makes it visible which pixels a picture has left alone.
    for (int y = 0; y < 480; ++y) video.pixels.FillRow(y, 0, 639, Colour::Brown);
  }

  bool Load(const Bytes& file) {
    pc.machine().files.Replace("test.pic", file);
    return LoadPicture(pc.machine(), "test.pic");
  }

  /// What the player sees, as a raw PPM file.
  std::string ScreenAsPpm() {
    // Throws unless the screen is in graphics mode, which the constructor sets.
    const host::Picture seen = std::get<host::Picture>(video.Frame());
    std::string file = fmt::format("P6\n{} {}\n255\n", seen.width, seen.height);
    for (const std::uint8_t pixel : seen.pixels) {
      // The colours are looked up in the palette, so pictures are compared as they are seen and
      // not by their colour numbers.
      const auto [red, green, blue] = seen.palette[pixel];
      for (const std::uint8_t primary : {red, green, blue}) file.push_back(primary);
    }
    return file;
  }

  support::TestPc pc;
  pc::Video& video = pc.machine().video;
};

TEST_F(Picture, PlanesAndRunsLandOnTheirRows) {
  // Four planes of 2 bytes make a row of 8 bytes, or 16 pixels. Each plane gives one bit of a
  // colour: magenta is 5, so pixel 0 has its bit set in the first and third planes. Pixel 16 and
  // the rows above and below must stay brown.
  ASSERT_TRUE(
      Load(Pcx(100, 100, 4, 2, {0x80, 0xC0, 0xFF, 0xC3, 0x00, 0xC1, 0xC0, 0x00, 0x40, 0x01})));
  EXPECT_EQ(video.pixels.Pixel(0, 100), Colour::Magenta);
  EXPECT_EQ(video.pixels.Pixel(1, 100), Colour::LightRed);
  EXPECT_EQ(video.pixels.Pixel(15, 100), Colour::DarkGrey);
  for (const auto& [x, y] : {std::pair{16, 100}, {0, 99}, {0, 101}}) {
    EXPECT_EQ(video.pixels.Pixel(x, y), Colour::Brown);
  }
}

TEST_F(Picture, OnePlaneIsBlackAndWhiteAndTheScreenCutsIt) {
  // The data fills only rows 478 and 479 with their 126 bytes each. The rows from 480 to 599 have
  // none, yet the picture loads, as they are below the screen. The 1008 pixels of a row are cut at
  // 640.
  ASSERT_TRUE(Load(Pcx(478, 599, 1, 126, {0xFF, 0xF0, 0xFF, 0xF0, 0xFF, 0x0F, 0xFF, 0x0F})));
  EXPECT_EQ(video.pixels.Pixel(0, 478), Colour::White);
  EXPECT_EQ(video.pixels.Pixel(0, 479), Colour::Black);
  EXPECT_EQ(video.pixels.Pixel(639, 479), Colour::White);
}

TEST_F(Picture, WhatCannotBeDecodedDrawsNothing) {
  Bytes too_large = Pcx(0, 0, 1, 1, {});
  // The zeros added here serve as data, so the size alone keeps the file from loading. One byte
  // less, at 65535, it loads at the end of this test.
  too_large.resize(65536);
  const host::Picture before = video.pixels.Frame({});
  // Among these are files shorter than the header, data that ends too early, a run without its
  // value, plane counts of 0 and 5, rows of no bytes, and a picture that starts below the screen.
  for (const Bytes& file :
       {Bytes{}, Bytes(127, 0x0A), Bytes(500, 'x'), Pcx(0, 1, 1, 1, {1}), Pcx(0, 0, 1, 2, {0xC2}),
        Pcx(0, 0, 0, 1, {1}), Pcx(0, 0, 5, 1, {0xC5, 1}), Pcx(0, 0, 4, 0, {1}),
        Pcx(0, 479, 4, 65535, {0xFF, 1}), Pcx(480, 480, 1, 1, {1}), too_large}) {
    EXPECT_FALSE(Load(file)) << file.size();
  }
  EXPECT_FALSE(LoadPicture(pc.machine(), "missing.pic"));
  // One comparison after all of them is enough, since whatever any had drawn would still be there.
  EXPECT_TRUE(video.pixels.Frame({}) == before);
  too_large.pop_back();
  EXPECT_TRUE(Load(too_large));
}

TEST_F(Picture, SavedRowsLoadAgainWithTheirPalette) {
  ASSERT_TRUE(LoadPicture(pc.machine(), "neon2.pic"));
  TPcxPicture picture(video);
  ColourMap map = picture.GetPalette();
  map[1] = {128, 0, 255};
  picture.SetPalette(map);

  pc::Video copy(pc::Adapter::Vga);
  ASSERT_EQ(TPcxPicture(copy).Draw(picture.SaveRows(0, 479), true), PictureStatus::Ok);
  EXPECT_TRUE(copy.pixels.Frame({}) == video.pixels.Frame({}));
  // The register has two bits for each primary. 0x29 is 32 + 8 + 1: the weak bit of red and both
  // bits of blue.
  EXPECT_EQ(copy.colours.PaletteRegister(Colour::Blue), 0x29);

  // Even a load that fails puts the palette back, so blue has its usual register again. This has
  // to come after the comparison with the copy.
  EXPECT_FALSE(LoadPicture(pc.machine(), "missing.pic"));
  EXPECT_EQ(video.colours.PaletteRegister(Colour::Blue), 1);
}

TEST_F(Picture, NetpbmReadsTheShippedOnesAsTheyAreShown) {
  for (const char* name : {"neon2.pic", "laur1.pic", "laur4.pic", "laur5.pic", "laur6.pic"}) {
    ASSERT_TRUE(LoadPicture(pc.machine(), name));
    const std::string path = pc.machine().files.Find(name).value();
    // Compared byte by byte, with the header. EXPECT_EQ would print both files on a failure, each
    // over 900,000 bytes long.
    EXPECT_TRUE(support::Output(fmt::format("pcxtoppm '{}'", path)) == ScreenAsPpm()) << name;
  }
}

TEST_F(Picture, OneThatNetpbmWroteIsShown) {
  // The palette is a picture too, which holds the sixteen colours in their order.
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; x += 5) {
      // At x = 0 the first 16 rows have the colours 0 to 15, which is the strip that pamcut takes
      // as the palette. The upper rows change colour every 5 pixels, while the lower ones are of
      // one colour.
      video.pixels.FillRow(y, x, x + 4, pc::ColourOf(y < 100 ? (x / 5 + y) % 16 : y % 16));
    }
  }
  const std::string wanted = ScreenAsPpm();
  pc.folder.Write("wanted.ppm", wanted);
  support::Output(
      fmt::format("cd '{}' && pamcut -width 1 -height 16 wanted.ppm > palette.ppm && "
                  "ppmtopcx -quiet -planes 4 -palette palette.ppm wanted.ppm > other.pic",
                  pc.folder.path().string()));

  // Another picture covers the screen first, so that the match below can come only from other.pic.
  ASSERT_TRUE(LoadPicture(pc.machine(), "neon2.pic"));
  ASSERT_TRUE(LoadPicture(pc.machine(), "other.pic"));
  EXPECT_TRUE(ScreenAsPpm() == wanted);
}

TEST_F(Picture, TheBoardsSquaresHaveTheColoursOfTheirSlots) {
  ASSERT_TRUE(LoadPicture(pc.machine(), "laur1.pic"));
  for (const TBoardSquare& square : Board) {
    // The kinds from AnySlot on have no single slot whose colour could be expected.
    if (square.kind >= SquareKind::AnySlot) continue;
    std::array<int, kSlots> pixels{};
    for (int y = square.spots[0].y - 10; y <= square.spots[3].y + 10; ++y) {
      for (int x = square.spots[0].x - 10; x <= square.spots[3].x + 10; ++x) {
        // Each comparison adds 0 or 1. The slot's colour needs only to be the most frequent of the
        // slot colours around the square, not the only one.
        for (int slot = 0; slot < kSlots; ++slot)
          pixels[slot] += video.pixels.Pixel(x, y) == ColourSlot[slot];
      }
    }
    EXPECT_EQ(std::ranges::max_element(pixels) - pixels.begin(), static_cast<int>(square.kind));
  }
}

}  // namespace
}  // namespace trivia
