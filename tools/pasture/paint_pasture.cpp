// Paints HOLMFELD's image blocks: its image file, its intro file, or the source of its high signs.
//
// The scene only defines things. For each image it is given a square canvas, `side` for its edge
// and the palette as c0 to c15, and then one of its definitions is called.
#include <fmt/core.h>

#include <string>
#include <vector>

#include "puzzle/images.h"
#include "tools/common/tool.h"
#include "tools/paint/scene.h"

namespace {

class Studio {
 public:
  explicit Studio(const std::string& path) : path_(path), scene_(tools::ReadSource(path)) {
    // Only the colours' numbers go into an image block.
    for (int colour = 0; colour < pc::kColours; ++colour) {
      scene_.insert(scene_.begin() + colour, {fmt::format("colour c{} 0", colour), path_});
    }
  }

  void Paint(int side, const std::string& call) {
    std::vector<tools::Line> lines = scene_;
    lines.insert(lines.begin(), {fmt::format("canvas {0} {0}; let side {0}", side), path_});
    lines.push_back({call, path_});
    const paint::Image picture = paint::Paint(lines);
    graphics::Image image(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        if (picture.At(x, y) == paint::kClear) lines.back().Fail(call + " leaves a pixel clear");
        image.SetPixel(x, y, pc::ColourOf(picture.At(x, y)));
      }
    }
    blocks_.insert(blocks_.end(), image.bytes().begin(), image.bytes().end());
  }

  /// The cells from `first` up to but not including `end`, in the order of the image file.
  void PaintCells(int first, int end) {
    for (const puzzle::PastureSize& size : puzzle::kPastureSizes) {
      for (const int with_walker : {0, 1}) {
        for (int cell = first; cell < end; ++cell) {
          Paint(size.CellPixels, fmt::format("cell {} {}", cell, with_walker));
        }
      }
    }
  }

  const pc::Bytes& blocks() const { return blocks_; }

 private:
  std::string path_;
  std::vector<tools::Line> scene_;
  pc::Bytes blocks_;
};

std::string HighSignSource(const pc::Bytes& blocks) {
  std::string source =
      "#include \"puzzle/images.h\"\n"
      "std::span<const std::uint8_t> puzzle::HighSignBlocks() {\n"
      "  static constexpr std::uint8_t kBlocks[] = {\n";
  for (const std::uint8_t byte : blocks) source += fmt::format("{},\n", byte);
  return source + "  };\n  return kBlocks;\n}\n";
}

void PaintPasture(const tools::Arguments& arguments) {
  const std::string& what = arguments[0];
  Studio studio(arguments[1]);
  if (what == "images") {
    studio.Paint(puzzle::kTilePixels, "tile");
    studio.PaintCells(0, puzzle::kFiledCells);
  } else if (what == "intro") {
    for (int frame = 1; frame <= puzzle::kIntroFrames; ++frame) {
      studio.Paint(puzzle::kIntroFramePixels, fmt::format("frame {}", frame));
    }
  } else if (what == "high-signs") {
    studio.PaintCells(puzzle::kFiledCells, puzzle::kAllCells);
    return tools::WriteFile(arguments[2], HighSignSource(studio.blocks()));
  } else {
    throw std::runtime_error("cannot paint " + what);
  }
  tools::WriteFile(arguments[2], studio.blocks());
}

}  // namespace

int main(int argc, char** argv) {
  return tools::Main(argc, argv, "images|intro|high-signs SCENE OUTPUT", PaintPasture);
}
