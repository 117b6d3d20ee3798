// Turns the pictures of data/fonts/bitmap.txt into the source of `graphics::kBitmapGlyphs`.
#include <fmt/core.h>

#include <array>

#include "tools/common/tool.h"

namespace tools {
namespace {

constexpr std::size_t kSide = 8;
constexpr std::size_t kCodes = 256;

// The leftmost pixel ends up in the highest bit: "#......#" gives 128 + 1 = 129.
int RowBits(const Line& line, const std::string& picture) {
  if (picture.size() != kSide || picture.find_first_not_of(".#") != std::string::npos) {
    line.Fail("a glyph's row is eight of '.' and '#'");
  }
  int bits = 0;
  for (const char pixel : picture) bits = bits << 1 | (pixel == '#' ? 1 : 0);
  return bits;
}

void MakeBitmapFont(const Arguments& arguments) {
  const std::vector<Line> lines = ReadSource(arguments[0]);
  // A code that the source doesn't draw keeps an empty string and comes out as "{}", which makes
  // its rows zero.
  std::array<std::string, kCodes> rows_of;
  // A band is nine lines long: a heading with the first character code, then eight rows of
  // pictures side by side.
  for (std::size_t band = 0; band < lines.size(); band += kSide + 1) {
    const Line& heading = lines[band];
    if (band + kSide >= lines.size()) heading.Fail("a band has eight rows");
    for (const Line& line : std::span(lines).subspan(band + 1, kSide)) {
      // The code starts again from the heading on each row, so the third picture under heading 65
      // belongs to 67 every time.
      std::size_t code = heading.Integer(heading.text);
      for (const std::string& picture : line.Words()) {
        if (code >= kCodes) line.Fail("no such character code");
        // Rows are appended from top to bottom, which is the order of the bytes in a glyph.
        rows_of[code++] += fmt::format("{},", RowBits(line, picture));
      }
    }
  }
  // The array's type is taken from its declaration in the header, so the generated source can't
  // disagree with it about the type.
  std::string source =
      "#include \"platform/graphics/typeface.h\"\n"
      "decltype(graphics::kBitmapGlyphs) graphics::kBitmapGlyphs = {{\n";
  for (const std::string& rows : rows_of) source += "{" + rows + "},\n";
  WriteFile(arguments[1], source + "}};\n");
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) {
  return tools::Main(argc, argv, "source output", tools::MakeBitmapFont);
}
