#pragma once

#include <vector>

#include "base/Ref.h"

// What a mission script learns of one order.
class OrderMessageData : public cocos2d::Ref {
 public:
  // Autoreleased.
  static OrderMessageData* create();

  int getOrderType() const { return orderType_; }
  void setOrderType(int type) { orderType_ = type; }
  int getOrderId() const { return orderId_; }
  void setOrderId(int id) { orderId_ = id; }
  bool getIsCompleted() const { return completed_; }
  void setIsCompleted(bool completed) { completed_ = completed; }
  int getErrorCount() const { return static_cast<int>(errors_.size()); }
  // -1 for an index outside the list: scripts pass any number.
  int getError(int index) const;
  void setErrors(const std::vector<int>& errors) { errors_ = errors; }

 private:
  OrderMessageData() = default;

  int orderType_ = -1;
  int orderId_ = -1;
  std::vector<int> errors_;
  bool completed_ = false;
};
