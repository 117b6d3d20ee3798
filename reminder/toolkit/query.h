// Query by example: the form template in which the user enters the conditions of `zuv.qbetable`.
#pragma once

#include "reminder/toolkit/form.h"

namespace toolkit {

/// What the query form starts from.
enum class QueryMode {
  Stored,  ///< The conditions that are stored.
  Record,  ///< The values of the record in the buffer, which replace them and all match anything.
};

/// A field's picture chooses its list of operators. The form's variables are overwritten with the
/// conditions' values, and `zuv.action` ends as `None`.
///
/// False, with the key code Esc, if the user gave the form up. Conditions are stored as they are
/// entered, and stay stored even then.
bool QueryForm(Toolkit& kit, const Form& form, QueryMode qbemode);

}  // namespace toolkit
