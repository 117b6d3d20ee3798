// Reading stroked glyphs from the two kinds of source.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/common/tool.h"

namespace tools {

/// In pixels; y counts up from the baseline.
struct Vertex {
  double x = 0;
  double y = 0;
};

struct Outline {
  double left = 0;   ///< The x at which the glyph's place in a line begins,
  double right = 0;  ///< and ends.
  std::vector<std::vector<Vertex>> strokes;
};

/// By character code.
using Outlines = std::map<int, Outline>;

/// A decimal number of a source line; else that fails.
double Decimal(const Line& line, const std::string& word);

/// A .jhf file of the printable ASCII characters.
Outlines ReadHersheyFont(const std::filesystem::path& path);

/// A font in the form that data/fonts/small.txt describes. Its glyphs have no space around them.
Outlines ReadDrawnFont(const std::filesystem::path& path);

}  // namespace tools
