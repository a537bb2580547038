#include "gameobjects/components/ai/Orders/MoveOrder.h"

MoveOrder* MoveOrder::create() {
  auto* order = new MoveOrder();
  order->autorelease();
  return order;
}
