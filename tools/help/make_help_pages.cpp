// Turns the text of the reminder's help lines into its keyed file of help pages.
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "platform/host/code_page.h"
#include "platform/pc/text_screen.h"
#include "reminder/toolkit/help_page.h"
#include "tools/common/tool.h"

namespace {

namespace fs = std::filesystem;
using runtime::Error;
using toolkit::HelpPage;
using tools::Line;

constexpr std::string_view kKeysMark = "keys ";
constexpr pc::Colour kInk = pc::Colour::White;
constexpr pc::Colour kPaper = pc::Colour::Blue;

// The length is measured after the conversion, because a letter such as "é" takes two bytes in
// UTF-8 and would count twice. Text that is too long fails instead of being cut: 81 characters for
// a field of 79 are reported as 2 too long.
template <std::size_t N>
void Fill(runtime::Text<N>& field, const Line& line, std::string_view utf8) {
  const std::string text = host::FromUtf8(utf8);
  if (text.size() > N) line.Fail(fmt::format("{} characters too long", text.size() - N));
  field = text;
}

class Pages {
 public:
  explicit Pages(const std::vector<Line>& lines) {
    // The page lives outside the loop so that a line of keys holds for all pages after it, until
    // the next such line. AddUnder works on a copy, so names do not carry over.
    HelpPage page{.COLORFG = pc::Number(kInk), .COLORBG = pc::Number(kPaper)};
    for (auto line = lines.begin(); line != lines.end(); ++line) {
      if (line->text.starts_with(kKeysMark)) {
        Fill(page.LINE3, *line, " " + line->text.substr(kKeysMark.size()));
        continue;
      }
      // The iterator moves on below, but errors about the page should still point to its heading.
      const Line& heading = *line;
      for (runtime::Text<79>* text : {&page.LINE1, &page.LINE2}) {
        // This leaves the iterator on the page's second line, from where the loop steps to the
        // next heading. A line read here is text even if it starts like a line of keys.
        if (++line == lines.end()) heading.Fail("a page has two lines");
        Fill(*text, *line, " " + line->text);
      }
      AddUnder(heading, page);
    }
  }

  const std::vector<HelpPage>& all() const { return pages_; }

 private:
  /// Once for each procedure and each label that the heading names.
  void AddUnder(const Line& heading, HelpPage page) {
    const std::vector<std::string> words = heading.Words();
    const auto slash = std::ranges::find(words, "/");
    if (words.front() != "page" || slash == words.end()) {
      heading.Fail("expected 'page procedure... / label...'");
    }
    // "page a b / x y" makes four pages with the same text: A/X, A/Y, B/X and B/Y.
    for (const std::string& procedure : std::span(words.begin() + 1, slash)) {
      for (const std::string& label : std::span(slash + 1, words.end())) {
        Fill(page.PROCNAME, heading, runtime::Upper(procedure));
        Fill(page.LABELNAME, heading, runtime::Upper(label));
        // The name is built from the filled fields, so headings that differ only in upper and
        // lower case count as the same page.
        const std::string name = page.PROCNAME.Clipped() + "/" + page.LABELNAME.Clipped();
        if (!names_.insert(name).second) heading.Fail(name + " has a page already");
        pages_.push_back(page);
      }
    }
  }

  std::vector<HelpPage> pages_;
  std::set<std::string> names_;
};

/// Only the data file is shipped, so the file is made in a folder of its own, with its keys.
void WriteHelpFile(const fs::path& output, const std::vector<HelpPage>& pages) {
  const fs::path folder = output.string() + ".parts";
  // A run that failed leaves its folder behind, which must not get into this one.
  fs::remove_all(folder);
  fs::create_directory(folder);
  const pc::Files files(folder, folder, folder);
  HelpPage buffer;
  toolkit::HelpFile file(files, buffer);
  Error error = file.Create();
  if (error == Error::None) error = file.AddAll(pages);
  // The file is closed after a failure too, and before it is read back below. The error is thrown
  // ahead of the removal of the old output, which so survives a failed run.
  file.Close();
  if (error != Error::None) throw pc::FileError(file.name(), ErrorText(error));
  fs::remove(output);
  tools::WriteFile(output, files.Read(file.name(), tools::kLargestInput));
  fs::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
  return tools::Main(argc, argv, "source output", [](const tools::Arguments& arguments) {
    WriteHelpFile(arguments[1], Pages(tools::ReadSource(arguments[0])).all());
  });
}
