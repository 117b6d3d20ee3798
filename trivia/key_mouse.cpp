/*
 * Lets keys do the work of a mouse when no driver answers or when the keyboard is forced. Detect
 * decides, and from then on emulation_ is the switch: while it is empty the calls go to TMouse,
 * and while it is filled they act on its position, step and button counts. Keys are read only
 * inside ButtonPressed and Poll, so the arrow moves only while a caller keeps asking.
 * ToggleSoftCursor draws and removes the arrow, and a change of position has to lie between two
 * calls of it.
 */
#include "trivia/key_mouse.h"

#include <algorithm>

#include "trivia/drawing.h"

namespace trivia {
namespace {

using pc::Scan;

constexpr Point kLimit = {graphics::kScreen.right - 1, graphics::kScreen.bottom - 1};
constexpr Point kArrowSize = {12, 12};
constexpr int kFirstStep = 25;
constexpr int kStepChange = 6;
constexpr int kLargestStep = 64;

// The shift keeps these codes clear of every 8-bit character: scan code 0x52 becomes 0x5200.
constexpr int Extended(Scan key) { return static_cast<int>(key) << 8; }

/// A character gives its code, and any other key its scan code in the high byte.
int ReadExtKey(pc::Machine& machine) {
  const pc::Keystroke key = machine.ReadKey();
  return key.character != 0 ? key.character : Extended(key.scan);
}

struct Direction {
  Scan key;
  Point way;
};

constexpr Direction kDirections[] = {
    {Scan::Home, {-1, -1}}, {Scan::Up, {0, -1}},  {Scan::PgUp, {1, -1}}, {Scan::Left, {-1, 0}},
    {Scan::Right, {1, 0}},  {Scan::End, {-1, 1}}, {Scan::Down, {0, 1}},  {Scan::PgDn, {1, 1}}};

struct Stroke {
  Point from;
  Point to;
};

constexpr Stroke kArrowBody[] = {{{1, 1}, {11, 11}}, {{2, 1}, {11, 10}}, {{1, 2}, {10, 11}},
                                 {{2, 1}, {2, 8}},   {{1, 1}, {1, 8}},   {{1, 1}, {8, 1}},
                                 {{1, 2}, {8, 2}},   {{1, 3}, {8, 3}},   {{3, 1}, {3, 8}},
                                 {{3, 1}, {11, 9}},  {{1, 3}, {9, 11}}};
constexpr Stroke kArrowEdge[] = {{{5, 3}, {8, 3}},  {{3, 5}, {3, 8}}, {{5, 3}, {11, 9}},
                                 {{3, 5}, {9, 11}}, {{1, 1}, {1, 8}}, {{1, 1}, {8, 1}},
                                 {{1, 8}, {3, 8}},  {{8, 1}, {8, 3}}};

// The black edge goes over the white body, so the order matters. The strokes keep to offsets 1 to
// 11, inside the kArrowSize square that ToggleSoftCursor saves.
void DrawArrow(Canvas& canvas, Point at) {
  canvas.SetThickness(graphics::Thickness::Thin);
  canvas.SetColour(Colour::White);
  for (const auto& [from, to] : kArrowBody) canvas.Line(at + from, at + to);
  canvas.SetColour(Colour::Black);
  for (const auto& [from, to] : kArrowEdge) canvas.Line(at + from, at + to);
}

}  // namespace

bool TKeyMouse::Detect() {
  emulation_.reset();
  if (TMouse::Detect()) {
    if (!forced_) return true;
    // emulation_ is still empty here, so this hides the driver's cursor and does not toggle the
    // arrow.
    Hide();
  }
  emulation_ = Emulation{.at = {kLimit.x / 2, kLimit.y / 2}, .step = kFirstStep};
  Show();
  return false;
}

void TKeyMouse::Show() { emulation_ ? ToggleSoftCursor() : TMouse::Show(); }

void TKeyMouse::Hide() { emulation_ ? ToggleSoftCursor() : TMouse::Hide(); }

// Counts on the arrow showing at entry: the first toggle puts the picture back at the old place,
// the second saves and draws at the new one.
void TKeyMouse::SetPos(Point at) {
  if (!emulation_) return TMouse::SetPos(at);
  ToggleSoftCursor();
  emulation_->at = at;
  ToggleSoftCursor();
}

Point TKeyMouse::GetPos() const { return emulation_ ? emulation_->at : TMouse::GetPos(); }

bool TKeyMouse::ButtonPressed(MouseButton button) {
  if (!emulation_) return TMouse::ButtonPressed(button);
  // A press counted earlier is used up first, and then no key is read. Of a key read here only a
  // click matters; its other codes are dropped.
  return TakeCounted(&KeyButton::presses, button) || KeyboardStep(button) == kClick;
}

bool TKeyMouse::ButtonReleased(MouseButton button) {
  // Reads no key: it finds only the releases that earlier calls have counted.
  return emulation_ ? TakeCounted(&KeyButton::releases, button) : TMouse::ButtonReleased(button);
}

int TKeyMouse::Poll(MouseButton button) {
  return emulation_ ? KeyboardStep(button) : TMouse::Poll(button);
}

int TKeyMouse::KeyboardStep(MouseButton button) {
  if (!machine_.KeyWaiting()) return kNoEvent;
  const int key = ReadExtKey(machine_);
  ToggleSoftCursor();
  const int code = ActOnKey(key, button);
  ToggleSoftCursor();
  return code;
}

int TKeyMouse::ActOnKey(int key, MouseButton button) {
  auto& [at, step, under_arrow, left, right] = *emulation_;
  // Ins counts as awaited unless the caller asks for the right button alone; Del is the mirror
  // image.
  if (key == Extended(Scan::Ins)) return left.Toggle(button != MouseButton::Right);
  if (key == Extended(Scan::Del)) return right.Toggle(button != MouseButton::Left);
  if (key == '+') {
    step = step < kLargestStep ? step + kStepChange : kLargestStep;
  } else if (key == '-') {
    // A step of 0 would freeze the arrow, so from 25 it goes 19, 13, 7, 1 and stays there.
    step = std::max(step - kStepChange, 1);
  } else {
    const Direction* direction = std::ranges::find_if(
        kDirections, [&](const Direction& one) { return Extended(one.key) == key; });
    if (direction == std::end(kDirections)) return key;
    // Each axis is held separately, so a diagonal move at an edge still slides along it. From x =
    // 10, a step of 25 to the left gives -15, which becomes 0.
    at = {std::clamp(at.x + direction->way.x * step, 0, kLimit.x),
          std::clamp(at.y + direction->way.y * step, 0, kLimit.y)};
  }
  return kNoEvent;
}

// An awaited toggle is a click whether the button goes down or up. Otherwise two strokes of the
// key leave one press and one release to be collected.
int TKeyMouse::KeyButton::Toggle(bool awaited) {
  down = !down;
  if (awaited) return kClick;
  ++(down ? presses : releases);
  return kNoEvent;
}

// The member pointer picks presses or releases. One event is taken per call, the left button's
// before the right's.
bool TKeyMouse::TakeCounted(int KeyButton::* count, MouseButton button) {
  const auto take = [&](KeyButton& one) {
    if (one.*count == 0) return false;
    --(one.*count);
    return true;
  };
  return (button != MouseButton::Right && take(emulation_->left)) ||
         (button != MouseButton::Left && take(emulation_->right));
}

void TKeyMouse::ToggleSoftCursor() {
  const ScopedViewport screen(canvas_, kWholeScreen);
  std::optional<graphics::Image>& under_arrow = emulation_->under_arrow;
  if (under_arrow) {
    canvas_.PutImage(emulation_->at, *under_arrow);
    under_arrow.reset();
  } else {
    // Saved before the arrow is drawn, or the arrow itself would be put back later. A held image
    // is also the mark that the arrow is showing.
    under_arrow = canvas_.GetImage(RectAt(emulation_->at, kArrowSize));
    DrawArrow(canvas_, emulation_->at);
  }
}

}  // namespace trivia
