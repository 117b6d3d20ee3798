// Turns a list of winners into an award file of twelve lines to a year.
#include <fmt/core.h>

#include "tools/common/tool.h"

namespace {

constexpr std::size_t kAwardsPerYear = 5;
constexpr std::size_t kLongestText = 40;
constexpr std::string_view kDivider = " | ";

/// "winner | title" as two lines.
std::string AwardLines(const tools::Line& line) {
  // ReadSource drops lines of blanks alone, so there is a first character to find and substr can't
  // throw.
  const std::string text = line.text.substr(line.text.find_first_not_of(' '));
  // The first divider splits the line, so a title may hold another one.
  const std::size_t divider = text.find(kDivider);
  if (divider == std::string::npos) line.Fail("expected 'winner | title'");
  const std::string person = text.substr(0, divider);
  const std::string title = text.substr(divider + kDivider.size());
  // Sizes are in bytes, and a text of exactly 40 still passes.
  if (person.size() > kLongestText || title.size() > kLongestText) {
    line.Fail(fmt::format("the game keeps only {} characters of a text", kLongestText));
  }
  return fmt::format("{}\r\n{}\r\n", person, title);
}

std::string AwardFile(const std::vector<tools::Line>& lines) {
  std::string file;
  // A year takes six source lines: the year itself and its five awards.
  for (std::size_t at = 0; at < lines.size(); at += 1 + kAwardsPerYear) {
    const tools::Line& year = lines[at];
    // With six lines, 0 + 5 is below 6 and passes; with five it isn't, and the year is reported.
    if (at + kAwardsPerYear >= lines.size()) year.Fail("a year has five awards");
    file += fmt::format("{}\r\n", year.Integer(year.text));
    for (std::size_t award = 1; award <= kAwardsPerYear; ++award) {
      file += AwardLines(lines[at + award]);
    }
    // The empty line is the twelfth, after one for the year and ten for the awards.
    file += "\r\n";
  }
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  return tools::Main(argc, argv, "source output", [](const tools::Arguments& arguments) {
    // The whole file is made before the output is opened, so a faulty source leaves an earlier
    // output untouched.
    tools::WriteFile(arguments[1], AwardFile(tools::ReadSource(arguments[0])));
  });
}
