/*
 * Runs the game on a simulated PC, steers it by keys and clicks, and judges what it shows. Launch,
 * OpenMenu and OpenBoard build on each other, so the environment must be set before them. The
 * helpers that read `laurel` need it to have been created. Text is checked by drawing it on a
 * private canvas and comparing pixels with the real screen.
 */
#include "tests/trivia/laurel_test.h"

#include <cstdlib>

#include "trivia/trivia_main.h"

namespace trivia {

LaurelTest::LaurelTest() {
  // Shows can draw only in fonts that are registered here. ASSERT macros cannot be used in a
  // constructor, hence EXPECT.
  for (const Font font : {Font::Small, Font::SansSerif, Font::Simplex}) {
    EXPECT_EQ(scratch_.RegisterFont(font), graphics::Result::Ok);
  }
  EXPECT_EQ(scratch_.Open(), graphics::Result::Ok);
}

void LaurelTest::Launch(std::vector<std::string> arguments) {
  // The program runs on a reference to `laurel`, so it must have stopped before that is reset.
  pc.Stop();
  laurel.reset();
  pc.Reboot();
  pc.printed.clear();
  pc.environment.arguments = std::move(arguments);
  pc.Start([this](pc::Machine& machine) { TriviaMain(laurel.emplace(machine)); });
}

void LaurelTest::OpenMenu(std::vector<std::string> arguments) {
  arguments.emplace_back("-");
  Launch(std::move(arguments));
  // Without a mouse driver there is one more thing to answer before the Enter.
  if (!laurel->Mouse.driver_present()) pc.Press(pc::Scan::Ins);
  pc.Type("\r");
}

void LaurelTest::OpenBoard(std::vector<std::string> arguments) {
  OpenMenu(std::move(arguments));
  pc.Type("b");
}

void LaurelTest::Click(Point at) {
  if (laurel->Mouse.driver_present()) return pc.Click({at.x, at.y});
  // Steps of 25 pixels bring the arrow within 12 of any place.
  const auto walk = [&](int Point::* axis, pc::Scan back, pc::Scan on) {
    // A distance of 60 shrinks to 35 and then to 10. Even 13 becomes -12 and ends the walk, but
    // only while the step is 25: a wider one could swing to and fro for ever.
    for (int way; std::abs(way = at.*axis - laurel->Mouse.GetPos().*axis) > 12;) {
      pc.Press(way < 0 ? back : on);
    }
  };
  walk(&Point::x, pc::Scan::Left, pc::Scan::Right);
  walk(&Point::y, pc::Scan::Up, pc::Scan::Down);
  pc.Press(pc::Scan::Ins);
}

void LaurelTest::PointAt(Point at) { pc.Send(host::MouseEvent{.at = {at.x, at.y}}); }

bool LaurelTest::Shows(const TextStyle& style, Point at, std::string_view text) {
  const Rect band = {0, at.y - 20, graphics::kScreen.right, at.y + 40};
  const Rect arrow = RectAt(laurel->Mouse.GetPos(), {12, 12});
  DrawBar(scratch_, band, Colour::Black);
  // Drawn in white whatever the style says, so that black marks where there is no text. The ground
  // between the letters is therefore not compared.
  DrawText(scratch_, style.In(Colour::White), at, text);
  for (int y = band.top; y <= band.bottom; ++y) {
    for (int x = band.left; x <= band.right; ++x) {
      if (scratch_video_.pixels.Pixel(x, y) == Colour::Black || arrow.Contains({x, y})) continue;
      if (pc.machine().video.pixels.Pixel(x, y) != style.colour) return false;
    }
  }
  return true;
}

bool LaurelTest::BoxSays(Point at, std::string_view text) {
  // An area filled with the text's colour would satisfy Shows, so a pixel beside the text is
  // tested too.
  return pc.machine().video.pixels.Pixel(at.x - 176, at.y + 5) == Colour::White &&
         Shows({.size = 6, .horizontal = Horizontal::Centre}, at, text);
}

bool LaurelTest::AtMainMenu() {
  return pc.machine().video.pixels.Pixel(475, 456) == Colour::LightRed &&
         Shows({.size = 5, .horizontal = Horizontal::Centre, .vertical = Vertical::Centre},
               {110, 462}, "Board Game");
}

bool LaurelTest::AtTurnMenu() {
  return pc.machine().video.pixels.Pixel(100, 300) == Colour::Black &&
         Shows({.colour = Colour::White}, InCentre(100, 232),
               "Click a box with the left mouse button");
}

int Differences(const host::Picture& one, const host::Picture& other, Rect spared) {
  int count = 0;
  // Both pictures must have the same size, as only that of the first is looked at.
  for (int y = 0; y < one.height; ++y) {
    for (int x = 0; x < one.width; ++x) {
      if (one.At(x, y) != other.At(x, y) && !spared.Contains({x, y})) ++count;
    }
  }
  return count;
}

}  // namespace trivia
