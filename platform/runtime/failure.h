// How an error travels inside the run-time, and becomes a code at its edge.
#pragma once

#include <exception>

#include "platform/pc/files.h"
#include "platform/runtime/error.h"

namespace runtime {

struct Failure : std::exception {
  explicit Failure(Error code) : error(code) {}
  const char* what() const noexcept override { return ErrorText(error).data(); }

  Error error;
};

/// Runs `operation` and gives the code of what stopped it. Ctrl-Break passes through.
template <typename Operation>
Error Attempt(const Operation& operation) {
  try {
    operation();
    return Error::None;
  } catch (const Failure& failure) {
    return failure.error;
  } catch (const pc::FileError& error) {
    return error.code() ? ErrorOf(error.code()) : Error::AccessDenied;
  }
}

}  // namespace runtime
