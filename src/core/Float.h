#pragma once

#include "base/Ref.h"

// A counted float, the form in which contexts hold fractional values.
class Float : public cocos2d::Ref {
 public:
  // Autoreleased.
  static Float* createWithValue(float value);
  float getValue() const { return value_; }

 private:
  explicit Float(float value) : value_(value) {}

  const float value_;
};
