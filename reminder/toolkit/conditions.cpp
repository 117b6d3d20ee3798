// The test of a record against the conditions of a query.
#include "reminder/toolkit/conditions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "platform/runtime/text.h"

namespace toolkit {
namespace {

using runtime::Clip;
using runtime::Trim;
using runtime::Variable;

// Tests a record's fields against query conditions. `MeetsAll` pairs conditions with fields and
// calls `QBETEST`, which wraps the field in an `Operand` and picks a comparison by operator. The
// operand views the field's own characters, or digits in its own buffer, so a test copies no text.
// `Value` uses the same wrapper to take an owned copy out of a field.
enum class Case { Counts, Ignored };

unsigned char Folded(char character, Case letters) {
  const bool folds = letters == Case::Ignored && character >= 'a' && character <= 'z';
  // Only a to z fold; accented letters of the code page compare as they are. The unsigned result
  // sorts characters from 80h up after the ASCII ones.
  return folds ? character - 'a' + 'A' : character;
}

/// A field's value, both ways, without a copy of its text.
class Operand {
 public:
  explicit Operand(const Variable& variable) {
    if (const auto* number = std::get_if<int*>(&variable)) {
      number_ = **number;
      text_ = {digits_.data(), std::to_chars(digits_.begin(), digits_.end(), **number).ptr};
    } else if (const auto* chars = std::get_if<std::span<char>>(&variable)) {
      // This views the field's storage, so the operand must not outlive the field or see it
      // change.
      text_ = Clip({chars->data(), chars->size()});
    }
  }
  // A copy's `text_` would still point into the digits of the operand it was copied from.
  Operand(const Operand&) = delete;
  Operand& operator=(const Operand&) = delete;

  Value value() const { return {number_.value_or(0), std::string(text_)}; }

  /// Blank, or a number that is 0.
  bool IsEmpty() const {
    std::string_view digits = Trim(text_);
    if (digits.empty()) return true;
    if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
    const auto zeros = std::ranges::count(digits, '0');
    const bool has_point = digits.find('.') != std::string_view::npos;
    // "-0.00" is empty: after the sign, three zeros and one point make up all four characters. A
    // lone "." is not, as it has no zero.
    return zeros > 0 && zeros + (has_point ? 1 : 0) == std::ssize(digits);
  }

  bool Contains(const Value& entry, Case letters) const {
    const auto same = [letters](char a, char b) {
      return Folded(a, letters) == Folded(b, letters);
    };
    const std::string_view part = Trim(entry.text);
    // A blank entry is contained in nothing, not in everything.
    return !part.empty() &&
           std::search(text_.begin(), text_.end(), part.begin(), part.end(), same) != text_.end();
  }

  /// Texts compare as if the shorter were filled with blanks.
  std::strong_ordering Compare(const Value& entry, Case letters) const {
    // A number field ignores the entry's text, so whoever builds the entry must fill in `number`.
    if (number_) return *number_ <=> entry.number;
    const auto at = [letters](std::string_view text, std::size_t index) {
      return Folded(index < text.size() ? text[index] : ' ', letters);
    };
    // "AB" equals "AB  " and is less than "ABC", because the blank sorts before the C.
    for (std::size_t index = 0; index < std::max(text_.size(), entry.text.size()); ++index) {
      const auto order = at(text_, index) <=> at(entry.text, index);
      if (std::is_neq(order)) return order;
    }
    return std::strong_ordering::equal;
  }

 private:
  std::optional<int> number_;
  // Room for the longest int: "-2147483648" has 11 characters, which is 9 + 2.
  std::array<char, std::numeric_limits<int>::digits10 + 2> digits_{};
  std::string_view text_;
};

}  // namespace

Value Value::Of(const Variable& variable) { return Operand(variable).value(); }

void Value::CopyTo(const Variable& variable) const {
  if (const auto* target = std::get_if<int*>(&variable)) {
    **target = number;
  } else if (const auto* chars = std::get_if<std::span<char>>(&variable)) {
    // Fitting the text to the field's size overwrites the whole field, so nothing of a longer
    // earlier value remains.
    std::ranges::copy(runtime::Left(text, static_cast<int>(chars->size())), chars->begin());
  }
}

bool QBETEST(const Variable& field, const Condition& condition) {
  const Operand operand(field);
  const auto& [op, entry, upper] = condition;
  switch (op) {
    case Operator::Anything: return true;
    case Operator::Exact: return std::is_eq(operand.Compare(entry, Case::Ignored));
    case Operator::NotEmpty: return !operand.IsEmpty();
    case Operator::Empty: return operand.IsEmpty();
    case Operator::Other: return std::is_neq(operand.Compare(entry, Case::Ignored));
    case Operator::ContainsInCase: return operand.Contains(entry, Case::Counts);
    case Operator::Contains: return operand.Contains(entry, Case::Ignored);
    case Operator::Greater: return std::is_gt(operand.Compare(entry, Case::Counts));
    case Operator::AtLeast: return std::is_gteq(operand.Compare(entry, Case::Counts));
    case Operator::Less: return std::is_lt(operand.Compare(entry, Case::Counts));
    case Operator::AtMost: return std::is_lteq(operand.Compare(entry, Case::Counts));
    // Both ends belong to the range: 10 to 20 takes 10 and 20. Letter case is ignored here, unlike
    // in the four order comparisons above.
    case Operator::Range:
      return std::is_gteq(operand.Compare(entry, Case::Ignored)) &&
             (!upper || std::is_lteq(operand.Compare(*upper, Case::Ignored)));
  }
  return true;
}

// Without conditions each record passes. The test stops at the first condition that fails. Every
// key in `conditions` must be a valid index into `fields`, since the span does not check it.
bool MeetsAll(std::span<const Variable> fields, const Conditions& conditions) {
  return std::ranges::all_of(conditions, [fields](const auto& placed) {
    const auto& [qbefield, condition] = placed;
    return QBETEST(fields[qbefield], condition);
  });
}

}  // namespace toolkit
