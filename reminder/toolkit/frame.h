// The frame around every table, form, menu, report and computation.
#pragma once

#include <string>

#include "platform/runtime/keyed_file.h"
#include "reminder/toolkit/keystrokes.h"
#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// A data file under the label that the file manager knows it by.
struct UsedFile {
  runtime::KeyedFile* file = nullptr;
  std::string label;
};

struct FrameSettings {
  std::string name;
  std::string template_name;
  UsedFile uses;
  bool refreshkey = false;
  bool pointer = true;
};

/// The settings of a procedure that only computes or shows something.
FrameSettings Generic(std::string name, UsedFile uses = {});

/// What an input step waits for: a field of the current window, or one key.
enum class EntryMode { Accept, Ask };

/// While it lives the context names its procedure and its file is open. However the procedure ends,
/// it leaves behind no context, key alias, pointer area or open file of its own.
class Frame {
 public:
  Frame(Toolkit& kit, const FrameSettings& settings);
  ~Frame();
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  /// At the start of every pass: repairs what a called procedure left in the context.
  void Renew();

  /// The only place where a framed procedure waits for the user. Unless Esc ended it, an accepted
  /// field is copied into its variable. Afterwards `zuv.pressed` and `zuv.leave` tell of the mouse.
  Key Input(EntryMode mode);

  int id() const { return id_; }

 private:
  Toolkit& kit_;
  Context callers_;
  Context own_;
  int id_;
  SavedAliases aliases_;
};

}  // namespace toolkit
