// The report template.
#include "reminder/toolkit/report_template.h"

#include <unistd.h>

#include <algorithm>

#include "reminder/toolkit/message.h"
#include "reminder/toolkit/output_menu.h"

namespace toolkit {
namespace {

using runtime::Band;
using runtime::Digits;
using runtime::Error;
using enum pc::Colour;

// Builds a report in a spool file and has it delivered. `Run` calls `SAAREDIR` twice: first to ask
// for the target, and after `Build` to deliver. `Build` reads one record ahead, so that a change
// of group is known before the next detail is printed. Write errors, read errors and cancelling
// are only noted on the way and are judged in `Run` at the end. The destructor removes the spool
// file on every path.
constexpr int kPageLength = 57;
constexpr int kPreReportLength = 59;
// The progress window has three digits for the line.
constexpr int kMostLinesShown = 999;

runtime::PageLayout Pages() {
  return {
      .length = kPageLength,
      .header = [](int) { return Band(); },
      .footer =
          [](int page) { return Band(2).Put(2, 38, "PAGE").Put(2, 43, Format(Digits(3), page)); }};
}

WindowLayout ReportProgressScreen(const Toolkit& kit) {
  return {.at = Position{9, 25},
          .rows = 6,
          .columns = 33,
          .colours = Colours{Blue, LightGrey},
          .boxes = {ToolkitFrame(kit, {1, 1, 6, 33})},
          .labels = {{{2, 10}, "Building report", Colours{Red, LightGrey, true}},
                     {{3, 13}, "Page "},
                     {{4, 13}, "Line "},
                     {{5, 7}, "(Press"},
                     {{5, 14}, "ESC", Colours{White, LightGrey}},
                     {{5, 18}, "to Cancel)"}}};
}

/// One report, from the choice of its target to the removal of its spool file.
class RunningReport {
 public:
  RunningReport(Toolkit& kit, const ReportDefinition& definition)
      : kit_(kit),
        definition_(definition),
        file_(*definition.uses.file),
        frame_(kit, {.name = definition.name,
                     .template_name = "TorvoReport",
                     .uses = definition.uses,
                     .pointer = false}),
        report_(kit.machine.files, Pages(), kit.mem.page, kit.mem.line),
        group_values_(definition.groups.size()) {}

  ~RunningReport() {
    // The result is ignored, since a report given up at the target menu may not have made the file
    // yet.
    unlink(kit_.machine.files.PathOf(kit_.mem.reportfile).c_str());
    kit_.zuv.palettedue = kit_.machine.Now() + kit_.zuv.palettegap;
  }
  RunningReport(const RunningReport&) = delete;
  RunningReport& operator=(const RunningReport&) = delete;

  void Run() {
    kit_.mem.page = kit_.mem.line = 0;
    if (definition_.prepare) definition_.prepare();
    kit_.zuv.reporttarget = ReportTarget::Ask;
    SAAREDIR(kit_);
    // Still `Ask` means that no target was chosen, so nothing is built.
    if (kit_.zuv.reporttarget == ReportTarget::Ask) return;

    progress_.emplace(kit_, ReportProgressScreen(kit_));
    kit_.Refresh();
    Build();
    if (cancelled_) return;
    // After a write error nothing is delivered, whereas a read error is told and the part that
    // could be read still goes out.
    if (write_error_ != Error::None) return Tell("Report not written: ", write_error_);
    // Keys made again from a damaged file do not lead to the records that it hides, which only
    // the count of the pass or of the making knows.
    const std::ptrdiff_t unreadable = std::max(damaged_, file_.Unreadable());
    if (read_error_ != Error::None && read_error_ != Error::DamagedRecord) {
      Tell("The report is incomplete: ", read_error_);
    } else if (unreadable > 0) {
      MESSAGE(kit_, "The report is incomplete: " + runtime::DamageText(unreadable));
    }
    SAAREDIR(kit_);
  }

 private:
  void Build() {
    CreateSpoolFile();
    GoToRange();
    // The first record is read before the report opens, because the group headers are made from
    // the buffer.
    bool more = Read();
    // The lowest values are not fit to be printed.
    if (!more) file_.Clear();
    Note(report_.Open("+" + kit_.mem.reportfile));
    BeginGroups(0);
    while (more && !cancelled_ && write_error_ == Error::None) {
      Print(definition_.detail());
      more = Read();
      // The buffer no longer holds a record of the report, so it must not be compared for a group
      // change. `EndGroups(0)` closes what is open.
      if (!more) break;
      const std::size_t level = BreakLevel();
      EndGroups(level);
      BeginGroups(level);
    }
    EndGroups(0);
    Print(Band());
    Note(report_.Close());
  }

