#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace cocos2d {

class Value;

using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueMapIntKey = std::unordered_map<int, Value>;

// A dynamically typed value: the in-memory form of a property list. Conversions never fail;
// a value that cannot be read as the asked type gives that type's zero.
class Value {
 public:
  enum class Type { NONE, BYTE, INTEGER, UNSIGNED, FLOAT, DOUBLE, BOOLEAN, STRING, VECTOR, MAP, INT_KEY_MAP };

  static const Value Null;

  Value();
  explicit Value(unsigned char v);
  explicit Value(int v);
  explicit Value(unsigned int v);
  explicit Value(float v);
  explicit Value(double v);
  explicit Value(bool v);
  explicit Value(const char* v);
  explicit Value(const std::string& v);
  explicit Value(std::string&& v);
  explicit Value(const ValueVector& v);
  explicit Value(ValueVector&& v);
  explicit Value(const ValueMap& v);
  explicit Value(ValueMap&& v);
  explicit Value(const ValueMapIntKey& v);
  explicit Value(ValueMapIntKey&& v);

  Value(const Value& other);
  Value(Value&& other) noexcept;
  ~Value();
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;

  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

  Type getType() const { return type_; }
  bool isNull() const { return type_ == Type::NONE; }
  void clear();

  unsigned char asByte() const;
  int asInt() const;
  unsigned int asUnsignedInt() const;
  float asFloat() const;
  double asDouble() const;
  bool asBool() const;
  std::string asString() const;

  // The const forms give an empty container for a value of another type; the mutable forms
  // first turn such a value into an empty container of the asked type, so edits always land.
  const ValueVector& asValueVector() const;
  ValueVector& asValueVector();
  const ValueMap& asValueMap() const;
  ValueMap& asValueMap();
  const ValueMapIntKey& asIntKeyMap() const;
  ValueMapIntKey& asIntKeyMap();

 private:
  void copyFrom(const Value& other);
  void moveFrom(Value& other) noexcept;
  double asNumber() const;

  Type type_ = Type::NONE;
  union {
    unsigned char byteValue;
    int intValue;
    unsigned int unsignedValue;
    float floatValue;
    double doubleValue;
    bool boolValue;
  } number_{};
  std::string string_;
  std::unique_ptr<ValueVector> vector_;
  std::unique_ptr<ValueMap> map_;
  std::unique_ptr<ValueMapIntKey> intKeyMap_;
};

extern const ValueVector ValueVectorNull;
extern const ValueMap ValueMapNull;
extern const ValueMapIntKey ValueMapIntKeyNull;

}  // namespace cocos2d
