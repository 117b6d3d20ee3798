// Making a file that must never replace another, nor be seen half written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace runtime {

/// Whether nothing at all has that name. Throws `Failure` if that cannot be told.
bool IsMissing(const std::filesystem::path& path);

/// Does nothing if the name is taken, be it a moment ago by another station. Throws `Failure` or
/// `pc::FileError`.
void CreateUnlessPresent(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::optional<std::filesystem::perms> permissions = std::nullopt);

}  // namespace runtime
