// The conditions of a query by example, and the test of a record against them.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "platform/runtime/field.h"

namespace toolkit {

/// Each is the character that stands for it beside its field.
enum class Operator : char {
  Anything = '*',
  Exact = '=',
  NotEmpty = '\xFB',
  Empty = '\xED',
  Other = '~',
  ContainsInCase = 't',
  Contains = 'c',
  Greater = '>',
  AtLeast = '\xF2',
  Less = '<',
  AtMost = '\xF3',
  Range = 'r',
};

/// What a field held: a number, date or time both as a number and in digits, or its whole text.
struct Value {
  int number = 0;
  std::string text;

  static Value Of(const runtime::Variable& variable);
  void CopyTo(const runtime::Variable& variable) const;
};

struct Condition {
  Operator qbeop = Operator::Anything;
  Value qbevalue;
  std::optional<Value> upper;  ///< Where a range ends; without it, the range is open.
};

/// By the place of their field in the query form, counted from 0.
using Conditions = std::map<int, Condition>;

/// Whether a field of a record meets the condition. A scan asks once for every record, so this
/// neither draws nor allocates.
bool QBETEST(const runtime::Variable& field, const Condition& condition);

/// Whether a record, given as the variables of the query form's fields, meets every condition:
/// the `qberesult`.
bool MeetsAll(std::span<const runtime::Variable> fields, const Conditions& conditions);

}  // namespace toolkit
