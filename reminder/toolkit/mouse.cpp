// The mouse routines.
#include "reminder/toolkit/mouse.h"

#include "reminder/toolkit/glyphs.h"

namespace toolkit {
namespace {

using host::kPointsPerCell;

// Turns the driver's points and press counts into rows and columns that start at 1, and keeps in
// `kit.mouse` the last press and release of each button and whether the pointer shows. The press
// and release queries pass through `Register`, which takes the driver's count and stores a place
// only when that count is above zero. `ShownPointer` and `ForgetPress` stand at the two ends of a
// wait: the first drops an old pending press, the second clears what the wait left behind.
constexpr std::uint8_t kDot = 0x07;
constexpr std::uint8_t kArrow = 0x91;
constexpr host::Glyph kArrowPicture{0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x30, 0x38,
                                    0x3C, 0x3E, 0x3F, 0x3F, 0x3C, 0x36, 0x06, 0x00};
constexpr std::uint16_t kKeepBackground = 0xF000;
constexpr std::uint16_t kInWhite = 0x0F00;

// Points count from 0 and cells from 1, so points 0 to `kPointsPerCell` - 1 fall in cell 1.
Position CellOf(pc::Point at) { return {at.y / kPointsPerCell + 1, at.x / kPointsPerCell + 1}; }

pc::Point PointOf(Position at) {
  return {(at.column - 1) * kPointsPerCell, (at.row - 1) * kPointsPerCell};
}

// A count of zero leaves the registered place alone, so an earlier press can still be asked for.
bool Register(pc::Mouse::Count count, std::optional<Position>& registered) {
  if (count.times > 0) registered = CellOf(count.at);
  return count.times > 0;
}

std::optional<Position> LastRelease(Toolkit& kit, Button button) {
  FFBTNRLS(kit, button);
  return kit.mouse.releases[static_cast<int>(button)];
}

// Row 0 and column 0 lie off the screen, so the `IN` queries find no area on the screen that holds
// a missing press.
Position OrNowhere(std::optional<Position> at) { return at.value_or(Position{0, 0}); }

}  // namespace

void INITMSE(Toolkit& kit) { kit.mouse = {.present = kit.machine.mouse.Reset()}; }

void ZUVCURSOR(Toolkit& kit) {
  // The first mask keeps only the cell's background and blink bits. The second then puts in a
  // white foreground and the pointer's character, so the arrow's glyph must be loaded first.
  const Glyphs glyphs = CHECKVIDEO(kit);
  LOADFONT(kit, glyphs, kArrow, std::span(kArrowPicture).first(GlyphRows(glyphs)));
  kit.machine.mouse.SetTextPointer(kKeepBackground,
                                   kInWhite | (glyphs == Glyphs::None ? kDot : kArrow));
}

void SHOWMSEPTR(Toolkit& kit) {
  if (!kit.mouse.shown) kit.machine.mouse.Show();
  kit.mouse.shown = true;
}

void HIDEMSEPTR(Toolkit& kit) {
  if (kit.mouse.shown) kit.machine.mouse.Hide();
  kit.mouse.shown = false;
}

int FLMSEPTRROW(const Toolkit& kit) { return CellOf(kit.machine.mouse.Position()).row; }
int FLMSEPTRCOL(const Toolkit& kit) { return CellOf(kit.machine.mouse.Position()).column; }

void POSMSEPTR(Toolkit& kit, Position at) { kit.machine.mouse.SetPosition(PointOf(at)); }

// The far corner is itself within the limits, hence the - 1: an area of 25 rows from row 1 ends at
// row 25.
void SETPTRLIMIT(Toolkit& kit, Area area) {
  kit.machine.mouse.SetLimits(PointOf({area.row, area.column}),
                              PointOf({area.row + area.rows - 1, area.column + area.columns - 1}));
}

bool FFBTNPRS(Toolkit& kit, Button button) {
  return Register(kit.machine.mouse.TakePresses(button),
                  kit.mouse.presses[static_cast<int>(button)]);
}

std::optional<Position> LastPress(Toolkit& kit, Button button) {
  FFBTNPRS(kit, button);
  return kit.mouse.presses[static_cast<int>(button)];
}

int FLBTNPRSROW(Toolkit& kit, Button button) { return OrNowhere(LastPress(kit, button)).row; }
int FLBTNPRSCOL(Toolkit& kit, Button button) { return OrNowhere(LastPress(kit, button)).column; }

bool FFBTNPRSIN(Toolkit& kit, Area area, Button button) {
  return area.Contains(OrNowhere(LastPress(kit, button)));
}

bool FFBTNRLS(Toolkit& kit, Button button) {
  return Register(kit.machine.mouse.TakeReleases(button),
                  kit.mouse.releases[static_cast<int>(button)]);
}

int FLBTNRLSROW(Toolkit& kit, Button button) { return OrNowhere(LastRelease(kit, button)).row; }
int FLBTNRLSCOL(Toolkit& kit, Button button) { return OrNowhere(LastRelease(kit, button)).column; }

bool FFBTNRLSIN(Toolkit& kit, Area area, Button button) {
  return area.Contains(OrNowhere(LastRelease(kit, button)));
}

// Clears only what is registered. A press still counted by the driver turns up at the next query.
void CLEARBTNPRS(Toolkit& kit) { kit.mouse.presses = kit.mouse.releases = {}; }

bool FFBTNDOWN(Toolkit& kit, Button button) {
  kit.machine.Poll();
  return kit.machine.mouse.IsDown(button);
}

ShownPointer::ShownPointer(Toolkit& kit, bool wanted) : kit_(kit) {
  kit.zuv.pressed.reset();
  if (kit.zuv.mouse && wanted) SHOWMSEPTR(kit);
}

ShownPointer::~ShownPointer() { HIDEMSEPTR(kit_); }

Key AskWithPointer(Toolkit& kit) {
  const ShownPointer pointer(kit);
  return kit.Ask();
}

void ForgetPress(Toolkit& kit) {
  CLEARBTNPRS(kit);
  kit.zuv.pressed.reset();
  kit.zuv.leave = false;
  // Only the click's own code is dropped. A real key, or a key that the caller derived from the
  // press, stays.
  if (kit.key_code == kMouseClick) kit.key_code = Key::None;
}

}  // namespace toolkit
