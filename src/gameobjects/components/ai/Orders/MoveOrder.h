#pragma once

#include "gameobjects/components/ai/Orders/Order.h"

// Moves a unit or its squad to a target; its position search places every member.
class MoveOrder : public Order {
 public:
  // Autoreleased.
  static MoveOrder* create();
  // Autoreleased and initialised; null when initialisation fails.
  static MoveOrder* createMoveOrder(HexTile* tile, int targetUnitId, int targetRadius, bool singleOrder);

  int getType() const override { return ORDER_TYPE_MOVE; }
  // A squad order moves and attacks as one stack (flag 2).
  bool getStackTogether() const { return flag(2); }

 protected:
  MoveOrder() = default;
};
