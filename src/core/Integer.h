#pragma once

#include "base/Ref.h"

// A counted int, the form in which contexts hold integer values.
class Integer : public cocos2d::Ref {
 public:
  // Autoreleased.
  static Integer* createWithValue(int value);
  int getValue() const { return value_; }

 private:
  explicit Integer(int value) : value_(value) {}

  const int value_;
};
