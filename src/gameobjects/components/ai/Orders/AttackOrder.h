#pragma once

#include <map>

#include "gameobjects/components/ai/Orders/Order.h"

class Unit;

// Attacks the enemies around its target with the squad. The attack priorities are shared by every
// attack and defend order and live for the whole run.
class AttackOrder : public Order {
 public:
  using PriorityMap = std::map<int, int>;

  // Autoreleased and initialised; null when initialisation fails.
  static AttackOrder* createAttackOrder(HexTile* tile, int targetUnitId, int targetRadius, bool singleOrder);

  int getType() const override { return ORDER_TYPE_ATTACK; }

  // The scripts' priorities, by template or by unit id; absent keys read 0.
  static void setPriority(int key, int value, bool byTemplate);
  static int getPriorityTemplateId(int templateId);
  static int getPriorityUnitId(int unitId);
  static void clearPriorities();
  // The orders' own priorities by unit id.
  static void setPriorityOrder(int unitId, int value);
  static int getPriorityOrder(int unitId);
  static void clearPrioritiesOrder();
  static PriorityMap getPriorityMapTemplateId() { return priorityMapTemplateId_; }
  static PriorityMap getPriorityMapUnitId() { return priorityMapUnitId_; }
  static PriorityMap getPriorityMapUnitIdOrder() { return priorityMapUnitIdOrder_; }
  // The smallest of the three entries that apply to the unit; 0 for none.
  static int getLowestPrioritieForUnit(const Unit* unit);
  // Below -99 a unit is never attacked.
  static bool isExcludedFromAttacks(const Unit* unit) { return getLowestPrioritieForUnit(unit) < -99; }

 protected:
  AttackOrder() = default;

 private:
  static PriorityMap priorityMapTemplateId_;
  static PriorityMap priorityMapUnitId_;
  static PriorityMap priorityMapUnitIdOrder_;
};
