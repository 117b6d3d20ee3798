// What typing into an event table searches for.
#include "reminder/locators.h"

namespace reminder {

// Puts typed text or a typed date into the record buffer as the value to search for; the result
// tells whether the typing could be used.
toolkit::TableLocator TextLocator(Event& eve, pc::Position at) {
  return {at, static_cast<int>(eve.EVENT.view().size()), [&eve](std::string_view typed) {
            eve.EVENT = typed;
            return true;
          }};
}

toolkit::TableLocator DateLocator(App& app, pc::Position at) {
  return {at, runtime::kDate.width, [&app](std::string_view typed) {
            const std::optional<int> date = Parse(runtime::kDate, typed, app.Today());
            // Typing that does not parse leaves `EVENTDATE` untouched.
            if (date) app.eve.EVENTDATE = *date;
            return date.has_value();
          }};
}

}  // namespace reminder
