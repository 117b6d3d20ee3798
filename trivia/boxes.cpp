/*
 * Shows the dialog boxes. The public functions make a Box, AskPlayerCount by way of CountPlayers,
 * write into it with Say, and get the answer from Ask or ReadLine; the box goes when it leaves its
 * scope. Places are given from the corner of the box, so the same code works wherever the box
 * stands. The line thickness of the canvas is shared state: it is thick while a box is open and
 * thin again afterwards.
 */
#include "trivia/boxes.h"

#include <fmt/core.h>

#include "trivia/awards.h"
#include "trivia/choices.h"
#include "trivia/effects.h"
#include "trivia/line_editor.h"

namespace trivia {
namespace {

using graphics::Thickness;

constexpr int kBoxWidth = 360;
constexpr int kMiddle = kBoxWidth / 2;
constexpr int kTitleBarHeight = 20;
constexpr std::string_view kOkKeys = "oO\r";

constexpr TextStyle kPlainText = {.size = 6, .horizontal = Horizontal::Centre};
constexpr TextStyle kBoldText = {.size = 6, .horizontal = Horizontal::Centre, .bold = kBoldAcross};
constexpr TextStyle kResultText = {.size = 6, .horizontal = Horizontal::Centre, .bold = kBoldDown};
constexpr TextStyle kPrompt = {.size = 5, .horizontal = Horizontal::Centre};
constexpr TextStyle kTypingHint = {.colour = Colour::Green, .horizontal = Horizontal::Centre};

struct Frame {
  Point at;
  Colour colour = Colour::LightBlue;
  int height = 100;
  std::string_view title = "Laurelix";
};

/// Leaves the lines thick, for the buttons.
void DrawFrame(Canvas& canvas, const Frame& frame) {
  canvas.SetThickness(Thickness::Thick);
  DrawPanel(canvas, RectAt(frame.at, {kBoxWidth, frame.height}), Colour::White, frame.colour);
  DrawPanel(canvas, RectAt(frame.at, {kBoxWidth, kTitleBarHeight}), frame.colour, frame.colour);
  DrawText(canvas, kPlainText.In(Colour::White), frame.at + Point{kMiddle, 0}, frame.title);
}

/// A frame that is on the screen for as long as the object lives.
class Box {
 public:
  // The area under the box is saved before the frame is drawn over it, with one pixel more on each
  // side for the thick border: a box of 360 by 100 saves 362 by 102. Since under_ is computed from
  // at_, at_ has to be declared before it.
  Box(Laurel& laurel, const Frame& frame)
      : laurel_(laurel),
        at_(frame.at),
        under_(laurel.canvas, RectAt(at_ - Point{1, 1}, {kBoxWidth + 2, frame.height + 2})) {
    DrawFrame(laurel.canvas, frame);
  }
  ~Box() { laurel_.canvas.SetThickness(Thickness::Thin); }

  /// A centred line, `y` below the top of the box.
  void Say(const TextStyle& style, int y, std::string_view text) const {
    DrawText(laurel_.canvas, style, at_ + Point{kMiddle, y}, text);
  }

  /// A button and its click area, both placed from the corner of the box.
  Choice Offer(Point at, std::string_view caption, std::string_view keys, Rect area) const {
    // Click areas need screen coordinates, so the viewport's corner is added, while the caption
    // stays relative to the viewport. With a box at (35, 75) in the board's centre, whose corner
    // is (93, 140), an area starting at (50, 50) starts at (178, 265) on the screen.
    const auto [x, y] = at_ + laurel_.canvas.viewport().area.TopLeft();
    return {
        {at_ + at, caption}, keys, {x + area.left, y + area.top, x + area.right, y + area.bottom}};
  }

  // Gives the index of the chosen button in `choices`, so callers depend on the order in which
  // they list them.
  int Ask(std::initializer_list<Choice> choices, Pointing pointing) const {
    DrawChoices(laurel_.canvas, choices);
    return Choose(laurel_, choices, pointing);
  }

  std::string ReadLine(int size, std::size_t limit, std::string_view of_what) const {
    Say(kTypingHint, 85, fmt::format("Type up to {} {} and hit enter to continue", limit, of_what));
    // Typing has to end 4 pixels before the right edge of the box: at 406 for a box that stands at
    // 50.
    return ReadLineGraphic(laurel_, {.at = at_ + Point{130, 55},
                                     .right = at_.x + kBoxWidth - 4,
                                     .limit = limit,
                                     .style = {.size = size}});
  }

