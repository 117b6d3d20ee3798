#include "puzzle/level_screen.h"

#include <chrono>
#include <optional>

#include "puzzle/side_panel.h"

namespace puzzle {
namespace {

using graphics::Image;

constexpr std::chrono::milliseconds kBlinkPause{200};

/// The keys that count while walking, and those that count with a lid in hand.
constexpr Key WalkKeys[] = {kEnter, kEsc, kF1, kF2, kDown, kLeft, kRight, kUp, '2', '4', '6', '8'};
constexpr Key LidKeys[] = {kEsc, kDown, kLeft, kRight, kUp, '2', '4', '6', '8'};

/// The arrow keys, and the digits that they share the keypad with.
std::optional<Place> StepFor(Key key) {
  if (key == kDown || key == '2') return Place{0, 1};
  if (key == kLeft || key == '4') return Place{-1, 0};
  if (key == kRight || key == '6') return Place{1, 0};
  if (key == kUp || key == '8') return Place{0, -1};
  return std::nullopt;
}

class LevelScreen {
 public:
  explicit LevelScreen(Holmfeld& app)
      : app_(app), game_(app.game), images_(app.images.sets[app.game.size.number - 1]) {}

  void Run() {
    DrawPasture();
    app_.fader.FadeIn();
    PlayLevel();
    ShowOutcome(app_);
    Reveal();
    app_.keys.WaitKey();
    app_.fader.FadeOut();
  }

 private:
  void Put(Place at, const Image& image) {
    app_.canvas.PutImage({at.x * game_.size.CellPixels, at.y * game_.size.CellPixels}, image);
  }
  void DrawCell(Place at, Cell cell) { Put(at, images_.CellImages[static_cast<int>(cell)]); }
  void DrawWalkerOn(Cell cell) { Put(game_.walker, images_.PlayerImages[static_cast<int>(cell)]); }
  void DrawWalker() { DrawWalkerOn(game_.pasture.At(game_.walker)); }
  void DrawLidInHand() { DrawWalkerOn(Cell::Lid); }

  /// The pasture as `shown` has it, with the walker.
  void DrawCells(const Pasture& shown) {
    for (int y = 0; y < shown.side(); ++y) {
      for (int x = 0; x < shown.side(); ++x) DrawCell({x, y}, shown.At({x, y}));
    }
    DrawWalker();
  }

  void DrawPasture() {
    DrawSidePanel(app_);
    DrawCells(Pasture(game_.size.GridSide));
  }

  void Reveal() { DrawCells(game_.pasture); }

  void PlayLevel() {
    while (game_.LevelState == Outcome::Playing) {
      Obey(app_.keys.NextKeyOf(WalkKeys));
      game_.TestForEnd();
    }
  }

  void Obey(Key key) {
    switch (key) {
      case kEnter: PlaceLid(); break;
      case kEsc: AskToQuit(); break;
      case kF1: ShowPlayHelp(app_); break;
      case kF2: ToggleSound(app_); break;
      default:
        if (Walk(key)) DrawWalker();
    }
  }

  /// Takes the key's step, if it has one that stays on the pasture, and uncovers the cell left.
  bool Walk(Key key) {
    const Place LastWalker = game_.walker;  // `LastWalkerX` and `LastWalkerY`.
    const std::optional<Place> step = StepFor(key);
    if (!step || !game_.Walk(*step)) return false;
    DrawCell(LastWalker, game_.pasture.At(LastWalker));
    return true;
  }

  void AskToQuit() {
    ShowMessage(app_, "", "quit?");
    if (app_.keys.AnswerIsYes()) game_.LevelState = Outcome::GivenUp;
    CoverMessage(app_);
  }

  void PlaceLid() {
    ShowMessage(app_, "cover", "a hole");
    DrawLidInHand();
    for (bool lid_showing = false;; lid_showing = !lid_showing) {
      const Key LastKey = app_.keys.PollKey();
      PauseBetweenBlinks(LastKey);
      lid_showing ? DrawLidInHand() : DrawWalker();
      if (!IsAmong(LastKey, LidKeys)) continue;

      CoverMessage(app_);
      if (LastKey == kEsc) return DrawWalker();
      if (Walk(LastKey)) break;
    }
    game_.PutLid();
    DrawLidInHand();
    DrawStatusPanel(app_);
  }

  /// Always of the same length. Without a key in hand it is also a wait for one.
  void PauseBetweenBlinks(Key key) {
    pc::Machine& machine = app_.machine;
    const pc::Instant end = machine.Now() + kBlinkPause;
    if (key == kNoKey) app_.keys.IdleUntilKey(end);
    if (const pc::Instant now = machine.Now(); now < end) machine.Delay(end - now);
  }

  Holmfeld& app_;
  Game& game_;
  const ImageSet& images_;
};

}  // namespace

void RunLevel(Holmfeld& app) { LevelScreen(app).Run(); }

}  // namespace puzzle
