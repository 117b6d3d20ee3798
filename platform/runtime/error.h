// The run-time's error codes and their texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace runtime {

/// The numbers are those that the fatal error screen shows.
enum class Error {
  None = 0,
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  OutOfMemory = 8,
  InvalidData = 13,
  NoMoreFiles = 18,
  DiskFull = 28,
  DiskFault = 29,
  FileHeld = 32,  ///< By another station, for longer than the set wait.
  EndOfFile = 33,
  RecordNotFound = 35,
  InvalidDataFile = 36,
  FileNotOpen = 37,
  DamagedRecord = 38,
  DuplicateKey = 40,
  KeysMustBeRebuilt = 46,
  FileAlreadyOpen = 51,
  KeyMismatch = 56,
  WaitInIdleProcedure = 62,
  WrongOwner = 70,
  NoOwner = 71,
  OwnerNotKept = 72,
  PortAbsent = 80,
  PortNotReady = 81,
  NoFileName = 82,
  OwnFile = 83,    ///< As the target of a copy.
  Cancelled = 84,  ///< By the user, while a port waited.
  NotAFile = 85,
  BrokenLink = 86,  ///< In place of a file.
  FileMoved = 87,   ///< Since it was opened.
  LinkedJournal = 88,
  SharedLink = 89,  ///< In place of a file, where someone else may have planted it.
};

/// In capitals, at most 60 characters; empty for `None`.
std::string_view ErrorText(Error error);

/// How many records could not be read, as `DamagedRecord`'s text says it of one.
std::string DamageText(std::ptrdiff_t records);

/// The code for a reason that the host gave.
Error ErrorOf(std::error_code reason);

}  // namespace runtime
