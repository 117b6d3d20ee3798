// What the file manager remembers.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/runtime/record.h"

namespace toolkit {

/// What the file manager asks the program's `C_FILMGR` to do with one of its files.
enum class FileMode { Register, Reopen, Remember, Close, Name };

/// One running call of a procedure. Calls of the same name are numbered from 1.
struct Activation {
  std::string name;
  int id = 0;

  bool operator<(const Activation& other) const {
    return name != other.name ? name < other.name : id < other.id;
  }
};

struct FileQueues {
  struct File {
    std::string label;
    bool may_create = false;
    int number = 0;
  };
  /// An open file, and the activation that opened it and will close it.
  struct Holder {
    Activation activation;
    std::string label;
    int file_number = 0;
    runtime::RecordNumber record = 0;  ///< Current when it was closed for an outside command.
  };

  std::vector<File> Q_WEX_File;
  std::set<Activation> Q_WEX_Proc;
  std::vector<Holder> holders;
  std::vector<Holder> saved;
  /// The entry of `saved` that is being made or restored.
  Holder in_hand;
  /// While `saved` is opened again after an outside command, whose report has told already how
  /// many records it could not read.
  bool reopening = false;
  std::string file_name;
};

}  // namespace toolkit
