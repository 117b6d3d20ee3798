// Paints a scene on the trivia game's screen, and saves that as the game's own PCX file.

#include <fmt/core.h>

#include "tools/common/tool.h"
#include "tools/paint/scene.h"
#include "trivia/picture.h"

namespace {

using Screen = pc::PlanarScreen;

// Copies the painted canvas pixel by pixel, and throws if its size is not the screen's or a pixel
// is still kClear, which means unpainted and has no colour to convert.
void Show(const paint::Image& image, Screen& screen) {
  if (image.width != Screen::kWidth || image.height != Screen::kHeight) {
    throw std::runtime_error("the canvas must have the size of the screen");
  }
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y) == paint::kClear) {
        throw std::runtime_error(fmt::format("nothing is painted at ({}, {})", x, y));
      }
      screen.SetPixel(x, y, pc::ColourOf(image.At(x, y)));
    }
  }
}

// Goes from the scene through a VGA screen in memory to PCX bytes: the pixels are set first, then
// the palette, and SaveRows comes after both.
void MakePicture(const tools::Arguments& arguments) {
  const paint::Image image = paint::Paint(tools::ReadSource(arguments[0]));
  pc::Video video(pc::Adapter::Vga);
  Show(image, video.pixels);
  trivia::TPcxPicture picture(video);
  picture.SetPalette(image.palette);
  const pc::Bytes file = picture.SaveRows(0, Screen::kHeight - 1);
  // Measured before anything is written, so a picture too large for the game leaves no output file
  // behind.
  if (file.size() > trivia::kLargestPicture) {
    throw std::runtime_error(fmt::format("{} takes {} bytes, and the game reads at most {}",
                                         arguments[0], file.size(), trivia::kLargestPicture));
  }
  tools::WriteFile(arguments[1], file);
}

}  // namespace

int main(int argc, char** argv) { return tools::Main(argc, argv, "SCENE PICTURE", MakePicture); }
