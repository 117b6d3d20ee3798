// Makes the C++ source of HOLMFELD's five glyph fonts.
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <string>

#include "puzzle/glyph_font.h"
#include "tools/common/tool.h"
#include "tools/glyph_fonts/pen.h"

namespace glyph_fonts {
namespace {

using puzzle::Glyph;
using Font = std::map<char, Pixels>;

// The two widths are limits in columns for Draw, one for digits and one for the other characters,
// so that digits can be held narrower.
struct StrokedFont {
  std::string_view name;
  Pen pen;
  int widest = 0;
  int widest_digit = 0;
  std::string_view left_out;  ///< Characters of the source that this font does not have.
};

constexpr StrokedFont kTextFonts[] = {
    {"Font14", {1, 1, 3, 13, 0.5}, 11, 5, "#'"},
    {"Font20", {2, 2, 4, 19, 0.7}, 15, 10, "@"},
    {"Font30", {4, 3, 6, 29, 1}, 21, 14, "@\xB3"},
};
// The limit for digits stays 0 here, so the title's strokes must not include a digit.
constexpr StrokedFont kTitleFont{"Title", {6, 5, 6, 39, 1}, 28};

// The first of a band's rows is row 2 of the glyph, which makes its ten rows 2 to 11.
constexpr int kFirstBandRow = 2;
constexpr std::size_t kBandRows = 10;

// A character that is awkward to type is given by its number. One above 0x7F may turn negative in
// the cast, which Definition undoes.
char CharacterOf(const tools::Line& line, const std::string& word) {
  return word.size() == 1 ? word[0] : static_cast<char>(line.Integer(word));
}

Knot ReadKnot(const tools::Line& line, std::string word) {
  const bool rounded = word.ends_with('~');
  if (rounded) word.pop_back();
  const std::size_t comma = word.find(',');
  if (comma == std::string::npos) line.Fail(fmt::format("'{}' is not a point", word));
  // The factor 1.0 makes doubles of the integers, since braces do not allow that narrowing by
  // themselves. "3,7~" becomes a rounded knot at 3, 7.
  return {1.0 * line.Integer(word.substr(0, comma)), 1.0 * line.Integer(word.substr(comma + 1)),
          rounded};
}

Font DrawFont(const std::string& path, const StrokedFont& style) {
  Font font;
  for (const tools::Line& line : tools::ReadSource(path)) {
    const std::vector<std::string> words = line.Words();
    const char character = CharacterOf(line, words[0]);
    if (style.left_out.find(character) != std::string_view::npos) continue;
    std::vector<Stroke> strokes(1);
    for (const std::string& word : std::span(words).subspan(1)) {
      if (word == ";") {
        strokes.emplace_back();
      } else {
        strokes.back().push_back(ReadKnot(line, word));
      }
    }
    // Draw looks for the first and the rightmost knot of each stroke, so none may be empty. This
    // catches a character without points as well as a ";" that is doubled or stands last.
    if (std::ranges::any_of(strokes, &Stroke::empty)) line.Fail("a stroke has no points");
    const bool digit = character >= '0' && character <= '9';
    font[character] = Draw(strokes, style.pen, digit ? style.widest_digit : style.widest);
  }
  return font;
}

// A band is a heading that names the characters and then ten lines, each with one row of pixels
// for every name. Index 12 gives 12 % 11 = 1, so its heading is at index 11 and its pixels go to
// row 2.
Font ReadPixelFont(const std::string& path) {
  Font font;
  const std::vector<tools::Line> lines = tools::ReadSource(path);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::size_t line_of_band = index % (kBandRows + 1);
    if (line_of_band == 0) continue;
    const tools::Line& heading = lines[index - line_of_band];
    const std::vector<std::string> names = heading.Words();
    const std::vector<std::string> rows = lines[index].Words();
    if (rows.size() != names.size()) lines[index].Fail("not one row for each character");
    for (std::size_t i = 0; i < names.size(); ++i) {
      // The entry is made even if no pixel follows, so a blank character is not dropped silently
      // but fails in Literals.
      Pixels& pixels = font[CharacterOf(heading, names[i])];
      for (std::size_t column = 0; column < rows[i].size(); ++column) {
        if (rows[i][column] == '#') pixels.emplace(kFirstBandRow + line_of_band - 1, column);
      }
    }
  }
  return font;
}

/// The glyph's strings as C++ literals.
std::string Literals(const Pixels& pixels) {
  if (pixels.empty()) throw std::runtime_error("a glyph has no pixels");
  // The set is ordered by row and then by column. Its ends therefore give the top and the bottom,
  // but the outer columns need a search.
  const auto [leftmost, rightmost] = std::ranges::minmax(pixels, {}, &Pixels::value_type::second);
  const int top = pixels.begin()->first;
  const int bottom = pixels.rbegin()->first;
  std::string text = "\"";
  for (const int edge : {leftmost.second, top, rightmost.second, bottom}) {
    // An octal escape ends after three digits at most. Writing all three keeps the "0" or "1" of
    // the first pixel from being read as part of the last edge.
    text += fmt::format("\\{:03o}", Glyph::kZero + edge);
  }
  for (int row = top, count = 0; row <= bottom; ++row) {
    for (int column = leftmost.second; column <= rightmost.second; ++column, ++count) {
      // The pixels run on through the rows and are cut into strings of equal length, of which the
      // last may be shorter. The test for 0 prevents an empty first string.
      if (count > 0 && count % Glyph::kPixelsPerString == 0) text += "\", \"";
      text += pixels.contains({row, column}) ? '1' : '0';
    }
  }
  return text + '"';
}

std::string Definition(std::string_view name, const Font& font) {
  std::string text = fmt::format(
      "std::span<const Glyph> {}Glyphs() {{\n  static constexpr Glyph kGlyphs[] = {{\n", name);
  for (const auto& [character, pixels] : font) {
    // The mask undoes the sign of a character above 0x7F: 0xB3 may be held as -77, and is written
    // as \263.
    text += fmt::format("    {{'\\{:03o}', {{{}}}}},\n", character & 0xFF, Literals(pixels));
  }
  return text + "  };\n  return kGlyphs;\n}\n";
}

void MakeFonts(const tools::Arguments& arguments) {
  std::string source = "#include \"puzzle/glyph_font.h\"\nnamespace puzzle {\n";
  source += Definition("Font10", ReadPixelFont(arguments[0]));
  for (const StrokedFont& style : kTextFonts) {
    source += Definition(style.name, DrawFont(arguments[1], style));
  }
  source += Definition(kTitleFont.name, DrawFont(arguments[2], kTitleFont));
  tools::WriteFile(arguments[3], source + "}\n");
}

}  // namespace
}  // namespace glyph_fonts

int main(int argc, char** argv) {
  return tools::Main(argc, argv, "SMALL_PIXELS LETTER_STROKES TITLE_STROKES OUTPUT",
                     glyph_fonts::MakeFonts);
}
