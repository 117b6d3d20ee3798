// The month calendar.
#include "reminder/calendar.h"

#include "reminder/reviews.h"
#include "reminder/toolkit/context_help.h"
#include "reminder/toolkit/date_picker.h"

namespace reminder {

// Alternates between the date picker and the review of the picked day; `refdate` keeps each pick,
// so the picker reopens there until nothing is picked.
void CALENDA(App& app) {
  while (true) {
    TORVOHELP(app, "1");
    const runtime::DayNumber start = app.mem.refdate != 0 ? app.mem.refdate : app.Today();
    const std::optional<runtime::DayNumber> picked = PickDay(app, start, pc::Position{6, 8});
    if (!picked) return;
    app.mem.refdate = *picked;
    REMNDER2(app);
  }
}

}  // namespace reminder
