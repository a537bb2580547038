#pragma once

#include <charconv>
#include <string>
#include <type_traits>

namespace qzutil {

// Reads a whole decimal number; false (value untouched) when any character is left over,
// which is how platform answers carry numbers and flags as text.
template <class T>
bool convert(const std::string& text, T& value) {
  static_assert(std::is_integral_v<T>, "integers only");
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = first + text.size();
  if (*first == '+') ++first;
  T parsed{};
  const auto result = std::from_chars(first, last, parsed);
  if (result.ec != std::errc() || result.ptr != last) return false;
  value = parsed;
  return true;
}

// The number, or 0 when the text is not one.
template <class T>
T convertOrZero(const std::string& text) {
  T value = 0;
  return convert(text, value) ? value : T(0);
}

inline bool isFlagSet(const std::string& text) { return convertOrZero<long long>(text) == 1; }

// Decimal text of an integer, the form in which numbered names and keys are built.
template <class T>
std::string toString(T value) {
  static_assert(std::is_integral_v<T>, "integers only");
  return std::to_string(value);
}

}  // namespace qzutil
