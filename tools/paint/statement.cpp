/*
 * Cuts lines into tokens and builds the tree of statements from them. ReadStatements keeps a stack
 * of open blocks, and Add puts each finished statement into the innermost one. An include calls
 * ReadStatements again and puts the result in its place.
 */
#include "tools/paint/statement.h"

#include <algorithm>
#include <utility>

namespace paint {
namespace {

/// The words, texts, braces and semicolons of a line, and a semicolon for its end.
std::vector<std::string> Tokens(const tools::Line& line) {
  const std::string text = line.text + ';';
  std::vector<std::string> tokens;
  for (std::size_t at = 0; (at = text.find_first_not_of(' ', at)) != std::string::npos;) {
    const bool quoted = text[at] == '"';
    // A text ends before its closing quote, which is skipped below. The max makes a brace or
    // semicolon a token of its own: "a{b" gives a, {, b and the added semicolon.
    const std::size_t end =
        quoted ? text.find('"', at + 1) : std::max(text.find_first_of(" ;{}", at), at + 1);
    if (end == std::string::npos) line.Fail("a text is not closed");
    tokens.push_back(text.substr(at, end - at));
    at = quoted ? end + 1 : end;
  }
  return tokens;
}

void Add(Statement statement, std::vector<Statement>& block) {
  const std::vector<std::string>& words = statement.words;
  if (words.size() == 2 && words[0] == "include") {
    // The path is relative to the including file's folder, and substr drops the opening quote.
    const auto path =
        std::filesystem::path(statement.line.file).replace_filename(words[1].substr(1));
    std::ranges::move(ReadStatements(tools::ReadSource(path)), std::back_inserter(block));
  } else if (!words.empty()) {
    block.push_back(std::move(statement));
  }
}

}  // namespace

std::vector<Statement> ReadStatements(const std::vector<tools::Line>& scene) {
  std::vector<Statement> open(1);  // The scene itself, then the blocks that have yet to end.
  for (const tools::Line& line : scene) {
    std::vector<std::string> words;
    for (const std::string& token : Tokens(line)) {
      if (token == "{") {
        // The words gathered so far become the head of the block, as in "repeat i 6 {".
        open.push_back({std::exchange(words, {}), {}, line});
      } else if (token == ";" || token == "}") {
        // A closing brace also ends the statement before it, which therefore needs no semicolon.
        Add({std::exchange(words, {}), {}, line}, open.back().block);
      } else {
        words.push_back(token);
      }
      if (token == "}") {
        if (open.size() == 1) line.Fail("there is no block to close");
        // The finished block moves into its parent before it leaves the stack; the check above
        // keeps the scene itself from being closed.
        open[open.size() - 2].block.push_back(std::move(open.back()));
        open.pop_back();
      }
    }
  }
  if (open.size() > 1) open.back().line.Fail("the block is not closed");
  return std::move(open[0].block);
}

}  // namespace paint
