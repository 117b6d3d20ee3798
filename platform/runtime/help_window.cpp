// The help window.
#include "platform/runtime/help_window.h"

#include <algorithm>
#include <sstream>

#include "platform/host/code_page.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scoped_value.h"
#include "platform/runtime/text.h"

namespace runtime {
namespace {

// Finds one topic in the help file and shows it in a window until a key closes it. ShowHelp reads
// the topic once and then loops: DrawPage paints the lines from the top one on, and TopAfter turns
// the next key into a new top line or into nothing, which ends the loop. A missing file or topic
// becomes a topic of one line, so the same window reports it.
constexpr Position kCorner{3, 4};
// 16 + 3 = 19 rows: the frame takes rows 1 and 19, row 2 stays free, and the text fills rows 3 to
// 18.
constexpr int kWindowRows = kHelpRows + 3;
constexpr int kWindowColumns = kHelpColumns + 4;
constexpr Colours kText{Colour::White, Colour::Blue};
constexpr Colours kFrame{Colour::LightCyan, Colour::Blue};
constexpr Colours kHeading{Colour::Yellow, Colour::Blue};
/// The shipped help takes 33 kB; one thirty times as long is still read at once.
constexpr std::size_t kLargestHelpFile = 1024 * 1024;

struct Topic {
  std::string title = "Help";
  std::vector<std::string> lines;
};

Topic FindTopic(const std::string& file, std::string_view name) {
  std::optional<Topic> topic;
  std::istringstream lines(host::FromUtf8(file));
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    const std::size_t name_end = line.find(']');
    // A line with "[" but no "]" counts as text. Text is kept only once the wanted topic has
    // begun.
    if (!line.starts_with('[') || name_end == std::string::npos) {
      if (topic) topic->lines.push_back(line);
    } else if (topic) {
      break;
    } else if (EqualIgnoringCase(line.substr(1, name_end - 1), name)) {
      topic = Topic{std::string(Trim(line.substr(name_end + 1)))};
    }
  }
  if (!topic) return {.lines = {"No help for this topic can be found"}};
  while (!topic->lines.empty() && Clip(topic->lines.back()).empty()) topic->lines.pop_back();
  return *topic;
}

Topic ReadTopic(const Runtime& runtime) {
  try {
    return FindTopic(runtime.machine.files.ReadText(runtime.help_file, kLargestHelpFile),
                     runtime.TopicInForce());
  } catch (const pc::FileError&) {
    return {.lines = {"Help file cannot be found"}};
  }
}

void DrawPage(Window& window, const Topic& topic, int top, bool scrolls) {
  window.Draw(Box{{1, 1, kWindowRows, kWindowColumns}, "┌─┐│ │└─┘"_cp, kFrame});
  // The cut to 68 characters plus two blanks makes 70 at most, so the title ends at column 72,
  // inside the frame.
  window.Draw(Label{{1, 3}, " " + topic.title.substr(0, kHelpColumns - 2) + " ", kHeading});
  for (int row = 0; row < kHelpRows && top + row < std::ssize(topic.lines); ++row) {
    window.Draw(Label{{row + 3, 3}, Left(topic.lines[top + row], kHelpColumns), kText});
  }
  const std::string keys = scrolls ? " ↑ ↓ PgUp PgDn: more   Esc: close "_cp : " Esc: close ";
  // Set against the right end of the frame: " Esc: close " has 12 characters and starts at column
  // 74 - 1 - 12 = 61.
  window.Draw(Label{{kWindowRows, kWindowColumns - 1 - static_cast<int>(keys.size())}, keys});
}

/// The first line to show after the key, or nothing if the key closes the window.
std::optional<int> TopAfter(Key key, int top, int last_top) {
  // The result may lie out of range, such as -1 after Up on the first line; ShowHelp clamps it
  // before use.
  switch (key) {
    case Key::Up: return top - 1;
    case Key::Down: return top + 1;
    case Key::PgUp: return top - kHelpRows;
    case Key::PgDn: return top + kHelpRows;
    case Key::Home: return 0;
    case Key::End: return last_top;
    case Key::Esc:
    case Key::CtrlEsc: return std::nullopt;
    // With 40 lines last_top is 24, so any other key shows lines from 0, 16 and 24 (clamped from
    // 32), and then closes the window.
    default: return top < last_top ? std::optional(top + kHelpRows) : std::nullopt;
  }
}

}  // namespace

void ShowHelp(Runtime& runtime) {
  const Topic topic = ReadTopic(runtime);
  const int last_top = std::max(static_cast<int>(topic.lines.size()) - kHelpRows, 0);
  // These three locals are destroyed in reverse order: the window goes first, then the kept
  // output, and the flag last.
  const ScopedValue showing(runtime.showing_help, true);
  const KeptOutput output(runtime.screen);
  Window window(runtime, {.at = kCorner, .rows = kWindowRows, .columns = kWindowColumns});
  runtime.screen.HideCursor();
  for (std::optional<int> top = 0; top; top = TopAfter(runtime.Ask(), *top, last_top)) {
    top = std::clamp(*top, 0, last_top);
    DrawPage(window, topic, *top, last_top > 0);
  }
}

}  // namespace runtime
