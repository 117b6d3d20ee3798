// The forms that narrow down what a view or a report lists: the query form and the range form.
#pragma once

#include "reminder/app.h"
#include "reminder/toolkit/query.h"

namespace reminder {

/// "Special Searches": lets the user enter the conditions of `zuv.qbetable`, and leaves their
/// values in the record buffer. False if the user gave it up.
bool QBE_FORM(App& app, toolkit::QueryMode mode);

/// Whether the event in the record buffer meets every condition. Cheap enough for a whole scan.
bool MeetsQuery(App& app);

/// Asks for `mem.lowdate` and `mem.highdate`.
void RANGEFRM(App& app);

}  // namespace reminder
