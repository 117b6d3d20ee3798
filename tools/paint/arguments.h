// What the words of a statement mean, given the names in force.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "tools/paint/canvas.h"
#include "tools/paint/formula.h"
#include "tools/paint/shape.h"
#include "tools/paint/statement.h"

namespace paint {

/// What a name can stand for: a number, a ramp or colour, a text, or a definition.
using Value = std::variant<double, Ramp, std::string, const Statement*>;

/// The names of one block, in front of those of the blocks that it runs in.
struct Scope {
  const Scope* outer = nullptr;
  std::map<std::string, Value> values;

  /// Null if the name is unknown or stands for another kind of thing.
  template <typename Kind>
  const Kind* Find(const std::string& name) const {
    const auto found = values.find(name);
    if (found != values.end()) return std::get_if<Kind>(&found->second);
    return outer == nullptr ? nullptr : outer->Find<Kind>(name);
  }
};

/// Hands out the words after a statement's first, one at a time. A word that is missing or of the
/// wrong kind throws std::invalid_argument.
class Arguments {
 public:
  Arguments(const Statement& statement, const Scope& scope)
      : statement_(statement), scope_(scope) {}

  const Statement& Whole() const { return statement_; }
  bool More() const { return next_ < statement_.words.size(); }

  const std::string& TakeWord();
  std::string TakeText();
  Formula TakeFormula();
  double TakeNumber() { return TakeFormula()({}); }
  double TakeNumberOr(double otherwise) { return More() ? TakeNumber() : otherwise; }
  Point TakePoint() { return {TakeNumber(), TakeNumber()}; }
  Ramp TakeRamp();
  /// A text, a ramp or a number, whichever the word is.
  Value TakeValue();

 private:
  const Ramp& RampNamed(const std::string& name) const;
  Tone Mix(const std::string& text) const;
  Formula FormulaOf(const std::string& text) const;

  const Statement& statement_;
  const Scope& scope_;
  std::size_t next_ = 1;
};

}  // namespace paint