 private:
  Laurel& laurel_;
  Point at_;
  SavedArea under_;
};

// The buttons are listed from 1 to 4, so the index plus one is the number of players.
int CountPlayers(Laurel& laurel, Point at) {
  const Box box(laurel, {at});
  box.Say(kBoldText, 30, "How many players?");
  return 1 + box.Ask({box.Offer({24, 65}, "1", "1", {24, 65, 96, 90}),
                      box.Offer({108, 65}, "2", "2", {97, 65, 180, 90}),
                      box.Offer({192, 65}, "3", "3", {181, 65, 264, 90}),
                      box.Offer({276, 65}, "4", "4", {265, 65, 340, 90})},
                     Pointing::Click);
}

}  // namespace

bool YesNoBox(Laurel& laurel, Point at, std::string_view text) {
  const Box box(laurel, {at});
  box.Say(kBoldText, 30, text);
  // Yes is listed first and so has index 0.
  return box.Ask({box.Offer({50, 65}, "Yes", "yY", {50, 50, 110, 90}),
                  box.Offer({255, 65}, "No", "nN", {255, 50, 305, 90})},
                 Pointing::ClickOrAnyKey) == 0;
}

void OkBox(Laurel& laurel, Point at) {
  const Box box(laurel, {at});
  box.Say(kBoldText, 30, "Click the OK button to continue");
  box.Ask({box.Offer({150, 65}, "OK", kOkKeys, {150, 50, 210, 90})}, Pointing::ClickOrAnyKey);
}

void ResultBox(Laurel& laurel, bool correct, std::string_view line1, std::string_view line2) {
  correct ? CorrectSound(laurel) : WrongSound(laurel);
  // Clipping is off because the box reaches from 190 down to 320, while the centre is only 256
  // high.
  const ScopedViewport centre(laurel.canvas, {kBoardCentre, /*clip=*/false});
  const Box box(laurel,
                {.at = {50, 190}, .colour = correct ? Colour::Green : Colour::Red, .height = 130});
  // A single line goes halfway between the two places, 30 and 60, that a pair of lines takes.
  box.Say(kResultText, line2.empty() ? 45 : 30, line1);
  box.Say(kResultText, 60, line2);
  box.Ask({box.Offer({150, 95}, "OK", kOkKeys, {157, 95, 217, 120})}, Pointing::ClickOrAnyKey);
}

int AskPlayerCount(Laurel& laurel) {
  constexpr Point kAt = {135, 215};
  // The place is meant for the whole screen, but StartAfresh calls this while the viewport is the
  // board's centre.
  const ScopedViewport screen(laurel.canvas, kWholeScreen);
  // The question's box lives inside CountPlayers, so it is gone before the next frame is drawn in
  // the same place. If it lived on here, its end would wipe out that frame.
  const int count = CountPlayers(laurel, kAt);
  DrawFrame(laurel.canvas, {kAt, Colour::Blue});
  DrawText(laurel.canvas, kBoldText, kAt + Point{kMiddle, 40}, "One moment please ...");
  // DrawFrame leaves the lines thick, and no Box is there to make them thin again.
  laurel.canvas.SetThickness(Thickness::Thin);
  return count;
}

std::string InputBox(Laurel& laurel, Point at, std::string_view prompt) {
  const Box box(laurel, {at, Colour::Blue});
  box.Say(kPrompt, 25, prompt);
  // The limit must be the one that the searches use: they take a text of exactly this length as
  // the beginning of a longer one.
  return box.ReadLine(/*size=*/5, /*limit=*/kLongestSearch, "characters");
}

void EnterPlayerName(Laurel& laurel, int player) {
  // Players count from 0 in the code and from 1 on the screen.
  const std::string title = fmt::format("Player {}", player + 1);
  const Box box(laurel, {.at = {50, 90}, .colour = Colour::Blue, .title = title});
  box.Say(kPlainText, 25, "Enter Player's name");
  laurel.settings.PlayerNames[player] = box.ReadLine(/*size=*/6, /*limit=*/12, "letters");
}

}  // namespace trivia
