// The owner string, from which the key of an enciphered file is derived.
#pragma once

#include <filesystem>
#include <string>

#include "platform/pc/environment.h"

namespace runtime {

/// Three capital letters and eight small ones: those of an environment variable, or else the
/// user's own, which are kept in the file `owner` in the config folder.
class Owner {
 public:
  /// Throws `pc::BadSetting` if the variable is set and has another form.
  Owner(const pc::Environment& environment, const std::string& variable);

  /// For an existing file. Throws `Failure` if there is none.
  std::string Existing() const;
  /// For a new file: the user's own is drawn and kept if there is none yet. Throws `Failure`.
  std::string ExistingOrNew() const;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::string setting_;
  std::filesystem::path path_;
};

}  // namespace runtime
