// Paints a scene and writes it as a PCX file of four planes, as the trivia game reads them.

#include <fmt/core.h>

#include <algorithm>

#include "tools/common/tool.h"
#include "tools/paint/scene.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kPlanes = 4;
constexpr int kHeaderSize = 128;
constexpr int kDotsPerInch = 72;
constexpr int kRunMark = 0xC0;
constexpr int kLongestRun = 63;
constexpr std::size_t kLargestFile = 65535;

/// Of one plane. The format wants an even number.
int BytesPerLine(const paint::Image& image) { return (image.width + 15) / 16 * 2; }

void AddWords(Bytes& file, std::initializer_list<int> words) {
  for (const int word : words) {
    file.push_back(word & 0xFF);
    file.push_back(word >> 8);
  }
}

Bytes Header(const paint::Image& image) {
  Bytes file = {0x0A, 5, 1, 1};  // The mark, the version, run-length coded, one bit in each plane.
  AddWords(file, {0, 0, image.width - 1, image.height - 1, kDotsPerInch, kDotsPerInch});
  for (const host::Rgb colour : image.palette) {
    file.insert(file.end(), {colour.red, colour.green, colour.blue});
  }
  file.push_back(0);
  file.push_back(kPlanes);
  AddWords(file, {BytesPerLine(image), 1});  // 1: the palette is of colours, not of greys.
  file.resize(kHeaderSize);
  return file;
}

Bytes PlaneLine(const paint::Image& image, int y, int plane) {
  Bytes line(BytesPerLine(image));
  for (int x = 0; x < image.width; ++x) {
    if (image.At(x, y) == paint::kClear) {
      throw std::runtime_error(fmt::format("nothing is painted at ({}, {})", x, y));
    }
    line[x / 8] |= (image.At(x, y) >> plane & 1) << (7 - x % 8);
  }
  return line;
}

void AddRuns(Bytes& file, const Bytes& line) {
  for (std::size_t at = 0; at < line.size();) {
    int run = 1;
    while (run < kLongestRun && at + run < line.size() && line[at + run] == line[at]) ++run;
    if (run > 1 || line[at] >= kRunMark) file.push_back(kRunMark + run);
    file.push_back(line[at]);
    at += run;
  }
}

void MakePicture(const tools::Arguments& arguments) {
  const paint::Image image = paint::Paint(tools::ReadSource(arguments[0]));
  Bytes file = Header(image);
  for (int y = 0; y < image.height; ++y) {
    for (int plane = 0; plane < kPlanes; ++plane) AddRuns(file, PlaneLine(image, y, plane));
  }
  if (file.size() > kLargestFile) {
    throw std::runtime_error(fmt::format("{} takes {} bytes, and the game reads at most {}",
                                         arguments[0], file.size(), kLargestFile));
  }
  tools::WriteFile(arguments[1], file);
}

}  // namespace

int main(int argc, char** argv) { return tools::Main(argc, argv, "SCENE PICTURE", MakePicture); }
