#pragma once

#include <string>

namespace cocos2d {

class Ref;

// One queued argument of the next script call. Destroyed through the base pointer right after
// it has been pushed.
class LuaParameter {
 public:
  enum Type { kInteger = 0, kFloat = 1, kString = 2, kObject = 3 };

  explicit LuaParameter(int type) : parameterType(type) {}
  virtual ~LuaParameter() = default;
  LuaParameter(const LuaParameter&) = delete;
  LuaParameter& operator=(const LuaParameter&) = delete;

  int parameterType;
};

template <class T>
class TypedParameter;

template <>
class TypedParameter<int> : public LuaParameter {
 public:
  explicit TypedParameter(int v) : LuaParameter(kInteger), value(v) {}
  int value;
};

template <>
class TypedParameter<float> : public LuaParameter {
 public:
  explicit TypedParameter(float v) : LuaParameter(kFloat), value(v) {}
  float value;
};

template <>
class TypedParameter<std::string> : public LuaParameter {
 public:
  explicit TypedParameter(std::string v) : LuaParameter(kString), value(std::move(v)) {}
  std::string value;
};

// An engine object handed to the script under a tolua++ type name. `owner` is the same object
// seen as a Ref, so that the script's value can be voided when the object is freed.
class ObjectParameterType : public LuaParameter {
 public:
  ObjectParameterType(void* o, Ref* ownerRef, std::string type)
      : LuaParameter(kObject), object(o), owner(ownerRef), typeName(std::move(type)) {}
  void* object;
  Ref* owner;
  std::string typeName;
};

}  // namespace cocos2d
