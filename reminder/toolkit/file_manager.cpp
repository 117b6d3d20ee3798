// The file manager.
#include "reminder/toolkit/file_manager.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "platform/runtime/scoped_value.h"
#include "reminder/toolkit/fatal_error.h"
#include "reminder/toolkit/message.h"

namespace toolkit {
namespace {

using runtime::Error;
using runtime::KeyedFile;
using runtime::Upper;
using Holder = FileQueues::Holder;

// Opens files on first use and closes them when the procedure that opened them ends, with all
// bookkeeping in `kit.wex`. A file has to be registered before it can be checked, and the check
// records the activation as its holder. Requests leave by number through `C_FILMGR` and come back
// with the file to `WEX_OPEN`; what the number cannot carry, such as the record and the
// activation, travels in `in_hand`.
constexpr int kMostActivations = 99;

// A label that starts with XX, in either letter case, makes `WEX_CHECK` and `WEX_OPEN` return at
// once, whatever the mode.
bool IsSwitchedOff(std::string_view label) { return Upper(label).starts_with("XX"); }

/// Keys made from a damaged file lack the records on its damaged pages, which no list can then
/// meet and count: so the rebuild says how many it could not read.
Error RebuildKeys(Toolkit& kit, KeyedFile& file, const std::string& label) {
  const std::string text = runtime::Centre("Rebuilding Key Files For " + label, runtime::kColumns);
  Error error = Error::None;
  {
    // The inner block ends the notice's life before a message about damage can come up.
    const Window notice(kit, {.at = Position{runtime::kRows, 1},
                              .rows = 1,
                              .colours = Colours{Colour::Yellow, Colour::Red},
                              .labels = {{{1, 1}, text}}});
    kit.Refresh();
    error = file.Build();
  }
  if (error == Error::None && file.Unreadable() > 0 && !kit.wex.reopening) {
    MESSAGE(kit, runtime::DamageText(file.Unreadable()));
  }
  return error;
}

// Mends two kinds of failure: key errors by a rebuild, and a missing file by creating it where its
// entry allows that. Other errors go back unchanged, and a failed mend returns its own error.
Error OpenOrMend(Toolkit& kit, KeyedFile& file, const FileQueues::File& entry) {
  const Error error = file.Open();
  if (error == Error::KeysMustBeRebuilt || error == Error::KeyMismatch) {
    return RebuildKeys(kit, file, entry.label);
  }
  return error == Error::FileNotFound && entry.may_create ? file.Create() : error;
}

/// Not while the program unwinds, when no key can be waited for.
void TellUnsaved(Toolkit& kit, const std::vector<std::string>& key_files) {
  if (key_files.empty() || std::uncaught_exceptions() > 0) return;
  std::string names;
  for (const std::string& name : key_files) names += " " + name;
  MESSAGE(kit, "Key files that could not be written:" + names);
}

}  // namespace

int WEX_INIT(Toolkit& kit, std::string_view name) {
  for (int id = 1; id <= kMostActivations; ++id) {
    // The insertion fails for a number in use, so the lowest free one is taken: with 1 and 3
    // running, the next call gets 2.
    if (kit.wex.Q_WEX_Proc.insert({Upper(name), id}).second) return id;
  }
  return 0;
}

void WEX_SETFILE(Toolkit& kit, KeyedFile& file, std::string_view label, int number) {
  // The sign is split off here: -7 registers file 7 as one that may be created.
  kit.wex.Q_WEX_File.push_back({Upper(label), number < 0, std::abs(number)});
  std::ranges::copy(file.OwnPaths(), std::back_inserter(kit.own_files));
  // The callback holds a reference to the kit, which must therefore outlive the file's use of it.
  file.SetWait(kit.zuv.holdwait, [&kit] { kit.machine.Poll(); });
}

void WEX_CHECK(Toolkit& kit, KeyedFile& file, std::string_view label, int id,
               std::string_view name) {
  if (IsSwitchedOff(label)) return;
  const std::string known_as = Upper(label);
  FileQueues& wex = kit.wex;
  const auto entry = std::ranges::find(wex.Q_WEX_File, known_as, &FileQueues::File::label);
  if (entry == wex.Q_WEX_File.end()) {
    return MESSAGE(kit, "WEX ERROR: " + known_as + " is an invalid label.  No files were opened.");
  }

  const Error error = OpenOrMend(kit, file, *entry);
  if (error == Error::FileAlreadyOpen) {
    // An outer activation holds the file and will close it. A second holder would let the inner
    // exit close it too early.
    if (std::ranges::count(wex.holders, known_as, &Holder::label) > 0) return;
    MESSAGE(kit, "WEX ERROR: " + known_as + " had been opened outside of WEX. ");
  } else if (error != Error::None) {
    // `WARNFS` shows `kit.error`, so it has to be stored first.
    kit.error = error;
    WARNFS(kit, "File Error: " + known_as + ": " + std::string(ErrorText(error)));
  }
  wex.holders.push_back({{Upper(name), id}, known_as, entry->number});
}

void WEX_EXIT(Toolkit& kit, std::string_view name, int id) {
  const Activation leaving{Upper(name), id};
  const auto goes = [&](const Holder& holder) {
    return holder.activation.name == leaving.name && holder.activation.id >= id;
  };
  // Closing needs the file numbers, so the holders are erased only afterwards.
  for (const Holder& holder : kit.wex.holders) {
    if (goes(holder)) kit.C_FILMGR(FileMode::Close, holder.file_number);
  }
  std::erase_if(kit.wex.holders, goes);
  kit.wex.Q_WEX_Proc.erase(leaving);
}

void WEX_OPEN(Toolkit& kit, KeyedFile& file, std::string_view label, FileMode mode, int number,
              bool may_create) {
  if (IsSwitchedOff(label)) return;
  Holder& in_hand = kit.wex.in_hand;
  switch (mode) {
    // Turns the flag into the sign that `WEX_SETFILE` expects, so `number` itself must be
    // positive.
    case FileMode::Register: WEX_SETFILE(kit, file, label, may_create ? -number : number); break;
    case FileMode::Reopen:
      // The activation saved in `in_hand` becomes the holder again, so its own exit still closes
      // the file.
      WEX_CHECK(kit, file, label, in_hand.activation.id, in_hand.activation.name);
      // A record that another station has deleted meanwhile leaves none current.
      if (in_hand.record != 0) std::ignore = file.Get(in_hand.record);
      break;
    case FileMode::Remember: in_hand.record = file.Pointer(); break;
    case FileMode::Close: return TellUnsaved(kit, file.Close());
    case FileMode::Name: kit.wex.file_name = file.name(); break;
  }
}

void WEX_SAVE(Toolkit& kit) {
  FileQueues& wex = kit.wex;
  wex.saved.clear();
  for (; !wex.holders.empty(); wex.holders.pop_back()) {
    // `Remember` writes the record number into `in_hand`, so the holder is placed there first and
    // copied to `saved` last. The record must also be read before the file is closed.
    wex.in_hand = wex.holders.back();
    kit.C_FILMGR(FileMode::Remember, wex.in_hand.file_number);
    kit.C_FILMGR(FileMode::Close, wex.in_hand.file_number);
    wex.saved.push_back(wex.in_hand);
  }
}

void WEX_REOPEN(Toolkit& kit) {
  // The flag falls back even when a failed open leaves through `WARNFS`.
  const runtime::ScopedValue reopening(kit.wex.reopening, true);
  for (const Holder& holder : std::exchange(kit.wex.saved, {})) {
    kit.wex.in_hand = holder;
    kit.C_FILMGR(FileMode::Reopen, holder.file_number);
  }
}

}  // namespace toolkit
