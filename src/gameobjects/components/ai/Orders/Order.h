#pragma once

#include <array>
#include <vector>

#include "base/Ref.h"

// What every computer-player order shares: its target, the radius its position searches may
// use, which tile rating they apply, its flags, its parent and a free list of numbers it keeps
// between calls. The concrete orders (attack, defend, move) derive from it.
class Order : public cocos2d::Ref {
 public:
  enum OrderType { ORDER_TYPE_ATTACK = 0, ORDER_TYPE_DEFEND = 1, ORDER_TYPE_MOVE = 2 };

  virtual int getType() const = 0;

  bool isSingleOrder() const { return singleOrder_; }
  void setSingleOrder(bool single) { singleOrder_ = single; }
  // -1 until set: no tile rating.
  int getPositioningType() const { return positioningType_; }
  void setPositioningType(int type) { positioningType_ = type; }
  bool hasParent() const { return parentOrder_ != nullptr; }
  // Not held: a parent outlives the orders it creates.
  Order* getParentOrder() const { return parentOrder_; }
  void setParentOrder(Order* parent) { parentOrder_ = parent; }

  int getTargetUnitId() const { return targetUnitId_; }
  void setTargetUnitId(int id) { targetUnitId_ = id; }
  int getTargetRadius() const { return targetRadius_; }
  void setTargetRadius(int radius) { targetRadius_ = radius; }
  int getMoveRadius() const { return moveRadius_; }
  void setMoveRadius(int radius) { moveRadius_ = radius; }

  // Flag 0 is kept inverted as hold fire; enabling 10 or 11 switches the other off. Other values
  // change nothing.
  virtual void enableFlag(int flag);
  virtual void disableFlag(int flag);
  bool getHoldFire() const { return holdFire_; }
  bool getUseCharge() const { return flag(13); }

  // Reserved (column, row) pairs of the position search; callers rewrite it in place.
  std::vector<int>& getTmpData() { return tmpData_; }

 protected:
  Order() = default;
  bool flag(int index) const { return flags_[static_cast<size_t>(index)]; }

 private:
  static constexpr int kFlagCount = 17;

  bool singleOrder_ = false;
  int positioningType_ = -1;
  Order* parentOrder_ = nullptr;
  int targetUnitId_ = -1;
  int targetRadius_ = 0;
  int moveRadius_ = -1;
  bool holdFire_ = true;
  // Index 0 unused (hold fire above); flag 2, stacking together, starts on.
  std::array<bool, kFlagCount> flags_{{false, false, true}};
  std::vector<int> tmpData_;
};
