#include "ui/NumberLabel.h"

NumberLabel* NumberLabel::create(const std::string& digitSheet, int value) {
  auto* label = new NumberLabel();
  if (!label->init()) {
    delete label;
    return nullptr;
  }
  label->digitSheet_ = digitSheet;
  label->value_ = value;
  label->autorelease();
  return label;
}
