/*
 * Carries out a scene's statements one after another on a canvas. Run goes through a block and
 * Obey finds what each verb means; shapes gather in shape_, and Ink or Confine then uses them up.
 * Names, transform, font and open pixels travel in a State that each inner block gets a copy of,
 * so they end with the block. The canvas, the palette and the gathered shape belong to the
 * Painter, and changes to them outlast the block.
 */
#include "tools/paint/scene.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "tools/paint/arguments.h"
#include "tools/paint/coverage.h"
#include "tools/paint/figures.h"

namespace paint {
namespace {

/// What a block inherits, and what ends with it.
struct State {
  Scope scope;
  Transform transform;
  std::string font;
  // A block shares its parent's pixels without copying them. They are never changed in place:
  // Confine builds a new set and swaps the pointer.
  std::shared_ptr<const std::vector<bool>> open;  ///< The pixels that may be painted; null for all.

  // The inner scope keeps the address of this one, so this State must stay where it is for as long
  // as the inner one is used.
  State Inner() const { return {{&scope}, transform, font, open}; }
};

class Painter {
 public:
  void Run(const std::vector<Statement>& block, State state) {
    for (const Statement& statement : block) {
      // The try stands inside the loop so that a fault is reported with the line of the statement
      // that raised it.
      try {
        Obey(statement, state);
      } catch (const std::invalid_argument& fault) {
        statement.line.Fail(fault.what());
      }
    }
  }

  Image Result() const { return canvas_.Dithered(palette_); }

 private:
  void Obey(const Statement& statement, State& state) {
    if (statement.words.empty()) return Run(statement.block, state.Inner());
    const std::string& verb = statement.words[0];
    Arguments arguments(statement, state.scope);
    // Definitions come first, so a scene can give a built-in verb a meaning of its own. The
    // readers take nothing when the verb is not theirs, which leaves the arguments whole for the
    // next one to try.
    if (const auto* definition = state.scope.Find<const Statement*>(verb)) {
      Call(**definition, arguments, state);
    } else if (const auto shape = ReadShape(verb, arguments, state.font)) {
      Add(*shape, state.transform);
    } else if (const auto transform = ReadTransform(verb, arguments)) {
      // The new transform goes on the right and so works in the axes set up before it. After "move
      // 32 32" and "turn 90", the point (20, 0) is first turned to (0, 20) and then moved to (32,
      // 52).
      state.transform = state.transform * *transform;
    } else {
      (this->*FindCommand(verb))(arguments, state);
    }
    if (arguments.More()) throw std::invalid_argument("too many arguments");
  }

  using Command = void (Painter::*)(Arguments&, State&);

  static Command FindCommand(const std::string& verb) {
    static const std::map<std::string, Command> commands = {
        {"canvas", &Painter::NewCanvas},
        {"colour", &Painter::NewColour},
        {"let", &Painter::Let},
        {"define", &Painter::Define},
        {"font", &Painter::Font},
        {"repeat", &Painter::Repeat},
        {"if", &Painter::If},
        {"fill", &Painter::Fill},
        {"stroke", &Painter::Band<Side::Both>},
        {"glow", &Painter::Band<Side::Outside>},
        {"inset", &Painter::Band<Side::Inside>},
        {"clip", &Painter::Confine<Side::Inside>},
        {"mask", &Painter::Confine<Side::Outside>},
    };
    if (!commands.contains(verb)) throw std::invalid_argument("'" + verb + "' is not a statement");
    return commands.at(verb);
  }

  void NewCanvas(Arguments& arguments, State&) {
    const Point size = arguments.TakePoint();
    // painted_ catches painting that was done while the canvas was still 0 by 0.
    if (canvas_.Width() > 0 || painted_) throw std::invalid_argument("the canvas must come first");
    if (size.x < 1 || size.y < 1) throw std::invalid_argument("the canvas is empty");
    canvas_ = Canvas(size.x, size.y);
  }

  void NewColour(Arguments& arguments, State& state) {
    if (colours_ == kMaxColours) throw std::invalid_argument("the palette is full");
    Tone tone{};
    // A plain colour is a tone with all its weight in its own place of the palette. That place
    // stays taken when the block that named the colour ends.
    tone[colours_] = 1;
    state.scope.values[arguments.TakeWord()] = Ramp{tone};
    const int rgb = arguments.Whole().line.Integer(arguments.TakeWord());
    const auto byte = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    palette_[colours_++] = {byte(16), byte(8), byte(0)};
  }

  void Let(Arguments& arguments, State& state) {
    const std::string& name = arguments.TakeWord();
    state.scope.values[name] = arguments.TakeValue();
  }

  void Define(Arguments& arguments, State& state) {
    // Only the statement's address is stored, so the statements must outlive the run. The
    // parameter words are then taken merely so that Obey does not find arguments left over.
    state.scope.values[arguments.TakeWord()] = &arguments.Whole();
    while (arguments.More()) arguments.TakeWord();
  }

