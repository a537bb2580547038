/*
 * Builds __String text from printf-style arguments and reads numbers and truth values back out of
 * it. The format methods all go through appendFormatted, which measures the result first and then
 * writes it. The numeric readings share two parsers, leadingInteger and leadingReal, and narrow
 * the result to their own type. Nothing is cached, so each reading parses _string afresh.
 */
#include "base/String.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace cocos2d {

namespace {

const char* skipBlanks(const char* p, const char* end) {
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')) ++p;
  return p;
}

long long leadingInteger(const std::string& s) {
  const char* p = skipBlanks(s.data(), s.data() + s.size());
  const char* end = s.data() + s.size();
  // from_chars accepts a minus sign but neither leading blanks nor a plus sign, so both are
  // skipped by hand.
  if (p < end && *p == '+') ++p;
  long long value = 0;
  const auto result = std::from_chars(p, end, value);
  if (result.ec == std::errc::result_out_of_range) {
    return (p < end && *p == '-') ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
  }
  return result.ec == std::errc() ? value : 0;
}

double leadingReal(const std::string& s) {
  const char* p = skipBlanks(s.data(), s.data() + s.size());
  const char* end = s.data() + s.size();
  if (p < end && *p == '+') ++p;
  double value = 0.0;
  const auto result = std::from_chars(p, end, value);
  // Overflow such as 1e999 ends as 0 rather than at a limit, and so do the texts inf and nan,
  // which from_chars accepts as numbers.
  if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
  return value;
}

}  // namespace

__String* __String::create(const std::string& s) {
  auto* result = new __String(s);
  result->autorelease();
  return result;
}

__String* __String::createWithFormat(const char* format, ...) {
  auto* result = new __String();
  va_list args;
  va_start(args, format);
  result->appendFormatted(format, args);
  va_end(args);
  result->autorelease();
  return result;
}

bool __String::initWithFormat(const char* format, ...) {
  _string.clear();
  va_list args;
  va_start(args, format);
  appendFormatted(format, args);
  va_end(args);
  return true;
}

void __String::appendWithFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  appendFormatted(format, args);
  va_end(args);
}

void __String::appendFormatted(const char* format, va_list args) {
  if (!format) return;
  va_list measure;
  // The first vsnprintf consumes the list it is given, so measuring works on a copy and args stays
  // fresh for the second pass. For %d with 42, needed is 2, the buffer holds 3 with the
  // terminator, and 2 characters are appended.
  va_copy(measure, args);
  const int needed = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (needed <= 0) return;
  std::vector<char> buffer(static_cast<size_t>(needed) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  _string.append(buffer.data(), static_cast<size_t>(needed));
}

bool __String::isEqual(const Ref* other) const {
  const auto* s = dynamic_cast<const __String*>(other);
  return s && s->_string == _string;
}

int __String::intValue() const {
  const long long v = leadingInteger(_string);
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

unsigned int __String::uintValue() const {
  // Negative text wraps the way C's conversion of an int does ("-1" is the largest value).
  if (leadingInteger(_string) < 0) return static_cast<unsigned int>(intValue());
  // Parsing in 64 bits keeps values above the int range: 3000000000 comes back unchanged,
  // 5000000000 becomes 4294967295.
  const long long v = leadingInteger(_string);
  if (v > std::numeric_limits<unsigned int>::max()) return std::numeric_limits<unsigned int>::max();
  return static_cast<unsigned int>(v);
}

float __String::floatValue() const {
  const double v = leadingReal(_string);
  // 1e39 fits a double but not a float; it reads as 0 instead of saturating as intValue does.
  if (std::fabs(v) > std::numeric_limits<float>::max()) return 0.0f;
  return static_cast<float>(v);
}

double __String::doubleValue() const { return leadingReal(_string); }

bool __String::boolValue() const {
  if (_string.empty() || _string == "0") return false;
  if (_string.size() == 5) {
    static const char kFalse[] = "false";
    for (size_t i = 0; i < 5; ++i) {
      const char c = _string[i];
      // One letter that matches in neither case settles the answer, so FaLse is false but fault is
      // true.
      if (c != kFalse[i] && c != kFalse[i] - ('a' - 'A')) return true;
    }
    return false;
  }
  return true;
}

}  // namespace cocos2d
