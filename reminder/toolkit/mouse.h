// The mouse routines: the driver's pixels and counts as rows, columns and registered presses.
//
// A query of a button registers where it was last pressed. That place stays known until
// `CLEARBTNPRS`, so a template can still ask for the press that the idle procedure has used up.
#pragma once

#include <optional>
#include <string>

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// Resets the driver; `FFMSEPRESENT` then says whether there is one.
void INITMSE(Toolkit& kit);
inline bool FFMSEPRESENT(const Toolkit& kit) { return kit.mouse.present; }

/// Makes the pointer an arrow where glyphs can be loaded, and a dot elsewhere.
void ZUVCURSOR(Toolkit& kit);
void SHOWMSEPTR(Toolkit& kit);
void HIDEMSEPTR(Toolkit& kit);

int FLMSEPTRROW(const Toolkit& kit);
int FLMSEPTRCOL(const Toolkit& kit);
void POSMSEPTR(Toolkit& kit, Position at);
void SETPTRLIMIT(Toolkit& kit, Area area);

/// Whether the button was pressed since its last query.
bool FFBTNPRS(Toolkit& kit, Button button);
/// The registered press; its row or column is 0 where there is none.
std::optional<Position> LastPress(Toolkit& kit, Button button);
int FLBTNPRSROW(Toolkit& kit, Button button);
int FLBTNPRSCOL(Toolkit& kit, Button button);
bool FFBTNPRSIN(Toolkit& kit, Area area, Button button);

/// The same for releases.
bool FFBTNRLS(Toolkit& kit, Button button);
int FLBTNRLSROW(Toolkit& kit, Button button);
int FLBTNRLSCOL(Toolkit& kit, Button button);
bool FFBTNRLSIN(Toolkit& kit, Area area, Button button);

/// Forgets the registered presses and releases.
void CLEARBTNPRS(Toolkit& kit);

/// Each takes the input that has arrived, so that a loop can wait for the release.
bool FFBTNDOWN(Toolkit& kit, Button button);
inline bool FFBTNUP(Toolkit& kit, Button button) { return !FFBTNDOWN(kit, button); }

/// The label under the registered press, in capitals. A label of one colour but for one letter or
/// digit makes Alt with that the key code.
std::string FSBTNPRSICON(Toolkit& kit, Button button);

/// For the length of one wait: no press is pending, and the pointer shows if it is wanted.
class ShownPointer {
 public:
  explicit ShownPointer(Toolkit& kit, bool wanted = true);
  ~ShownPointer();
  ShownPointer(const ShownPointer&) = delete;
  ShownPointer& operator=(const ShownPointer&) = delete;

 private:
  Toolkit& kit_;
};

/// The key wait of a procedure without a frame.
Key AskWithPointer(Toolkit& kit);

/// Has done with a press: it is no longer pending or registered, and no longer asks to leave.
void ForgetPress(Toolkit& kit);

}  // namespace toolkit