  void Call(const Statement& definition, Arguments& arguments, const State& state) {
    State inner = state.Inner();
    // The first two words are "define" and the name itself. Arguments are worked out in the
    // caller's scope, and the body inherits the caller's state, not that of the place where it was
    // defined.
    for (const std::string& parameter : std::span(definition.words).subspan(2)) {
      inner.scope.values[parameter] = arguments.TakeValue();
    }
    Run(definition.block, std::move(inner));
  }

  void Font(Arguments& arguments, State& state) { state.font = arguments.TakeText(); }

  void Repeat(Arguments& arguments, State& state) {
    const std::string& name = arguments.TakeWord();
    const double count = arguments.TakeNumber();
    // A broken count rounds up: 2.5 gives the rounds 0, 1 and 2. Each round starts from the outer
    // state, so transforms do not build up from one to the next.
    for (int round = 0; round < count; ++round) {
      State inner = state.Inner();
      inner.scope.values[name] = 1.0 * round;
      Run(arguments.Whole().block, std::move(inner));
    }
  }

  void If(Arguments& arguments, State& state) {
    if (arguments.TakeNumber() != 0) Run(arguments.Whole().block, state.Inner());
  }

  void Add(const Shape& shape, const Transform& transform) {
    // The old shape is dropped only when a new one begins, which lets one shape be filled and then
    // stroked. Points are transformed as they are added, so later transforms do not move them.
    if (std::exchange(painted_, false)) shape_.clear();
    for (Contour contour : shape) {
      for (Point& point : contour) point = transform(point);
      shape_.push_back(std::move(contour));
    }
  }

  void Fill(Arguments& arguments, State& state) {
    Ink(Interior(shape_, CanvasSize()), arguments, state);
  }

  template <Side side>
  void Band(Arguments& arguments, State& state) {
    // The width follows the scale of the transform. A stroke lies on both sides of the outline, so
    // a width of 6 reaches 3 each way.
    const double width = arguments.TakeNumber() * state.transform.Magnification();
    if (!(width > 0)) throw std::invalid_argument("a width must be more than 0");
    Ink(Border(shape_, CanvasSize(), side == Side::Both ? width / 2 : width, side), arguments,
        state);
  }

  template <Side side>
  void Confine(Arguments&, State& state) {
    // A clip starts with all pixels closed and opens those inside that were open before, so clips
    // can only narrow. A mask starts from what is open now, or from everything, and closes the
    // pixels inside.
    std::vector<bool> open(canvas_.Width() * canvas_.Height(), side == Side::Outside);
    if (state.open && side == Side::Outside) open = *state.open;
    for (const Covered& pixel : Interior(shape_, CanvasSize())) {
      open[Index(pixel)] = side == Side::Inside && IsOpen(pixel, state);
    }
    state.open = std::make_shared<std::vector<bool>>(std::move(open));
    painted_ = true;
  }

  void Ink(const Coverage& coverage, Arguments& arguments, const State& state) {
    const Ramp ramp = arguments.TakeRamp();
    const Formula position = arguments.More() ? arguments.TakeFormula() : &Sample::t;
    // An empty formula stands for full opacity.
    const Formula opacity = arguments.More() ? arguments.TakeFormula() : nullptr;
    const Transform inverse = state.transform.Inverse();
    for (const Covered& pixel : coverage) {
      if (!IsOpen(pixel, state)) continue;
      // Formulas see the pixel's centre in the coordinates in force when painting: after "move 32
      // 32", pixel (32, 32) has x and y of 0.5.
      const Point place = inverse({pixel.x + 0.5, pixel.y + 0.5});
      const Sample sample{place.x, place.y, pixel.t, pixel.lit};
      canvas_.Blend(pixel.x, pixel.y, ToneAt(ramp, position(sample)),
                    opacity ? opacity(sample) : 1);
    }
    painted_ = true;
  }

  Size CanvasSize() const { return {canvas_.Width(), canvas_.Height()}; }
  int Index(const Covered& pixel) const { return pixel.y * canvas_.Width() + pixel.x; }
  bool IsOpen(const Covered& pixel, const State& state) const {
    return !state.open || (*state.open)[Index(pixel)];
  }

  Canvas canvas_{0, 0};
  host::Palette palette_{};
  int colours_ = 0;
  Shape shape_;
  bool painted_ = false;  ///< The next shape begins anew.
};

}  // namespace

Image Paint(const std::vector<tools::Line>& scene) {
  State state;
  state.scope.values["clear"] = Ramp{Tone{}};
  Painter painter;
  // The statements are a temporary that lives until this call ends, which is as long as the
  // definitions pointing into them are needed.
  painter.Run(ReadStatements(scene), std::move(state));
  return painter.Result();
}

}  // namespace paint
