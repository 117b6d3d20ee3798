// The report template: a file's records in the order of a key, by way of the spool file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/report.h"
#include "reminder/toolkit/frame.h"
#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// Makes a band from the record in the buffer.
using BandMaker = std::function<runtime::Band()>;

/// A run of records that agree in one field. It has a header, and an empty band as its footer.
struct ReportGroup {
  std::string_view field;  ///< Within the record buffer.
  BandMaker header;
};

struct ReportDefinition {
  std::string name;
  UsedFile uses;
  /// Runs within the frame, before the user is asked for the target.
  std::function<void()> prepare;

  runtime::KeyNumber key{};
  /// Puts the first value of the range into a buffer of lowest values. Without it the report
  /// begins at the start of the key.
  std::function<void()> prime;
  /// The first record for which it is false ends the report. Without it the file's end does.
  std::function<bool()> in_range;

  std::vector<ReportGroup> groups;  ///< The outermost first.
  BandMaker detail;
};

/// Asks where the report is to go, builds it in the spool file and has that delivered. However it
/// ends, the spool file is gone.
void TorvoReport(Toolkit& kit, const ReportDefinition& definition);

}  // namespace toolkit
