/*
 * Runs the whole program on a test PC, plays it through the keyboard and compares its screen with
 * what should be there. Start keeps a pointer to the state that lives inside the running program,
 * and the playing and looking methods go through it, so they need a started program. The keys are
 * worked out on a copy of the game; texts are checked by drawing them again on a second canvas.
 */
#include "tests/puzzle/fixture.h"

#include <chrono>
#include <span>
#include <vector>

#include "puzzle/program.h"

namespace puzzle {

void HolmfeldTest::Start() {
  // The state is a local of the program's function, so app must not be used once that has
  // returned.
  pc.Start([this](pc::Machine& machine) {
    Holmfeld state{machine};
    app = &state;
    PastureMain(state);
  });
}

void HolmfeldTest::OpenMenu(bool with_sound) {
  // Typed ahead, which keeps the intro short.
  for (const char key : {with_sound ? '1' : '0', ' '}) pc.machine().keyboard.Put(host::Typed(key));
  Start();
}

void HolmfeldTest::Restart() {
  // The answer about sound was stored in the first run, so only the intro is left to be skipped.
  pc.Reboot();
  Start();
  pc.Type(" ");
}

void HolmfeldTest::WinLevel() {
  using host::Scan;
  // The whole way is planned on a copy of the game and typed ahead, which is much quicker.
  std::vector<host::Keystroke> keys;
  for (Game plan = game(); plan.HolesLeft > 0;) {
    const auto [step, with_lid] = BestMove(plan);
    plan.Walk(step);
    if (with_lid) plan.PutLid();
    // The lid is taken in hand before the step that puts it down, so Enter goes ahead of the
    // arrow.
    if (with_lid) keys.push_back(host::Pressed(Scan::Enter));
    if (step.x != 0) keys.push_back(host::Pressed(step.x > 0 ? Scan::Right : Scan::Left));
    if (step.y != 0) keys.push_back(host::Pressed(step.y > 0 ? Scan::Down : Scan::Up));
  }
  // The last key is held back to be pressed by itself. There is at least one, as the level still
  // has holes.
  for (const host::Keystroke key : std::span(keys).first(keys.size() - 1)) {
    pc.machine().keyboard.Put(key);
  }
  pc.Press(keys.back());
  while (game().LevelState == Outcome::Playing && !pc.exit_code()) pc.Pass(std::chrono::seconds{1});
}

void HolmfeldTest::WinOneLevelAndGiveUp() {
  WinLevel();
  pc.Type(" \x1by ");
}

bool HolmfeldTest::Shows(const Label& label) {
  pc::Video video(pc::Adapter::Vga);
  graphics::Canvas stencil(video);
  pc::Random random(1);
  // The stencil is drawn in one plain ink and only marks which pixels belong to the letters; the
  // rest, such as the background, is not compared.
  const int end = Lettering(stencil, random).DrawFont(label, label.at, {Ink::Cream, Ink::Cream});
  const host::Picture screen = pc.Picture();
  const Shading face = label.style.tint.face;
  for (int y = label.at.y; y < label.at.y + 40; ++y) {
    for (int x = label.at.x; x < end; ++x) {
      if (stencil.Pixel({x, y}) == pc::Colour::Black) continue;
      const auto ink = static_cast<Ink>(screen.At(x, y));
      if (ink != face.colour1 && ink != face.colour2) return false;
    }
  }
  return true;
}

bool HolmfeldTest::Shows(Point at, const graphics::Image& image) {
  return app->canvas.GetImage({at.x, at.y, at.x + image.width() - 1, at.y + image.height() - 1}) ==
         image;
}

bool HolmfeldTest::ShowsCell(Place at, Cell cell) {
  return Shows(CornerOf(at), images().CellImages[static_cast<int>(cell)]);
}

bool HolmfeldTest::ShowsWalker(Place at, Cell cell) {
  return Shows(CornerOf(at), images().PlayerImages[static_cast<int>(cell)]);
}

}  // namespace puzzle
