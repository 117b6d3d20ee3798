// The toolkit's small general procedures. None of them reports an error.
#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/keyed_file.h"
#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// Asks a question, to which it adds the "?". Ctrl-Esc counts as no.
bool ASK_OK(Toolkit& kit, std::string_view question, std::string_view title);

/// Toggles a check box between `on` and blank or 0, and goes on in `field`, or else in the field
/// that the user left by pressing the box. With neither it does nothing.
void CHECKB(Toolkit& kit, const runtime::Variable& box, std::string_view on = "1", int field = 0);

/// Selects the first field, or the second if the user is moving backwards.
void SEL(Toolkit& kit, int first, int second, std::optional<Backward> direction = std::nullopt);

/// A stamp: a day number with the time of day as its fraction. By default it is now.
double STARDATE(const Toolkit& kit, std::optional<double> date = std::nullopt,
                std::optional<runtime::TimeOfDay> time = std::nullopt, double seconds = 0);
/// The time of day of a stamp, or of now.
double STARTIME(const Toolkit& kit, std::optional<double> stamp = std::nullopt);

/// Sets `number`, a field of the file's buffer, to one more than in the key's last record. Storing
/// it is left to the caller: a stored record is meanwhile written with the number 0.
void SYSINC(runtime::KeyedFile& file, runtime::KeyNumber key, int& number);

/// Makes the lines of "stem.zuv" that contain the label its equate line, or appends that line. What
/// the file held before is kept as "stem.bak", which stands in for a file that is missing.
void AISET(const pc::Files& files, std::string_view stem, std::string_view label,
           std::string_view value);

/// For where a procedure must be named and nothing is to happen.
inline void EMPTYIT() {}

}  // namespace toolkit
