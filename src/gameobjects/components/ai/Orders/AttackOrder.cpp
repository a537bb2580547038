#include "gameobjects/components/ai/Orders/AttackOrder.h"

#include <algorithm>

#include "gameobjects/units/Unit.h"

AttackOrder::PriorityMap AttackOrder::priorityMapTemplateId_;
AttackOrder::PriorityMap AttackOrder::priorityMapUnitId_;
AttackOrder::PriorityMap AttackOrder::priorityMapUnitIdOrder_;

namespace {

int lookup(const AttackOrder::PriorityMap& map, int key) {
  auto found = map.find(key);
  return found == map.end() ? 0 : found->second;
}

}  // namespace

AttackOrder* AttackOrder::createAttackOrder(HexTile* tile, int targetUnitId, int targetRadius, bool singleOrder) {
  auto* order = new AttackOrder();
  order->autorelease();
  return order->initOrder(tile, targetUnitId, targetRadius, singleOrder) ? order : nullptr;
}

void AttackOrder::setPriority(int key, int value, bool byTemplate) {
  (byTemplate ? priorityMapTemplateId_ : priorityMapUnitId_)[key] = value;
}

int AttackOrder::getPriorityTemplateId(int templateId) { return lookup(priorityMapTemplateId_, templateId); }
int AttackOrder::getPriorityUnitId(int unitId) { return lookup(priorityMapUnitId_, unitId); }

void AttackOrder::clearPriorities() {
  priorityMapTemplateId_.clear();
  priorityMapUnitId_.clear();
}

void AttackOrder::setPriorityOrder(int unitId, int value) { priorityMapUnitIdOrder_[unitId] = value; }
int AttackOrder::getPriorityOrder(int unitId) { return lookup(priorityMapUnitIdOrder_, unitId); }
void AttackOrder::clearPrioritiesOrder() { priorityMapUnitIdOrder_.clear(); }

int AttackOrder::getLowestPrioritieForUnit(const Unit* unit) {
  if (!unit) return 0;
  return std::min({getPriorityOrder(unit->getID()), getPriorityUnitId(unit->getID()),
                   getPriorityTemplateId(unit->getTemplateID())});
}
