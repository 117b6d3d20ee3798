// The owner string, from which the key of an enciphered file is derived.
#include "platform/runtime/owner.h"

#include "platform/runtime/cipher.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/new_file.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;

/// The first letter that each place admits.
constexpr std::string_view kForm = "AAAaaaaaaaa";
constexpr int kLetters = 26;
/// The line, its line end, and room for an editor's blanks.
constexpr std::size_t kLargestOwnerFile = 256;

// Both ends of each range are given, so a text of another length fails, an empty one included. A
// place with 'A' admits 'A' to 'Z'.
bool HasForm(std::string_view text) {
  return std::equal(
      text.begin(), text.end(), kForm.begin(), kForm.end(),
      [](char letter, char first) { return letter >= first && letter < first + kLetters; });
}

// Drawn place by place from `kForm`, so `HasForm` accepts it once `Existing` has cut off the line
// end.
pc::Bytes DrawnLine() {
  pc::Bytes line;
  for (const char first : kForm) line.push_back(first + SecretRandom() % kLetters);
  line.push_back('\n');
  return line;
}

}  // namespace

Owner::Owner(const pc::Environment& environment, const std::string& variable)
    : setting_(environment.Get(variable)), path_(environment.ConfigFolder() / "owner") {
  if (!setting_.empty() && !HasForm(setting_)) {
    throw pc::BadSetting(variable, "three capital letters followed by eight small ones");
  }
}

std::string Owner::Existing() const {
  if (!setting_.empty()) return setting_;
  pc::Bytes line;
  if (Attempt([&] { line = pc::ReadFile(path_, kLargestOwnerFile); }) != Error::None)
    throw Failure(Error::NoOwner);
  std::string kept(line.begin(), line.end());
  // For blanks alone the search gives `npos`, and `npos + 1` wraps to 0, so everything is erased
  // and `HasForm` refuses the rest.
  kept.erase(kept.find_last_not_of(" \r\n") + 1);
  if (!HasForm(kept)) throw Failure(Error::NoOwner);
  return kept;
}

std::string Owner::ExistingOrNew() const {
  const Error error = Attempt([&] {
    if (!setting_.empty() || !IsMissing(path_)) return;
    // If the folder cannot be made, the write below fails, so this reason may be dropped.
    std::error_code told_by_the_write;
    fs::create_directories(path_.parent_path(), told_by_the_write);
    CreateUnlessPresent(path_, DrawnLine(), fs::perms::owner_read | fs::perms::owner_write);
  });
  if (error != Error::None) throw Failure(Error::OwnerNotKept);
  // Read back instead of returning the drawn line: another station may have taken the name first,
  // and then its line counts.
  return Existing();
}

}  // namespace runtime
