// The printer and serial ports.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/pc/descriptor.h"
#include "platform/pc/machine.h"
#include "platform/runtime/error.h"

namespace runtime {

/// The file or device behind "LPT1" to "LPT3" or "COM1" to "COM4", in any letter case: the one that
/// the variable of that name gives, or else the host's own. Nothing for any other name.
std::optional<std::filesystem::path> PathOfPort(const pc::Environment& environment,
                                                std::string_view name);

/// A port, open for appending. Nothing it does blocks, so a printer that is switched off or out of
/// paper cannot hang the program.
class Port {
 public:
  explicit Port(const std::filesystem::path& path);

  /// Why it did not open.
  Error error() const { return error_; }

  /// Sends the bytes unchanged, and waits until a serial line has passed them on. Gives up when
  /// none has moved for ten seconds, or at once when `cancelled` says so: it is asked all the
  /// while.
  [[nodiscard]] Error Send(pc::Machine& machine, std::span<const std::uint8_t> bytes,
                           const std::function<bool()>& cancelled) const;

 private:
  Error error_ = Error::None;  ///< Before `file_`, whose opening sets it.
  pc::Descriptor file_;
};

}  // namespace runtime
