/*
 * Keeps a mouse's position, limits, button counts and pointer shape for a program to query.
 * `Notice` brings in the host's events, `TakePresses` and `TakeReleases` hand out counts and zero
 * them, and `DrawPointer` paints the pointer into a frame. New positions pass through `Confined`
 * before they are kept.
 */
#include "platform/pc/mouse.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/pc/colour.h"

namespace pc {
namespace {

/// The graphics pointer, its tip at the top left: '#' is black and 'o' white.
constexpr std::string_view kArrow[] = {
    "#          ",  //
    "##         ",  //
    "#o#        ",  //
    "#oo#       ",  //
    "#ooo#      ",  //
    "#oooo#     ",  //
    "#ooooo#    ",  //
    "#oooooo#   ",  //
    "#ooooooo#  ",  //
    "#oooooooo# ",  //
    "#ooooo#####",  //
    "#oo#oo#    ",  //
    "#o# #oo#   ",  //
    "##  #oo#   ",  //
    "#    #oo#  ",  //
    "     #oo#  ",  //
    "      ##   ",  //
};

void DrawArrow(host::Picture& picture, Point tip) {
  // The arrow is cut off at the right and bottom edges. `Confined` keeps the tip from being
  // negative, so the other two need no check.
  for (int row = 0; row < std::ssize(kArrow) && tip.y + row < picture.height; ++row) {
    const std::string_view line = kArrow[row];
    for (int column = 0; column < std::ssize(line) && tip.x + column < picture.width; ++column) {
      if (line[column] == ' ') continue;
      picture.pixels[(tip.y + row) * picture.width + tip.x + column] =
          Number(line[column] == '#' ? Colour::Black : Colour::White);
    }
  }
}

}  // namespace

bool Mouse::Reset() {
  hidden_ = 1;
  setup_ = {};
  // The counts start afresh, but a button held during the reset is still down.
  for (ButtonState& button : buttons_) button = {.down = button.down};
  if (present_) host_.YieldPointer();
  return present_;
}

// Calls of `Hide` add up: after two of them one `Show` only brings the count from 2 to 1. It stops
// at zero, so surplus calls do not cancel a later `Hide`.
void Mouse::Show() { hidden_ = std::max(hidden_ - 1, 0); }

void Mouse::Hide() { ++hidden_; }

void Mouse::SetPosition(Point at) {
  if (!present_) return;
  at_ = Confined(at);
  host_.PlacePointer(at_);
}

void Mouse::SetLimits(Point top_left, Point bottom_right) {
  setup_.top_left = top_left;
  setup_.bottom_right = bottom_right;
  at_ = Confined(at_);
}

bool Mouse::IsDown(Button button) const { return buttons_[static_cast<int>(button)].down; }

Mouse::Count Mouse::TakePresses(Button button) {
  Count& count = buttons_[static_cast<int>(button)].presses;
  // Only the count is zeroed; the place of the last press stays and is given again next time.
  return {std::exchange(count.times, 0), count.at};
}

Mouse::Count Mouse::TakeReleases(Button button) {
  Count& count = buttons_[static_cast<int>(button)].releases;
  return {std::exchange(count.times, 0), count.at};
}

void Mouse::SetTextPointer(std::uint16_t keep, std::uint16_t flip) {
  setup_.keep = keep;
  setup_.flip = flip;
}

void Mouse::Notice(const host::MouseEvent& event) {
  if (!present_) return;
  at_ = Confined(event.at);
  if (event.kind == host::MouseEvent::Kind::Move) return;
  ButtonState& button = buttons_[static_cast<int>(event.button)];
  button.down = event.kind == host::MouseEvent::Kind::Press;
  Count& count = button.down ? button.presses : button.releases;
  count = {count.times + 1, at_};
}

void Mouse::DrawPointer(host::Frame& frame) const {
  if (!Visible()) return;
  if (auto* picture = std::get_if<host::Picture>(&frame)) return DrawArrow(*picture, at_);

  // A position below the last text row is drawn in that row.
  const int row = std::min(at_.y / host::kPointsPerCell, host::kTextRows - 1);
  const int column = at_.x / host::kPointsPerCell;
  auto& text = std::get<host::TextFrame>(frame);
  const int index = row * host::kTextColumns + column;
  host::Cell& cell = text.cells[index];
  // The cell is saved before the pointer changes it.
  text.pointer = host::TextPointer{index, cell};
  // The attribute is the high byte and the character the low one. With `keep` 0x77FF and `flip`
  // 0x7700, an A in attribute 0x07 goes from 0x0741 to 0x7041: the same letter with its two
  // colours exchanged.
  const int shown = ((cell.attribute << 8 | cell.character) & setup_.keep) ^ setup_.flip;
  cell = {static_cast<std::uint8_t>(shown), static_cast<std::uint8_t>(shown >> 8)};
}

Point Mouse::Confined(Point at) const {
  const auto within = [](int value, int low, int high, int size) {
    // `std::clamp` must not get a low bound above the high one, so the program's limits are
    // applied by hand. With limits of 50 and 20 the result is 20. The last step keeps it inside
    // the picture, whatever the limits are.
    return std::clamp(std::min(std::max(value, low), high), 0, size - 1);
  };
  return {within(at.x, setup_.top_left.x, setup_.bottom_right.x, host::kPictureWidth),
          within(at.y, setup_.top_left.y, setup_.bottom_right.y, host::kPictureHeight)};
}

}  // namespace pc
