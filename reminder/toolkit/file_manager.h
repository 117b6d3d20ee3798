// The file manager: a file is open exactly while a procedure on the call chain uses it.
//
// The first procedure that checks a file opens and holds it, and its exit closes it. The manager
// knows files by label and number only; the program's `C_FILMGR` turns a number into the file and
// hands it back to `WEX_OPEN`.
#pragma once

#include <string_view>

#include "platform/runtime/keyed_file.h"
#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// Registers an activation of the name and gives its number, or 0 when all 99 are taken.
int WEX_INIT(Toolkit& kit, std::string_view name);

/// Registers a file. A negative number says that it may be created.
void WEX_SETFILE(Toolkit& kit, runtime::KeyedFile& file, std::string_view label, int number);

/// Opens the file for the activation unless it is held already, creating it or rebuilding its keys
/// where that helps. Any other failure is fatal.
void WEX_CHECK(Toolkit& kit, runtime::KeyedFile& file, std::string_view label, int id,
               std::string_view name);

/// Closes the files of the activation and of deeper ones of its name, and forgets it.
void WEX_EXIT(Toolkit& kit, std::string_view name, int id);

/// What `C_FILMGR` does with one file.
void WEX_OPEN(Toolkit& kit, runtime::KeyedFile& file, std::string_view label, FileMode mode,
              int number, bool may_create = false);

/// Around an outside command: closes all files, and opens them again at their current records.
void WEX_SAVE(Toolkit& kit);
void WEX_REOPEN(Toolkit& kit);

}  // namespace toolkit
