#include "gameobjects/components/ai/Orders/DefendOrder.h"

#include "gameobjects/components/ai/SerializableOrder.h"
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

DefendOrder* DefendOrder::createDefendOrder(HexTile* tile, int targetUnitId, int targetRadius, bool singleOrder) {
  DefendOrder* order = create();
  return order->initOrder(tile, targetUnitId, targetRadius, singleOrder) ? order : nullptr;
}

void DefendOrder::childSave(SerializableOrder& record) const {
  record.extraOrderValue = countUnitsToMoveOn_;
  record.childData = defendUnitSequence_;
}

void DefendOrder::childLoad(const SerializableOrder& record) {
  countUnitsToMoveOn_ = record.extraOrderValue;
  defendUnitSequence_ = record.childData;
}
