#include "gameobjects/components/ai/Orders/DefendOrder.h"

#include "gameobjects/units/Unit.h"

DefendOrder* DefendOrder::create() {
  auto* order = new DefendOrder();
  order->setPositioningType(1);
  order->autorelease();
  return order;
}

DefendOrder::~DefendOrder() {
  if (unitToDefend_) unitToDefend_->release();
}

void DefendOrder::setUnitToDefend(Unit* unit) {
  if (unit == unitToDefend_) return;
  if (unit) unit->retain();
  if (unitToDefend_) unitToDefend_->release();
  unitToDefend_ = unit;
}
