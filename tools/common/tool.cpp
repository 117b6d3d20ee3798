/*
 * Gives the build-time tools a common frame: arguments are checked, a text source becomes numbered
 * lines, and a result is written out. Failures travel as exceptions from wherever they occur up to
 * Main, which alone turns them into a message and an exit code. A Line keeps its file and number,
 * so a tool can report a fault at the place in the source where it lies.
 */
#include "tools/common/tool.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tools {

int Main(int argc, char** argv, std::string_view usage,
         const std::function<void(const Arguments&)>& tool) {
  const std::string name = std::filesystem::path(argv[0]).filename();
  const Arguments arguments(argv + 1, argv + argc);
  // "source output" has one blank and so wants two arguments. The words of `usage` must therefore
  // be parted by single blanks.
  const std::size_t wanted = std::ranges::count(usage, ' ') + 1;
  const bool open_ended = usage.find("...") != std::string_view::npos;
  try {
    if (arguments.size() < wanted || (arguments.size() > wanted && !open_ended)) {
      throw std::runtime_error(fmt::format("usage: {} {}", name, usage));
    }
    tool(arguments);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    return 1;
  }
}

std::vector<std::string> Line::Words() const {
  std::istringstream stream(text);
  // The empty braces make the end iterator of the pair.
  return {std::istream_iterator<std::string>(stream), {}};
}

int Line::Integer(const std::string& word) const {
  std::istringstream stream(word);
  // Without the prefix a number is decimal even with a zero in front, so "010" is 10.
  if (word.starts_with("0x")) stream >> std::hex;
  int value = 0;
  // An overflow fails the read, and anything left after the digits, even a blank, keeps the stream
  // from its end.
  if (!(stream >> value) || !stream.eof()) Fail(fmt::format("'{}' is not a whole number", word));
  return value;
}

void Line::Fail(std::string_view reason) const {
  throw std::runtime_error(fmt::format("{}:{}: {}", file, number, reason));
}

std::vector<Line> ReadSource(const std::filesystem::path& path) {
  std::ifstream stream(path);
  if (!stream) throw std::runtime_error("cannot read " + path.string());
  std::vector<Line> lines;
  std::string text;
  // The number goes up for skipped lines too, so it matches what an editor shows.
  for (int number = 1; std::getline(stream, text); ++number) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos || text.compare(start, 2, "//") == 0) continue;
    lines.push_back({text, path.string(), number});
  }
  return lines;
}

void WriteFile(const std::filesystem::path& path, std::string_view content) {
  std::ofstream stream(path, std::ios::binary);
  // The flush brings out write errors before the check below; otherwise the destructor would
  // swallow them.
  stream << content << std::flush;
  if (!stream) throw std::runtime_error("cannot write " + path.string());
}

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> content) {
  WriteFile(path, std::string(content.begin(), content.end()));
}

}  // namespace tools