  /// The pre-report, whose page is not one of the report's.
  void CreateSpoolFile() {
    // Counters of its own keep this page out of `mem.page` and `mem.line`.
    int page = 0;
    int line = 0;
    runtime::Report pre_report(kit_.machine.files, {.length = kPreReportLength}, page, line);
    Note(pre_report.Open(kit_.mem.reportfile));
    Note(pre_report.Print(Band()));
    Note(pre_report.Close());
  }

  void GoToRange() {
    // Comes before `prime`, so that key parts which `prime` leaves alone stay lowest. If it sets
    // only the first part to 7, the range begins at the first record with 7.
    file_.ClearTo(runtime::KeyedFile::Fill::Lowest);
    if (!definition_.prime) return file_.Set(definition_.key);
    definition_.prime();
    file_.SetAt(definition_.key);
  }

  /// False at the end of the range. A damaged record is passed over.
  bool Read() {
    Error error = Error::None;
    do {
      error = file_.Next();
      if (error == Error::DamagedRecord) ++damaged_;
      // A later error replaces a noted damaged record. Any other error ends the pass, so it is
      // still there when `Run` looks.
      if (error != Error::None && error != Error::EndOfFile) read_error_ = error;
    } while (error == Error::DamagedRecord);
    ShowProgress();
    return error == Error::None && (!definition_.in_range || definition_.in_range());
  }

  /// The outermost group that the record just read does not belong to; past the last if none.
  std::size_t BreakLevel() const {
    // With two groups, a change in the inner field alone gives 1, and one in the outer gives 0,
    // which restarts both even if the inner value is the same. No change gives 2, and nothing is
    // ended or begun.
    const auto changed =
        std::ranges::mismatch(definition_.groups, group_values_, {}, &ReportGroup::field);
    return changed.in1 - definition_.groups.begin();
  }

  void BeginGroups(std::size_t level) {
    for (; level < group_values_.size(); ++level) {
      Print(definition_.groups[level].header());
      // Has to be a copy, since `field` is a view of the buffer that the next read overwrites.
      group_values_[level] = definition_.groups[level].field;
    }
  }

  void EndGroups(std::size_t level) {
    for (; level < group_values_.size(); ++level) Print(Band());
  }

  void Print(const Band& band) {
    const int line_before = kit_.mem.line;
    Note(report_.Print(band));
    // Keeps the line count from falling: if it was 54 and printing leaves 3, it goes back to 54.
    kit_.mem.line = std::max(kit_.mem.line, line_before);
    DropKeys();
  }

  void DropKeys() {
    while (!cancelled_ && kit_.machine.KeyWaiting()) {
      // Keys are translated first, so an alias of Esc cancels too. Other keys are thrown away.
      const Key key = kit_.aliases.Translate(runtime::Decode(kit_.machine.ReadKey()));
      cancelled_ = key == Key::Esc || key == Key::CtrlEsc;
    }
  }

  void ShowProgress() {
    progress_->Draw(Label{{3, 18}, Format(Digits(5), kit_.mem.page)});
    progress_->Draw(Label{{4, 20}, Format(Digits(3), std::min(kit_.mem.line, kMostLinesShown))});
  }

  void Note(Error error) {
    // Keeps the first error, so that a later failure, as in closing, does not hide the cause.
    if (write_error_ == Error::None) write_error_ = error;
  }

  void Tell(const std::string& what, Error why) {
    MESSAGE(kit_, what + std::string(ErrorText(why)));
  }

  Toolkit& kit_;
  const ReportDefinition& definition_;
  runtime::KeyedFile& file_;
  Frame frame_;
  // Empty until a target is chosen. `ShowProgress` relies on `Run` filling it before `Build`.
  std::optional<Window> progress_;
  runtime::Report report_;
  std::vector<std::string> group_values_;  ///< Of the record printed last.
  bool cancelled_ = false;
  Error write_error_ = Error::None;
  Error read_error_ = Error::None;
  std::ptrdiff_t damaged_ = 0;
};

}  // namespace

void TorvoReport(Toolkit& kit, const ReportDefinition& definition) {
  RunningReport(kit, definition).Run();
}

}  // namespace toolkit
