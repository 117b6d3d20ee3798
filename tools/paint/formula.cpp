/*
 * Compiles the text of a formula into nested closures, so that no text is looked at again when
 * pixels are worked out. Reader goes through the text once by recursive descent, with one level of
 * recursion for each strength of operator, and joins the parts with Constant and Call. Operators
 * and named functions share the table in FindFunction. Other names are looked up while reading, so
 * their values are fixed in the finished formula; only what depends on the Sample is left open.
 */
#include "tools/paint/formula.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

#include "tools/paint/shape.h"

namespace paint {
namespace {

using Values = std::array<double, 3>;

// The arity may not exceed the size of Values, because Call writes one value for each argument.
// Places beyond the arity hold 0.
struct Function {
  std::size_t arity;
  double (*apply)(const Values&, const Sample&);
};

double Random(double seed) {
  // Seeds are told apart in steps of a sixteenth: 1 and 1.03 both round to 16 and give the same
  // number. The division by 2 to the 32nd keeps the result below 1.
  auto bits = static_cast<std::uint32_t>(std::llround(seed * 16)) + 0x9E3779B9U;
  for (const std::uint32_t factor : {0x7FEB352DU, 0x846CA68BU}) bits = (bits ^ bits >> 16) * factor;
  return (bits ^ bits >> 16) / 0x1p32;
}

double Clamp(double value) { return std::clamp(value, 0.0, 1.0); }

const Function* FindFunction(const std::string& name) {
  using V = const Values&;
  using S = const Sample&;
  // The remainder rounds down, so -1 % 4 is 3 and patterns go on evenly across 0. A square root
  // takes a negative number as 0.
  static const std::map<std::string, Function> functions = {
      {"+", {2, [](V v, S) { return v[0] + v[1]; }}},
      {"-", {2, [](V v, S) { return v[0] - v[1]; }}},
      {"*", {2, [](V v, S) { return v[0] * v[1]; }}},
      {"/", {2, [](V v, S) { return v[0] / v[1]; }}},
      {"%", {2, [](V v, S) { return v[0] - v[1] * std::floor(v[0] / v[1]); }}},
      {"^", {2, [](V v, S) { return std::pow(v[0], v[1]); }}},
      {"<", {2, [](V v, S) { return v[0] < v[1] ? 1.0 : 0.0; }}},
      {">", {2, [](V v, S) { return v[0] > v[1] ? 1.0 : 0.0; }}},
      {"sin", {1, [](V v, S) { return std::sin(v[0] * kDegree); }}},
      {"cos", {1, [](V v, S) { return std::cos(v[0] * kDegree); }}},
      {"abs", {1, [](V v, S) { return std::abs(v[0]); }}},
      {"sqrt", {1, [](V v, S) { return std::sqrt(std::max(v[0], 0.0)); }}},
      {"floor", {1, [](V v, S) { return std::floor(v[0]); }}},
      {"min", {2, [](V v, S) { return std::min(v[0], v[1]); }}},
      {"max", {2, [](V v, S) { return std::max(v[0], v[1]); }}},
      {"clamp", {1, [](V v, S) { return Clamp(v[0]); }}},
      {"between", {3, [](V v, S) { return Clamp((v[0] - v[1]) / (v[2] - v[1])); }}},
      {"random", {1, [](V v, S) { return Random(v[0]); }}},
      {"x", {0, [](V, S s) { return s.x; }}},
      {"y", {0, [](V, S s) { return s.y; }}},
      {"t", {0, [](V, S s) { return s.t; }}},
      {"lit", {0, [](V, S s) { return s.lit; }}},
      {"from", {2, [](V v, S s) { return Length({s.x - v[0], s.y - v[1]}); }}},
      {"around", {2, [](V v, S s) { return std::atan2(s.y - v[1], s.x - v[0]) / kDegree; }}},
  };
  const auto found = functions.find(name);
  return found == functions.end() ? nullptr : &found->second;
}

Formula Constant(double value) {
  return [value](const Sample&) { return value; };
}

Formula Call(const Function& function, std::vector<Formula> arguments) {
  // The closure owns its arguments and copies the function pointer, so a formula stays usable
  // after the Reader is gone.
  return [apply = function.apply, arguments = std::move(arguments)](const Sample& sample) {
    Values values{};
    for (std::size_t i = 0; i < arguments.size(); ++i) values[i] = arguments[i](sample);
    return apply(values, sample);
  };
}

class Reader {
 public:
  Reader(std::string_view text, const Names& names) : text_(text), rest_(text), names_(names) {}

  Formula Whole() {
    Formula formula = Operations();
    // Anything left over is refused, such as the bracket in "2)".
    Require(rest_.empty());
    return formula;
  }

 private:
  /// The operators, loosest first.
  static constexpr std::array<std::string_view, 4> kLevels = {"<>", "+-", "*/%", "^"};

  // Reads operands of the next tighter level and joins them from the left, so 8-3-2 is (8-3)-2 =
  // 3. In 1+2*3 the right side of the plus is read one level tighter and arrives as the whole
  // product, 6. Past the last level stands a single operand.
  Formula Operations(std::size_t level = 0) {
    if (level == kLevels.size()) return Operand();
    Formula left = Operations(level + 1);
    while (!rest_.empty() && kLevels[level].find(rest_[0]) != std::string_view::npos) {
      // The lookup is not checked for null, so each character in kLevels must have its entry in
      // the function table.
      const Function& operation = *FindFunction({rest_[0]});
      rest_.remove_prefix(1);
      left = Call(operation, {left, Operations(level + 1)});
    }
    return left;
  }

  Formula Operand() {
    // A leading minus becomes 0 minus what follows, read at the level of powers: -2^2 is -4, while
    // -2*3 is (-2)*3.
    if (Take('-')) return Call(*FindFunction("-"), {Constant(0), Operations(kLevels.size() - 1)});
    if (Take('(')) {
      Formula inner = Operations();
      Require(Take(')'));
      return inner;
    }
    Require(!rest_.empty());
    return std::isalpha(rest_[0]) ? Named() : Number();
  }

  Formula Number() {
    double value = 0;
    const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value);
    Require(error == std::errc());
    rest_ = {end, rest_.end()};
    return Constant(value);
  }

  Formula Named() {
    std::string name;
    for (; !rest_.empty() && (std::isalnum(rest_[0]) || rest_[0] == '_'); rest_.remove_prefix(1)) {
      name += rest_[0];
    }
    // Functions come before the scene's names, so a name such as t or min cannot be given another
    // meaning inside a formula.
    const Function* function = FindFunction(name);
    if (function == nullptr) return Constant(names_(name));
    std::vector<Formula> arguments;
    while (arguments.size() < function->arity) {
      // An opening bracket comes before the first argument and a comma before each later one. With
      // arity 0 the loop does not run, and x or lit stands without brackets.
      Require(Take(arguments.empty() ? '(' : ','));
      arguments.push_back(Operations());
    }
    Require(arguments.empty() || Take(')'));
    return Call(*function, std::move(arguments));
  }

  bool Take(char wanted) {
    if (!rest_.starts_with(wanted)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  void Require(bool condition) const {
    if (!condition) throw std::invalid_argument(fmt::format("'{}' is not a formula", text_));
  }

  // The whole text is kept for the message of a fault, while rest_ shrinks from the front as it is
  // read.
  std::string_view text_;
  std::string_view rest_;
  const Names& names_;
};

}  // namespace

Formula ReadFormula(std::string_view text, const Names& names) {
  return Reader(text, names).Whole();
}

}  // namespace paint
