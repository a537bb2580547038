/*
 * Implements a variant that holds a number, a text or a container and converts between them on
 * reading. type_ says which member counts, and a container type always comes with its own non-null
 * pointer; construction, copyFrom, moveFrom and clear keep the two in step. Scalar readings go
 * through asNumber or, for integers from text, parseLeadingInteger, and are then clamped to the
 * requested type. Const container accessors never change the value, while the non-const ones
 * replace a value of another type with an empty container.
 */
#include "base/Value.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace cocos2d {

const Value Value::Null;
// The const accessors return references to these shared empty containers when the value holds
// another type, so callers can iterate without a type check.
const ValueVector ValueVectorNull;
const ValueMap ValueMapNull;
const ValueMapIntKey ValueMapIntKeyNull;

namespace {

const char* skipSpace(const char* p, const char* end) {
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
  return p;
}

// Reads the leading number of a text the way a C reader would ("3.5px" is 3.5, "abc" is 0),
// but independent of the process locale.
double parseLeadingDouble(const std::string& text) {
  const char* p = skipSpace(text.data(), text.data() + text.size());
  const char* end = text.data() + text.size();
  if (p < end && *p == '+') ++p;
  double result = 0.0;
  // When there is no number or it is out of range, from_chars leaves result untouched, so "abc"
  // and "1e999" both give 0.
  std::from_chars(p, end, result);
  return result;
}

long long parseLeadingInteger(const std::string& text) {
  const char* p = skipSpace(text.data(), text.data() + text.size());
  const char* end = text.data() + text.size();
  if (p < end && *p == '+') ++p;
  long long result = 0;
  // Overflow saturates by sign, and clampToRange then narrows it: a text of twenty nines becomes
  // LLONG_MAX and finally the int maximum.
  if (std::from_chars(p, end, result).ec == std::errc::result_out_of_range) {
    return (p < end && *p == '-') ? LLONG_MIN : LLONG_MAX;
  }
  return result;
}

template <typename Int>
Int clampToRange(double v) {
  // NaN fails every comparison below and would reach the cast, which is undefined for it. The
  // range tests come before the cast for the same reason; what remains is truncated toward zero,
  // so 3.9 gives 3 and -3.9 gives -3.
  if (std::isnan(v)) return 0;
  constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
  if (v <= lo) return std::numeric_limits<Int>::min();
  if (v >= hi) return std::numeric_limits<Int>::max();
  return static_cast<Int>(v);
}

// The limits of Int must fit in a long long, as they do for unsigned char, int and unsigned int;
// otherwise the casts of the bounds would change them.
template <typename Int>
Int clampToRange(long long v) {
  if (v < static_cast<long long>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  if (v > static_cast<long long>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(v);
}

// Without a precision argument to_chars writes the shortest text that reads back as the same
// value: 0.1f gives "0.1", where std::to_string would give "0.100000". The result has no
// terminator, so its length comes from result.ptr.
template <typename Number>
std::string shortestText(Number v) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), v);
  return std::string(buffer, result.ptr);
}

}  // namespace

