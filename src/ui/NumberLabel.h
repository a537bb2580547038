#pragma once

#include <string>

#include "2d/Node.h"

// A number drawn from a digit sheet. Only its value so far; the digits are not drawn yet.
class NumberLabel : public cocos2d::Node {
 public:
  // Autoreleased.
  static NumberLabel* create(const std::string& digitSheet, int value);

  int getValue() const { return value_; }
  void setValue(int value) { value_ = value; }
  const std::string& getDigitSheet() const { return digitSheet_; }

 protected:
  NumberLabel() = default;

 private:
  std::string digitSheet_;
  int value_ = 0;
};
