/*
 * Serves keys byte by byte and writes lines over the machine's keyboard and text screen. A scan
 * code left over from one read is held here and goes out before the machine is asked for another
 * key.
 */
#include "platform/pc/console.h"

#include <algorithm>
#include <utility>

#include "platform/host/code_page.h"
#include "platform/pc/machine.h"

namespace pc {

bool Console::KeyWaiting() { return scan_code_ || machine_.KeyWaiting(); }

std::uint8_t Console::ReadKey() {
  if (scan_code_) return *std::exchange(scan_code_, std::nullopt);
  const Keystroke key = machine_.ReadKey();
  if (key.character == 0) scan_code_ = static_cast<std::uint8_t>(key.scan);
  return key.character;
}

void Console::Clear() {
  machine_.video.text.Fill(kWholeScreen, Cell{});
  machine_.video.text.cursor = {};
}

void Console::WriteLine(std::string_view text) {
  machine_.host_.Print(host::ToUtf8(text) + "\n");
  TextScreen& screen = machine_.video.text;
  for (const char character : text) {
    // Wrapping waits for the next character, so a line that exactly fills the row takes one row,
    // not two.
    if (screen.cursor.column > host::kTextColumns) NewLine();
    screen.Put(screen.cursor, {.character = static_cast<std::uint8_t>(character)});
    ++screen.cursor.column;
  }
  NewLine();
}

void Console::NewLine() {
  TextScreen& screen = machine_.video.text;
  screen.cursor.column = 1;
  if (screen.cursor.row < host::kTextRows) {
    ++screen.cursor.row;
  } else {
    screen.Scroll(kWholeScreen, 1, Cell{}.attribute);
  }
}

std::vector<std::string_view> BrokenLines(std::string_view text, std::size_t width) {
  std::vector<std::string_view> lines;
  do {
    std::size_t end = std::min(text.size(), width);
    if (end < text.size()) {
      // The search includes the character just past the width, so "ab cd" at width 2 breaks into
      // "ab" and "cd" with no word cut.
      const std::size_t blank = text.rfind(' ', width);
      if (blank != std::string_view::npos && blank > 0) end = blank;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end);
    // With only blanks left the search gives `npos`, which `min` turns into the whole remaining
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  } while (!text.empty());
  return lines;
}

}  // namespace pc