Value::Value() = default;
Value::Value(unsigned char v) : type_(Type::BYTE) { number_.byteValue = v; }
Value::Value(int v) : type_(Type::INTEGER) { number_.intValue = v; }
Value::Value(unsigned int v) : type_(Type::UNSIGNED) { number_.unsignedValue = v; }
Value::Value(float v) : type_(Type::FLOAT) { number_.floatValue = v; }
Value::Value(double v) : type_(Type::DOUBLE) { number_.doubleValue = v; }
Value::Value(bool v) : type_(Type::BOOLEAN) { number_.boolValue = v; }
// A null pointer becomes an empty STRING, not a NONE value.
Value::Value(const char* v) : type_(Type::STRING), string_(v ? v : "") {}
Value::Value(const std::string& v) : type_(Type::STRING), string_(v) {}
Value::Value(std::string&& v) : type_(Type::STRING), string_(std::move(v)) {}
Value::Value(const ValueVector& v) : type_(Type::VECTOR), vector_(std::make_unique<ValueVector>(v)) {}
Value::Value(ValueVector&& v) : type_(Type::VECTOR), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(const ValueMap& v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(v)) {}
Value::Value(ValueMap&& v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(const ValueMapIntKey& v) : type_(Type::INT_KEY_MAP), intKeyMap_(std::make_unique<ValueMapIntKey>(v)) {}
Value::Value(ValueMapIntKey&& v)
    : type_(Type::INT_KEY_MAP), intKeyMap_(std::make_unique<ValueMapIntKey>(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept { moveFrom(other); }
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
  if (this != &other) {
    // Copy first: other may live inside one of our own containers.
    Value copy(other);
    clear();
    moveFrom(copy);
  }
  return *this;
}

Value& Value::operator=(Value&& other) noexcept {
  if (this != &other) {
    // other may be an element of this value's own container, which clear() destroys, so its
    // content is moved to safety first.
    Value taken(std::move(other));
    clear();
    moveFrom(taken);
  }
  return *this;
}

// Deep copy. It sets only the pointers that other has and resets none, so it may run only on a
// freshly constructed value.
void Value::copyFrom(const Value& other) {
  type_ = other.type_;
  number_ = other.number_;
  string_ = other.string_;
  if (other.vector_) vector_ = std::make_unique<ValueVector>(*other.vector_);
  if (other.map_) map_ = std::make_unique<ValueMap>(*other.map_);
  if (other.intKeyMap_) intKeyMap_ = std::make_unique<ValueMapIntKey>(*other.intKeyMap_);
}

void Value::moveFrom(Value& other) noexcept {
  // The source becomes NONE along with losing its pointers, so it never claims a container it no
  // longer owns.
  type_ = std::exchange(other.type_, Type::NONE);
  number_ = other.number_;
  string_ = std::move(other.string_);
  other.string_.clear();
  vector_ = std::move(other.vector_);
  map_ = std::move(other.map_);
  intKeyMap_ = std::move(other.intKeyMap_);
}

void Value::clear() {
  type_ = Type::NONE;
  number_ = {};
  string_.clear();
  vector_.reset();
  map_.reset();
  intKeyMap_.reset();
}

// Types must match before contents are compared: Value(1) and Value(1.0) are unequal although both
// read as 1. The container cases dereference without a check, relying on type_ and pointer
// agreeing.
bool Value::operator==(const Value& other) const {
  if (type_ != other.type_) return false;
  switch (type_) {
    case Type::NONE:
      return true;
    case Type::BYTE:
      return number_.byteValue == other.number_.byteValue;
    case Type::INTEGER:
      return number_.intValue == other.number_.intValue;
    case Type::UNSIGNED:
      return number_.unsignedValue == other.number_.unsignedValue;
    case Type::FLOAT:
      return number_.floatValue == other.number_.floatValue;
    case Type::DOUBLE:
      return number_.doubleValue == other.number_.doubleValue;
    case Type::BOOLEAN:
      return number_.boolValue == other.number_.boolValue;
    case Type::STRING:
      return string_ == other.string_;
    case Type::VECTOR:
      return *vector_ == *other.vector_;
    case Type::MAP:
      return *map_ == *other.map_;
    case Type::INT_KEY_MAP:
      return *intKeyMap_ == *other.intKeyMap_;
  }
  return false;
}

// A double holds every 32-bit int and unsigned int exactly, so passing through it loses nothing.
// NONE and the containers read as 0, whatever they contain.
double Value::asNumber() const {
  switch (type_) {
    case Type::BYTE:
      return number_.byteValue;
    case Type::INTEGER:
      return number_.intValue;
    case Type::UNSIGNED:
      return number_.unsignedValue;
    case Type::FLOAT:
      return number_.floatValue;
    case Type::DOUBLE:
      return number_.doubleValue;
    case Type::BOOLEAN:
      return number_.boolValue ? 1.0 : 0.0;
    case Type::STRING:
      return parseLeadingDouble(string_);
    default:
      return 0.0;
  }
}

// Clamps twice, first to int and then to 0..255: 300 gives 255 and -5 gives 0.
unsigned char Value::asByte() const { return clampToRange<unsigned char>(static_cast<long long>(asInt())); }

int Value::asInt() const {
  switch (type_) {
    case Type::INTEGER:
      return number_.intValue;
    case Type::STRING:
      // Text is parsed as an integer, not by way of asNumber, so "1e3" gives 1 here but 1000 from
      // asDouble.
      return clampToRange<int>(parseLeadingInteger(string_));
    default:
      return clampToRange<int>(asNumber());
  }
}

unsigned int Value::asUnsignedInt() const {
  switch (type_) {
    case Type::UNSIGNED:
      return number_.unsignedValue;
    case Type::STRING:
      return clampToRange<unsigned int>(parseLeadingInteger(string_));
    default:
      return clampToRange<unsigned int>(asNumber());
  }
}

float Value::asFloat() const {
  if (type_ == Type::FLOAT) return number_.floatValue;
  return static_cast<float>(asNumber());
}

double Value::asDouble() const { return asNumber(); }

bool Value::asBool() const {
  switch (type_) {
    case Type::BOOLEAN:
      return number_.boolValue;
    case Type::STRING:
      // Only these exact texts are false: "False" and "0.0" are true, unlike the number 0.0.
      return !(string_.empty() || string_ == "0" || string_ == "false");
    default:
      return asNumber() != 0.0;
  }
}

std::string Value::asString() const {
  switch (type_) {
    case Type::BYTE:
      return std::to_string(number_.byteValue);
    case Type::INTEGER:
      return std::to_string(number_.intValue);
    case Type::UNSIGNED:
      return std::to_string(number_.unsignedValue);
    case Type::FLOAT:
      return shortestText(number_.floatValue);
    case Type::DOUBLE:
      return shortestText(number_.doubleValue);
    case Type::BOOLEAN:
      return number_.boolValue ? "true" : "false";
    case Type::STRING:
      return string_;
    // NONE and the containers have no text form and give an empty string.
    default:
      return std::string();
  }
}

const ValueVector& Value::asValueVector() const { return vector_ ? *vector_ : ValueVectorNull; }

ValueVector& Value::asValueVector() {
  // Asking for a mutable container discards a value of any other type, so even a call meant only
  // to read erases a number or text. The reference stays valid until the value is next assigned,
  // moved from or converted.
  if (type_ != Type::VECTOR) *this = Value(ValueVector());
  return *vector_;
}

const ValueMap& Value::asValueMap() const { return map_ ? *map_ : ValueMapNull; }

ValueMap& Value::asValueMap() {
  if (type_ != Type::MAP) *this = Value(ValueMap());
  return *map_;
}

const ValueMapIntKey& Value::asIntKeyMap() const { return intKeyMap_ ? *intKeyMap_ : ValueMapIntKeyNull; }

ValueMapIntKey& Value::asIntKeyMap() {
  if (type_ != Type::INT_KEY_MAP) *this = Value(ValueMapIntKey());
  return *intKeyMap_;
}

}  // namespace cocos2d
