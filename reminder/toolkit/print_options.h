// Where a report goes.
#pragma once

#include "platform/runtime/text.h"

namespace toolkit {

/// It moves from `Ask` to the user's choice, and with the first delivery to `Now`.
enum class ReportTarget { Now = 0, Screen = 1, Port = 2, File = 3, Ask = 5 };

/// They last for the whole run.
struct PrintOptions {
  int Copies = 1;
  runtime::Text<40> FileName;
  runtime::Text<4> device = "Lpt1";
};

}  // namespace toolkit
