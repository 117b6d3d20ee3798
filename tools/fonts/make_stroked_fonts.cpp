// Turns the fonts that data/fonts/stroked.txt lists into the source of `graphics::LinkedFont`.
// platform/graphics/typeface.h describes the data.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "tools/fonts/outlines.h"

namespace tools {
namespace {

// Coordinates are stored as whole tenths of a pixel, so 1.26 pixels become 13.
constexpr int kUnitsPerPixel = 10;

long Units(double pixels) { return std::lround(pixels * kUnitsPerPixel); }

// A glyph becomes numbers parted by spaces: the gap before the ink, the ink's width, the gap after
// it, the number of strokes, and then the length and the points of each stroke. The spacing is in
// pixels already, so unlike the outline it is not scaled.
std::string GlyphData(const Outline& outline, double scale, double spacing) {
  const auto units = [&](double length) { return Units(length * scale); };
  // The widths come from the rounded columns, not from the exact ones. So the leftmost point lands
  // on exactly 0, and the three widths add up to the distance between the rounded sides plus the
  // spacing.
  std::vector<long> columns;
  for (const auto& stroke : outline.strokes) {
    for (const Vertex& vertex : stroke) columns.push_back(units(vertex.x));
  }
  // A glyph without strokes, such as a space, has no columns, but minmax needs at least one. Its
  // whole width then falls into the third number.
  if (columns.empty()) columns.push_back(units(outline.left));
  const auto [left, right] = std::ranges::minmax(columns);
  std::string data =
      fmt::format("{} {} {} {}", left - units(outline.left), right - left,
                  units(outline.right) - right + Units(spacing), outline.strokes.size());
  for (std::vector<Vertex> stroke : outline.strokes) {
    // A lone point is doubled into a line of no length; the loop copies the stroke so that it can
    // do this.
    if (stroke.size() == 1) stroke.push_back(stroke.front());
    data += fmt::format(" {}", stroke.size());
    for (const auto [x, y] : stroke) data += fmt::format(" {} {}", units(x) - left, units(y));
  }
  return data;
}

double Descent(const Outlines& outlines) {
  double descent = 0;
  for (const auto& [code, outline] : outlines) {
    for (const auto& stroke : outline.strokes) {
      for (const Vertex& vertex : stroke) descent = std::max(descent, -vertex.y);
    }
  }
  return descent;
}

std::string FontCase(const Line& line, const std::filesystem::path& hershey_folder) {
  const std::vector<std::string> words = line.Words();
  if (words.size() != 5) line.Fail("expected a font, its source, scale, ascent and spacing");
  const std::string& source = words[1];
  const double scale = Decimal(line, words[2]);
  const double ascent = Decimal(line, words[3]);
  const double spacing = Decimal(line, words[4]);
  const Outlines outlines =
      source.ends_with(".jhf")
          ? ReadHersheyFont(hershey_folder / source)
          : ReadDrawnFont(std::filesystem::path(line.file).replace_filename(source));

  std::string text = fmt::format("case Font::{}: return \"{} {} {}\"", words[0], Units(ascent),
                                 Units(Descent(outlines) * scale), outlines.size());
  for (const auto& [code, outline] : outlines) {
    // Each glyph is a literal of its own, which the compiler joins to the one before. The leading
    // space keeps their numbers apart.
    text += fmt::format("\n\" {} {}\"", code, GlyphData(outline, scale, spacing));
  }
  return text + ";\n";
}

void MakeStrokedFonts(const Arguments& arguments) {
  std::string cases;
  for (const Line& line : ReadSource(arguments[0])) cases += FontCase(line, arguments[1]);
  WriteFile(arguments[2],
            "#include \"platform/graphics/canvas.h\"\n"
            "std::string_view graphics::LinkedFont(Font font) {\nswitch (font) {\n" +
                cases + "default: return {};\n}\n}\n");
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) {
  return tools::Main(argc, argv, "font-list hershey-folder output", tools::MakeStrokedFonts);
}
