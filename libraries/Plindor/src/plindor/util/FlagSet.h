/*
 * Combines enumerators by bitwise operations on one unsigned value; set and unset change the
 * object and return it for chaining, while operator| returns a new set.
 */
#pragma once

#include <type_traits>

namespace plindor {

// A set of the bit values of one enumeration, stored as the bits of an unsigned int.
template <typename Flag>
class FlagSet {
 public:
  static_assert(std::is_enum_v<Flag>, "FlagSet holds the values of an enumeration");

  constexpr FlagSet() = default;
  constexpr FlagSet(Flag flag) : bits_(static_cast<unsigned>(flag)) {}  // NOLINT(google-explicit-constructor)
  constexpr explicit FlagSet(unsigned bits) : bits_(bits) {}

  // One shared bit is enough: an enumerator of value 6 is reported for a set holding only 2, and
  // one of value 0 never is.
  constexpr bool has(Flag flag) const { return (bits_ & static_cast<unsigned>(flag)) != 0; }
  constexpr FlagSet& set(Flag flag) {
    bits_ |= static_cast<unsigned>(flag);
    return *this;
  }
  constexpr FlagSet& unset(Flag flag) {
    bits_ &= ~static_cast<unsigned>(flag);
    return *this;
  }
  constexpr unsigned bits() const { return bits_; }

  constexpr FlagSet operator|(FlagSet other) const { return FlagSet(bits_ | other.bits_); }
  constexpr bool operator==(FlagSet other) const { return bits_ == other.bits_; }
  constexpr bool operator!=(FlagSet other) const { return bits_ != other.bits_; }

 private:
  unsigned bits_ = 0;
};

}  // namespace plindor
