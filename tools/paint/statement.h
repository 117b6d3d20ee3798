// A scene's text, cut into statements and blocks.
#pragma once

#include <string>
#include <vector>

#include "tools/common/tool.h"

namespace paint {

struct Statement {
  std::vector<std::string> words;  ///< None for a bare block. A text keeps its opening quote.
  std::vector<Statement> block;
  tools::Line line;
};

/// The statements of a scene, with those of the files that it includes in their places.
std::vector<Statement> ReadStatements(const std::vector<tools::Line>& scene);

}  // namespace paint
