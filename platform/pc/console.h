// The text console: keys one byte at a time, and lines of text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace pc {

class Machine;

class Console {
 public:
  explicit Console(Machine& machine) : machine_(machine) {}

  /// Whether `ReadKey` would return at once. It never sleeps.
  bool KeyWaiting();

  /// Waits for a key and gives its character. An extended key takes two reads: 0, then its scan
  /// code.
  std::uint8_t ReadKey();

  /// Blanks the text screen and puts the cursor at its top.
  void Clear();

  /// Writes a line on the text screen, if that is what is showing, and on standard output.
  void WriteLine(std::string_view text = "");

 private:
  void NewLine();

  Machine& machine_;
  std::optional<std::uint8_t> scan_code_;
};

/// A text on lines of at most `width` characters, broken between words where it can be: for a
/// message, such as a folder's name, that may not fit on one.
std::vector<std::string_view> BrokenLines(std::string_view text, std::size_t width);

}  // namespace pc
