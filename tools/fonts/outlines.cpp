// Reading stroked glyphs from the two kinds of source.
#include "tools/fonts/outlines.h"

#include <algorithm>
#include <sstream>

namespace tools {
namespace {

// A line of a .jhf file is a glyph's number and length in eight columns, and then pairs of letters:
// first its left and right, then its points. A letter counts from "R", and y counts downwards.
constexpr std::size_t kHersheyHeader = 8;
constexpr char kHersheyZero = 'R';
// The baseline lies 9 below the zero letter, so "[", which is "R" + 9, gives y = 0, and "F", which
// is "R" - 12, gives y = 21.
constexpr int kHersheyBaseline = 9;
constexpr std::string_view kHersheyPenUp = " R";

Outline HersheyGlyph(const Line& line) {
  // Both side letters must be there, as they are read without a further check. The number and the
  // length in the header are not used.
  if (line.text.size() < kHersheyHeader + 2) line.Fail("not a glyph");
  const std::string pairs = line.text.substr(kHersheyHeader);
  const auto number = [&](std::size_t at) -> double { return pairs[at] - kHersheyZero; };
  Outline outline = {.left = number(0), .right = number(1)};
  bool pen_down = false;
  for (std::size_t at = 2; at + 1 < pairs.size(); at += 2) {
    if (pairs.substr(at, 2) == kHersheyPenUp) {
      pen_down = false;
      continue;
    }
    // A stroke is opened by its first point and not by lifting the pen, so pen-ups in a row or at
    // the end leave no empty strokes.
    if (!pen_down) outline.strokes.emplace_back();
    pen_down = true;
    outline.strokes.back().push_back({number(at), kHersheyBaseline - number(at + 1)});
  }
  return outline;
}

// After the name, "x,y" adds a point, "|" lifts the pen, "+name" copies the strokes of an earlier
// glyph, and a lone number only widens the glyph. So "i 0,0 0,5 | 3" is one stroke in a glyph that
// ends at 3.
Outline DrawnGlyph(const Line& line, const std::map<std::string, Outline>& earlier) {
  const std::vector<std::string> words = line.Words();
  Outline outline;
  bool pen_down = false;
  for (const std::string& word : std::span(words).subspan(1)) {
    if (word == "|") {
      pen_down = false;
    } else if (word.starts_with('+')) {
      const auto part = earlier.find(word.substr(1));
      if (part == earlier.end()) line.Fail(word + " is not drawn above");
      for (const auto& stroke : part->second.strokes) outline.strokes.push_back(stroke);
      outline.right = std::max(outline.right, part->second.right);
      // Without this the next point would be joined to the last stroke of the copied part.
      pen_down = false;
    } else {
      const std::size_t comma = word.find(',');
      const double x = Decimal(line, word.substr(0, comma));
      outline.right = std::max(outline.right, x);
      if (comma == std::string::npos) continue;
      if (!pen_down) outline.strokes.emplace_back();
      pen_down = true;
      outline.strokes.back().push_back({x, Decimal(line, word.substr(comma + 1))});
    }
  }
  return outline;
}

}  // namespace

double Decimal(const Line& line, const std::string& word) {
  std::istringstream stream(word);
  double value = 0;
  // Reading must also reach the end of the word: "1.5x" yields 1.5 but leaves the "x", and so
  // fails.
  if (!(stream >> value) || !stream.eof()) line.Fail("'" + word + "' is not a number");
  return value;
}

Outlines ReadHersheyFont(const std::filesystem::path& path) {
  Outlines outlines;
  int code = ' ';
  for (const Line& line : ReadSource(path)) {
    // The place in the file gives the code: the first line is the space, the second "!", and lines
    // beyond "~" are ignored.
    if (code <= '~') outlines[code++] = HersheyGlyph(line);
  }
  return outlines;
}

Outlines ReadDrawnFont(const std::filesystem::path& path) {
  Outlines outlines;
  std::map<std::string, Outline> named;
  for (const Line& line : ReadSource(path)) {
    const std::string name = line.Words().at(0);
    // The glyph is drawn before its own name is known, so it can use only glyphs above it.
    const Outline outline = DrawnGlyph(line, named);
    if (!named.emplace(name, outline).second) line.Fail(name + " is drawn twice");
    // Names of other forms get no character code and serve just as parts for later glyphs.
    if (name.size() == 1) outlines[name[0]] = outline;
    if (name.starts_with("0x")) outlines[line.Integer(name)] = outline;
  }
  return outlines;
}

}  // namespace tools
