// The worm that crawls over the blanked screen.
#include "reminder/toolkit/worm.h"

#include <string>
#include <string_view>

namespace toolkit {
namespace {

using runtime::Position;

/// It fades, and its last segment rubs out the old tail.
constexpr std::string_view kBody = "\x08\xB2\xB1\xB0 ";
constexpr int kSegments = kBody.size();
// The head keeps to columns 2 to 78, and as a segment is two characters wide, the body reaches
// column 79 at most.
constexpr runtime::Area kPlayground{1, 2, runtime::kRows, 77};

/// A direction's move, and the directions that may not follow it: never, and near each edge.
struct Direction {
  int rows;
  int columns;
  // Each digit is a direction. The first list always holds the direction itself and its opposite,
  // so a turn neither goes straight on nor doubles back.
  std::string_view never, at_top, at_right, at_bottom, at_left;
};

constexpr Direction kDirections[] = {
    {-1, 0, "1258", "", "34", "", "67"},   //
    {-1, 2, "26", "18", "34", "5", "7"},   //
    {0, 2, "2347", "18", "", "56", ""},    //
    {1, 2, "48", "1", "23", "56", "7"},    //
    {1, 0, "1456", "", "23", "", "78"},    //
    {1, -2, "26", "1", "3", "45", "78"},   //
    {0, -2, "3678", "12", "", "45", ""},   //
    {-1, -2, "48", "12", "3", "5", "67"},  //
};

Position Moved(Position at, int direction, int steps) {
  const Direction& move = kDirections[direction - 1];
  return {at.row + steps * move.rows, at.column + steps * move.columns};
}

}  // namespace

// Segments are laid backwards from the head, whose own place stays undrawn until it has moved on.
// Those before the bend follow the new direction, the others the previous one.
void Worm::Step(runtime::Screen& screen, pc::Random& random) {
  if (direction_ != previous_direction_) ++bend_;
  Position at = head_;
  for (int segment = 1; segment <= kSegments; ++segment) {
    at = Moved(at, segment < bend_ ? direction_ : previous_direction_, -1);
    screen.Show(at, std::string(2, kBody[segment - 1]));
  }
  // Only the blank last segment still follows the old direction, so the turn is complete.
  if (bend_ == kSegments) {
    bend_ = 1;
    previous_direction_ = direction_;
  }
  const Position ahead = Moved(head_, direction_, 1);
  // The head stays where it is for this step, and the next one sets out in the new direction.
  if (!kPlayground.Contains(ahead)) return Turn(random);
  head_ = ahead;
}

void Worm::Turn(pc::Random& random) {
  const Direction& now = kDirections[direction_ - 1];
  std::string rejected(now.never);
  if (head_.row < 6) rejected += now.at_top;
  if (head_.column > 74) rejected += now.at_right;
  if (head_.row > 19) rejected += now.at_bottom;
  if (head_.column < 6) rejected += now.at_left;

  previous_direction_ = direction_;
  bend_ = 0;
  // Going down at row 25 and column 10 rejects 1, 4, 5 and 6, which leaves 2, 3, 7 and 8. Even in
  // a corner at least two directions remain, so the loop can end.
  do {
    direction_ = random.Between(1, std::size(kDirections));
  } while (rejected.find(static_cast<char>('0' + direction_)) != std::string::npos);
}

}  // namespace toolkit
