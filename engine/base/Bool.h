#pragma once

#include "base/Ref.h"

namespace cocos2d {

// A counted bool, for legacy dictionaries.
class __Bool : public Ref {
 public:
  explicit __Bool(bool v) : _value(v) {}
  static __Bool* create(bool v) {
    auto* result = new __Bool(v);
    result->autorelease();
    return result;
  }
  bool getValue() const { return _value; }

 private:
  bool _value;
};

}  // namespace cocos2d
