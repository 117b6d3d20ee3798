/*
 * Turns the words of a statement into texts, formulas, numbers and ramps, looking names up in a
 * scope. The Take methods all advance through TakeWord, so they must be called in the order of the
 * words. A name in an inner block hides the same name further out even if it is of the wrong kind,
 * and Known turns the failed search into an exception.
 */
#include "tools/paint/arguments.h"

#include <sstream>
#include <stdexcept>

namespace paint {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  // The added separator keeps an empty last part: "red," gives "red" and "", so a stray comma is
  // not passed over.
  std::istringstream stream(text + separator);
  std::vector<std::string> parts;
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

template <typename Kind>
const Kind& Known(const Kind* value, const std::string& name, const char* kind) {
  if (value == nullptr) throw std::invalid_argument("'" + name + "' is not " + kind);
  return *value;
}

}  // namespace

const std::string& Arguments::TakeWord() {
  if (!More()) throw std::invalid_argument("too few arguments");
  return statement_.words[next_++];
}

std::string Arguments::TakeText() {
  const std::string& word = TakeWord();
  if (word.starts_with('"')) return word.substr(1);
  return Known(scope_.Find<std::string>(word), word, "a text");
}

Formula Arguments::TakeFormula() { return FormulaOf(TakeWord()); }

Ramp Arguments::TakeRamp() {
  Ramp ramp;
  for (const std::string& part : Split(TakeWord(), ',')) {
    const Ramp tones = part.find('+') == std::string::npos ? RampNamed(part) : Ramp{Mix(part)};
    ramp.insert(ramp.end(), tones.begin(), tones.end());
  }
  return ramp;
}

Value Arguments::TakeValue() {
  // Only looks at the word. The method chosen below takes it, or throws if there is none.
  const std::string word = More() ? statement_.words[next_] : "";
  if (word.starts_with('"') || scope_.Find<std::string>(word) != nullptr) return TakeText();
  // The first name decides: "night,red+blue" is a ramp if "night" is one.
  if (scope_.Find<Ramp>(word.substr(0, word.find_first_of(",+*"))) != nullptr) return TakeRamp();
  return TakeNumber();
}

const Ramp& Arguments::RampNamed(const std::string& name) const {
  return Known(scope_.Find<Ramp>(name), name, "a colour or a ramp");
}

Tone Arguments::Mix(const std::string& text) const {
  Tone mix{};
  double total = 0;
  for (const std::string& part : Split(text, '+')) {
    const std::size_t times = part.find('*');
    const double weight = times == std::string::npos ? 1 : FormulaOf(part.substr(times + 1))({});
    // A ramp lends a mix its first tone. With pure colours, red+blue*3 has a total of 4 and shares
    // of 0.25 and 0.75.
    const Tone& tone = RampNamed(part.substr(0, times)).front();
    for (int i = 0; i < kMaxColours; ++i) mix[i] += tone[i] * weight;
    total += weight;
  }
  for (float& share : mix) share /= total;
  return mix;
}

Formula Arguments::FormulaOf(const std::string& text) const {
  return ReadFormula(text, [this](const std::string& name) {
    return Known(scope_.Find<double>(name), name, "a number");
  });
}

}  // namespace paint
