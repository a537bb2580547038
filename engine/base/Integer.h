#pragma once

#include "base/Ref.h"

namespace cocos2d {

// A counted int, for legacy dictionaries.
class __Integer : public Ref {
 public:
  explicit __Integer(int v) : _value(v) {}
  static __Integer* create(int v) {
    auto* result = new __Integer(v);
    result->autorelease();
    return result;
  }
  int getValue() const { return _value; }

 private:
  int _value;
};

}  // namespace cocos2d
