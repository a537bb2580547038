#pragma once

#include <cstdarg>
#include <string>

#include "base/Ref.h"

namespace cocos2d {

// A counted string object: the scalar values of legacy dictionaries and arrays. Numeric
// readings parse a leading number the way C's ato* functions do (leading blanks skipped,
// trailing text ignored, 0 when there is no number) but never depend on the C locale.
class __String : public Ref {
 public:
  __String() = default;
  explicit __String(const char* s) : _string(s ? s : "") {}
  explicit __String(const std::string& s) : _string(s) {}

  static __String* create(const std::string& s);
  static __String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

  bool initWithFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void append(const std::string& s) { _string.append(s); }
  void appendWithFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

  const char* getCString() const { return _string.c_str(); }
  unsigned int length() const { return static_cast<unsigned int>(_string.length()); }
  int compare(const char* s) const { return _string.compare(s ? s : ""); }
  bool isEqual(const Ref* other) const;

  // Saturates at the int range.
  int intValue() const;
  unsigned int uintValue() const;
  // Infinities and NaN read as 0, so outside text cannot smuggle them into game arithmetic.
  float floatValue() const;
  double doubleValue() const;
  // False for "", "0" and "false" (any letter case); true for anything else.
  bool boolValue() const;

  std::string _string;

 private:
  void appendFormatted(const char* format, va_list args);
};

}  // namespace cocos2d
