#include "puzzle/intro.h"

#include <vector>

namespace puzzle {
namespace {

using graphics::Image;

/// The whole frames on the screen. The border around them is the same pattern, cut off.
constexpr Point kFieldCorner{70, 40};
constexpr int kFieldColumns = 5;
constexpr int kFieldRows = 4;
/// The movement starts in the lowest row and never comes back to it.
constexpr Point kStartCell{2, 3};
constexpr int kWanderRows = 3;

constexpr int kFadeInSteps = 63;
constexpr int kFadeOutSteps = 31;

class Intro {
 public:
  explicit Intro(Holmfeld& app) : app_(app), IntroFrames(LoadIntroFrames(app.machine.files)) {}

  void Play() {
    for (int row = -1; row <= kFieldRows; ++row) {
      for (int column = -1; column <= kFieldColumns; ++column) Draw({column, row}, kIntroFrames);
    }
    for (int part = 0; part <= kFadeInSteps; ++part) FadeStep(part, kFadeInSteps);
    Wander();
    while (frame_ != kIntroFrames) Animate();
    for (int part = kFadeOutSteps; part >= 0; --part) FadeStep(part, kFadeOutSteps);
  }

 private:
  void Draw(Point cell, int frame) {
    const Point offset{cell.x * kIntroFramePixels, cell.y * kIntroFramePixels};
    app_.canvas.PutImage(kFieldCorner + offset, IntroFrames[frame - 1]);
  }

  void FadeStep(int part, int whole) {
    app_.fader.Show(kIntroPalette, part, whole);
    app_.machine.WaitRetrace();
  }

  void Animate() {
    app_.machine.WaitRetrace();
    Draw(cell_, frame_);
    if (frame_ == 1) direction_ = 1;
    if (frame_ == kIntroFrames) direction_ = -1;
    frame_ += direction_;
  }

  /// Moves to another cell each time the one before has come to rest.
  void Wander() {
    pc::Random& random = app_.machine.random;
    do {
      const bool coming_to_rest = frame_ == kIntroFrames;
      Animate();
      if (coming_to_rest) cell_ = {random.Below(kFieldColumns), random.Below(kWanderRows)};
    } while (!app_.machine.console.KeyWaiting());
  }

  Holmfeld& app_;
  const std::vector<Image> IntroFrames;
  Point cell_ = kStartCell;
  int frame_ = 1;
  int direction_ = 1;
};

}  // namespace

void PlayIntro(Holmfeld& app) {
  app.fader.Show(Palette{});
  Intro(app).Play();
}

}  // namespace puzzle
