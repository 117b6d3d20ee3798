// A page of context help, and the file that holds the pages.
#pragma once

#include "platform/runtime/keyed_file.h"
#include "platform/runtime/text.h"

namespace toolkit {

struct HelpPage {
  static constexpr std::size_t kSize = 273;

  runtime::Text<12> PROCNAME;   ///< In capitals; "%GLOBAL" serves every procedure.
  runtime::Text<18> LABELNAME;  ///< In capitals: a field, a table's mode or a menu's option.
  int COLORFG = 0;
  int COLORBG = 0;
  runtime::Text<79> LINE1;
  runtime::Text<79> LINE2;
  runtime::Text<77> LINE3;
  runtime::Text<1> SELECT;  ///< Shown in the bottom right corner.
  int UPDATED = 0;
  int EXPORT = 0;

  void Transfer(runtime::RecordCodec& codec);
};

/// Procedure and label.
inline constexpr runtime::KeyNumber K_HELP{0};

/// "YOQ_HELP.dat", in the current directory or among the shipped files.
class HelpFile : public runtime::RecordFile<HelpPage> {
 public:
  HelpFile(const pc::Files& files, HelpPage& yoh);
};

}  // namespace toolkit
