// The toolkit's small general procedures.
#include "reminder/toolkit/utilities.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/runtime/scoped_value.h"
#include "reminder/toolkit/after_input.h"
#include "reminder/toolkit/mouse.h"

namespace toolkit {
namespace {

using runtime::Clip;
using runtime::Error;
using runtime::kHundredthsPerDay;
using runtime::Upper;

/// Eight thousand lines of equates; a larger file is not one, and is left as it is.
constexpr std::size_t kLargestEquates = 1024 * 1024;

// The options form field 1, whose text is YES or NO, and ASK_OK reads the answer from there. The
// slash at column 37 stands between YES, which fills columns 34 to 36, and NO at column 38.
WindowLayout QuestionWindow(std::string_view question, std::string_view title) {
  constexpr int kTextColumns = 70;
  return {.at = Position{11, 4},
          .rows = 7,
          .columns = 74,
          .colours = Colours{Colour::White, Colour::LightGrey},
          .help_topic = "ROUTE",
          .boxes = {{{1, 1, 7, 74}, "█▀█▌ ▐█▄█"_cp}},
          .labels = {{{2, 3},
                      runtime::Centre(title, kTextColumns),
                      Colours{Colour::Yellow, Colour::LightGrey}},
                     {{4, 3}, runtime::Centre(std::string(Clip(question)) + "?", kTextColumns)},
                     {{6, 37}, "/"}},
          .fields = {{.kind = runtime::Field::Kind::Option,
                      .at = {6, 34},
                      .items = {{{6, 34}, "YES"}, {{6, 38}, "NO"}}}}};
}

// Copies the text line by line, putting the equate in place of each line that contains the label,
// in capitals or not. Several such lines all become the same equate. If there is none, the equate
// goes at the end, so an empty text yields that one line.
std::string WithEquate(const std::string& text, std::string_view label, std::string_view value) {
  constexpr int kLabelColumns = 6;
  const std::string equate = "L_" + runtime::Left(label, kLabelColumns) + "      equate( '" +
                             std::string(Clip(value)) + "' )";
  std::string rewritten;
  bool found = false;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // getline splits at the line feed only, and a carriage return left here would be doubled by
    // the line end added below.
    if (line.ends_with('\r')) line.pop_back();
    // An empty string is found in every line, so without the first test an empty label would
    // overwrite the whole text.
    const bool names_it = !label.empty() && Upper(line).find(Upper(label)) != std::string::npos;
    rewritten += (names_it ? equate : line) + "\r\n";
    found |= names_it;
  }
  return found ? rewritten : rewritten + equate + "\r\n";
}

}  // namespace

bool ASK_OK(Toolkit& kit, std::string_view question, std::string_view title) {
  const runtime::ScopedValue alerts(kit.alerts, {});
  kit.alerts.Add(Key::CtrlEsc, Key::CtrlEnter);
  Window window(kit, QuestionWindow(question, title));
  // Esc, Up and Shift-Tab would lead out of the only field, so they bring the question back.
  do {
    window.fields().Accept();
  } while (kit.key_code == Key::Esc || kit.key_code == Key::Up || kit.key_code == Key::ShiftTab);
  ForgetPress(kit);
  // The key is tested too, because the field may still say YES when Ctrl-Esc ends the question.
  return kit.key_code != Key::CtrlEsc && window.fields().TextOf(1) == "YES";
}

void CHECKB(Toolkit& kit, const runtime::Variable& box, std::string_view on, int field) {
  const Value ticked{std::atoi(std::string(on).c_str()), std::string(Clip(on))};
  // Only the exact text of the ticked value counts as on. A box that holds anything else becomes
  // ticked, not blank.
  const auto toggle = [&] {
    const bool is_on = Value::Of(box).text == ticked.text;
    (is_on ? Value{} : ticked).CopyTo(box);
  };
  RADIOB(kit, toggle, field);
}

// Without a direction the toolkit's own one decides. EditLines selects neither field.
void SEL(Toolkit& kit, int first, int second, std::optional<Backward> direction) {
  const Backward backward = direction.value_or(kit.zuv.backward);
  if (backward == Backward::No) kit.fields().Select(first);
  if (backward == Backward::Yes) kit.fields().Select(second);
}

// Day 100 with the time 4,320,000 gives 100.5, and 3600 seconds would add 360,000 hundredths to
// that time. Seconds that run past the end of the day carry into the next day number.
double STARDATE(const Toolkit& kit, std::optional<double> date,
                std::optional<runtime::TimeOfDay> time, double seconds) {
  const double hundredths = time.value_or(kit.Clock()) + seconds * 100;
  return date.value_or(kit.Today()) + hundredths / kHundredthsPerDay;
}

double STARTIME(const Toolkit& kit, std::optional<double> stamp) {
  if (!stamp) return kit.Clock();
  // Only the fraction counts: 100.25 gives 2,160,000 + 1. A whole day number gives 1.
  return (*stamp - std::trunc(*stamp)) * kHundredthsPerDay + 1;
}

// Here number is part of the buffer that each read fills, so the steps must keep their order. The
// record is written with 0, the last one is read for its number, and then the file's position and
// the buffer are put back.
void SYSINC(runtime::KeyedFile& file, runtime::KeyNumber key, int& number) {
  number = 0;
  const pc::Bytes record = file.SaveBuffer();
  const bool is_new = file.Pointer() == 0;
  const bool written = (is_new ? file.Add() : file.Put()) == Error::None;
  const runtime::RecordNumber own = file.Pointer();

  file.Set(key);
  // Previous has just filled the buffer, so number is now that of the record it read: 41 gives 42.
  // With no record to read, counting starts at 1.
  const int next = file.Previous() == Error::None ? number + 1 : 1;

  const bool is_back = file.Get(own) == Error::None;
  // Only a record that was added above, and is current again, may be deleted. One that was stored
  // before the call stays.
  if (is_new && written && is_back && file.Delete() == Error::None) file.Forget();
  file.RestoreBuffer(record);
  // This comes last, since restoring the buffer sets the field to the saved 0.
  number = next;
}

void AISET(const pc::Files& files, std::string_view stem, std::string_view label,
           std::string_view value) {
  const std::string name = std::string(Clip(stem)) + ".zuv";
  const std::string backup = std::string(Clip(stem)) + ".bak";
  try {
    std::string text;
    if (files.Find(name)) {
      text = files.ReadText(name, kLargestEquates);
      // The backup is written first, so the old lines are already in it when the file itself is
      // replaced.
      files.Replace(backup, text, pc::Link::Replace);
    } else if (files.CanRead(backup)) {
      // The backup is only read here. If it cannot be read either, the text stays empty and the
      // new file holds just the equate.
      text = files.ReadText(backup, kLargestEquates);
    }
    files.Replace(name, WithEquate(text, Clip(label), value));
  } catch (const pc::FileError&) {
    return;  // Each step replaces a whole file or nothing, so no line is lost.
  }
}

}  // namespace toolkit
