// A change to a variable that undoes itself.
#pragma once

#include <type_traits>
#include <utility>

namespace runtime {

/// Gives the variable its old value back at the end of the scope.
template <typename Value>
class ScopedValue {
 public:
  explicit ScopedValue(Value& variable) : variable_(variable), old_(variable) {}
  ScopedValue(Value& variable, std::type_identity_t<Value> meanwhile)
      : variable_(variable), old_(std::exchange(variable, std::move(meanwhile))) {}
  ~ScopedValue() { variable_ = std::move(old_); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  Value& variable_;
  Value old_;
};

}  // namespace runtime
