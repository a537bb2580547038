#pragma once

#include <vector>

#include "gameobjects/components/ai/Orders/Order.h"

class Unit;

// Guards one of the side's own capturable units; its squad members are rated by the defend tile
// rating, and the preferred defenders are placed first.
class DefendOrder : public Order {
 public:
  // Autoreleased, rating tiles for defence (positioning type 1).
  static DefendOrder* create();
  // Autoreleased and initialised; null when initialisation fails.
  static DefendOrder* createDefendOrder(HexTile* tile, int targetUnitId, int targetRadius, bool singleOrder);
  ~DefendOrder() override;

  int getType() const override { return ORDER_TYPE_DEFEND; }
  // The defender count rides in the record's extra value, the sequence in its child data.
  void childSave(SerializableOrder& record) const override;
  void childLoad(const SerializableOrder& record) override;

  // Unit ids, in order of preference.
  std::vector<int> getDefendUnitSequence() const { return defendUnitSequence_; }
  void setDefendUnitIdSequence(const std::vector<int>& ids) { defendUnitSequence_ = ids; }
  // How many defenders should stand next to the guarded unit; 1 for a new order.
  int getCountUnitsToMoveOn() const { return countUnitsToMoveOn_; }
  void setCountUnitsToMoveOn(int count) { countUnitsToMoveOn_ = count; }
  Unit* getUnitToDefend() const { return unitToDefend_; }
  // Retained.
  void setUnitToDefend(Unit* unit);

 protected:
  DefendOrder() = default;

 private:
  int countUnitsToMoveOn_ = 1;
  std::vector<int> defendUnitSequence_;
  Unit* unitToDefend_ = nullptr;
};
