// What every build-time tool needs: its arguments, its text sources and its output file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

using Arguments = std::vector<std::string>;

/// All of a tool's `main`. `usage` names the arguments, a word for each; a word that ends in
/// "..." stands for one or more. An error becomes a line on standard error and exit code 1.
int Main(int argc, char** argv, std::string_view usage,
         const std::function<void(const Arguments&)>& tool);

/// A line of a text source, which can say where it came from.
struct Line {
  std::string text;
  std::string file;
  int number = 0;

  /// The text cut at blanks.
  std::vector<std::string> Words() const;
  /// A whole number, decimal or with 0x before it; else it fails.
  int Integer(const std::string& word) const;
  [[noreturn]] void Fail(std::string_view reason) const;
};

/// The lines of a source, without the empty ones and those that begin with "//".
std::vector<Line> ReadSource(const std::filesystem::path& path);

/// No source of the build, nor anything that a tool makes of one, comes near this.
inline constexpr std::size_t kLargestInput = 64 * 1024 * 1024;

void WriteFile(const std::filesystem::path& path, std::string_view content);
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> content);

}  // namespace tools
