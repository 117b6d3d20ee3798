// The run-time's error codes and their texts.
#include "platform/runtime/error.h"

#include <cerrno>
#include <utility>

namespace runtime {
namespace {

// Pairs the run-time's error codes with their texts, and turns the host's error numbers into those
// codes. ErrorText searches the table, and DamageText takes its wording for a single record from
// there. ErrorOf does not use the table: Attempt calls it to make a code of a host failure. Each
// text is a string literal and so ends in a zero, which Failure::what relies on when it hands out
// the bare pointer.
constexpr std::pair<Error, std::string_view> kTexts[] = {
    {Error::None, ""},
    {Error::FileNotFound, "FILE NOT FOUND"},
    {Error::PathNotFound, "PATH NOT FOUND"},
    {Error::TooManyOpenFiles, "TOO MANY OPEN FILES"},
    {Error::AccessDenied, "ACCESS DENIED"},
    {Error::OutOfMemory, "INSUFFICIENT MEMORY"},
    {Error::InvalidData, "INVALID DATA"},
    {Error::NoMoreFiles, "NO MORE FILES"},
    {Error::DiskFull, "DISK FULL"},
    {Error::DiskFault, "DISK READ OR WRITE FAULT"},
    {Error::FileHeld, "FILE IS HELD BY ANOTHER STATION"},
    {Error::EndOfFile, "END OF FILE"},
    {Error::RecordNotFound, "RECORD NOT FOUND"},
    {Error::InvalidDataFile, "DATA FILE IS DAMAGED OR OF ANOTHER KIND"},
    {Error::FileNotOpen, "FILE NOT OPEN"},
    {Error::DamagedRecord, "A RECORD IS DAMAGED"},
    {Error::DuplicateKey, "CREATES DUPLICATE KEY"},
    {Error::KeysMustBeRebuilt, "KEY FILE MUST BE REBUILT"},
    {Error::FileAlreadyOpen, "FILE ALREADY OPEN"},
    {Error::KeyMismatch, "KEY AND FILE MISMATCH"},
    {Error::WaitInIdleProcedure, "ASK/ACCEPT IN IDLE PROCEDURE"},
    {Error::WrongOwner, "WRONG OWNER STRING FOR THIS FILE"},
    {Error::NoOwner, "THE FILE'S OWNER STRING IS MISSING"},
    {Error::OwnerNotKept, "CANNOT KEEP AN OWNER STRING"},
    {Error::PortAbsent, "THERE IS NO SUCH PORT"},
    {Error::PortNotReady, "THE PRINTER OR PORT IS NOT READY"},
    {Error::NoFileName, "NO FILE NAME WAS GIVEN"},
    {Error::OwnFile, "THAT IS ONE OF THE PROGRAM'S OWN FILES"},
    {Error::Cancelled, "CANCELLED WITH ESC"},
    {Error::NotAFile, "NOT A FILE BUT A FOLDER, A PIPE OR A DEVICE"},
    {Error::BrokenLink, "A LINK TO A FILE THAT IS NOT THERE"},
    {Error::FileMoved, "THE FILE WAS MOVED OR REPLACED WHILE IN USE"},
    {Error::LinkedJournal, "A LINK STANDS IN PLACE OF THE FILE'S JOURNAL"},
    {Error::SharedLink, "THE FILE IS A LINK IN A FOLDER THAT OTHERS MAY WRITE TO"},
};

}  // namespace

std::string_view ErrorText(Error error) {
  // The codes have gaps (8 is followed by 13), so they cannot serve as an index into the table.
  for (const auto& [code, text] : kTexts) {
    if (code == error) return text;
  }
  // Reached by a code that has no row, so a new enumerator needs a row as well.
  return "UNKNOWN ERROR";
}

Error ErrorOf(std::error_code reason) {
  // Only the number is compared, not the category, so it is read as an errno value.
  switch (reason.value()) {
    case ENOENT: return Error::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return Error::PathNotFound;
    case EMFILE:
    case ENFILE: return Error::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY: return Error::AccessDenied;
    case ENOMEM: return Error::OutOfMemory;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Error::DiskFull;
    // Takes in every number not listed, 0 too. Attempt therefore tests for an empty code first and
    // reports that as AccessDenied.
    default: return Error::DiskFault;
  }
}

std::string DamageText(std::ptrdiff_t records) {
  // Only 1 takes the singular: 0 gives "0 RECORDS ARE DAMAGED" and 3 gives "3 RECORDS ARE
  // DAMAGED".
  if (records == 1) return std::string(ErrorText(Error::DamagedRecord));
  return std::to_string(records) + " RECORDS ARE DAMAGED";
}

}  // namespace runtime
