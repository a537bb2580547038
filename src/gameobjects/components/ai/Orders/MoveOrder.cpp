#include "gameobjects/components/ai/Orders/MoveOrder.h"

MoveOrder* MoveOrder::create() {
  auto* order = new MoveOrder();
  order->autorelease();
  return order;
}

MoveOrder* MoveOrder::createMoveOrder(HexTile* tile, int targetUnitId, int targetRadius, bool singleOrder) {
  MoveOrder* order = create();
  return order->initOrder(tile, targetUnitId, targetRadius, singleOrder) ? order : nullptr;
}
