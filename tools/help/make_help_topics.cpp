// Makes the reminder's help file from topics that share passages.
#include <fmt/core.h>

#include <map>
#include <sstream>

#include "platform/host/code_page.h"
#include "platform/pc/files.h"
#include "platform/runtime/help_window.h"
#include "tools/common/tool.h"

namespace {

std::string HelpFile(const std::string& source) {
  const pc::Bytes bytes = pc::ReadFile(source, tools::kLargestInput);
  std::istringstream input(std::string(bytes.begin(), bytes.end()));
  std::map<std::string, std::string> passages;
  std::string topics;
  // Text goes either to the topics or to a passage. Pointing into the map is sound because adding
  // entries to a std::map does not move the others.
  std::string* output = &topics;

  for (tools::Line line{.file = source, .number = 1}; std::getline(input, line.text);
       ++line.number) {
    const std::string& text = line.text;
    if (text.starts_with("//")) continue;
    if (text.starts_with('=')) {
      // Naming a passage again continues it, as its text is not cleared.
      output = &passages[text.substr(1)];
    } else if (text.starts_with('+')) {
      const auto passage = passages.find(text.substr(1));
      // The passage is copied as it stands at this point, so it must be above, and lines added to
      // it later do not reach this place.
      if (passage == passages.end()) line.Fail("no such passage above");
      *output += passage->second;
    } else if (std::ssize(host::FromUtf8(text)) > runtime::kHelpColumns) {
      line.Fail(fmt::format("the window has only {} columns", runtime::kHelpColumns));
    } else {
      // A line with "[" ends the passage before it. Without this the topic would be added to that
      // passage and be missing from the output.
      if (text.starts_with('[')) output = &topics;
      *output += text + '\n';
    }
  }
  return topics;
}

}  // namespace

int main(int argc, char** argv) {
  return tools::Main(argc, argv, "source output", [](const tools::Arguments& arguments) {
    tools::WriteFile(arguments[1], HelpFile(arguments[0]));
  });
}
