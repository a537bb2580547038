#pragma once

#include <vector>

#include "gameobjects/components/ai/Orders/Order.h"

class HexTile;
class Message;
class Unit;

// Holds an area around a target tile (or a target unit, whose tile it follows) and guards one of
// the side's own capturable units in it: defenders are placed next to that unit and then kept
// there, the squad is brought onto the best positions of the area, help is asked for once when
// the enemy near the area is much stronger, and enemies in reach are fought through one attack
// order per squad turn. Its squad members are rated by the defend tile rating, the preferred
// defenders first.
class DefendOrder : public Order {
 public:
  // Autoreleased, rating tiles for defence (positioning type 1); not initialised and listening to
  // nothing (the position tests build with it).
  static DefendOrder* create();
  // Autoreleased, initialised and listening for the attacks on, losses and capture of the guarded
  // unit and for turn starts; null when initialisation fails.
  static DefendOrder* createDefendOrder(HexTile* tile, int targetUnitId, int targetRadius, bool singleOrder);
  ~DefendOrder() override;

  void execute(Unit* unit) override;
  void handleEvent(const Message& message) override;
  int getType() const override { return ORDER_TYPE_DEFEND; }
  void preOrderExecutionCalculation(Unit* unit) override;
  bool postOrderExecutionCalculation() override;
  void gotSetCompleted() override;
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
  // Retained; null clears it.
  void setMoveBestPosOrder(Order* order);
  Order* getMoveBestPosOrder() const { return moveBestPosOrder_; }
  Unit* getLastAttacker() const { return lastAttacker_; }
  bool getHelpRequested() const { return helpRequested_; }
  bool getDefendersLocked() const { return defendersLocked_; }
  bool getAttackOrderAllowed() const { return attackOrderAllowed_; }
  bool getMoveBlocked() const { return moveBlocked_; }

  // Questions about the area and the squad of the executing unit (DefendOrderArea.cpp).
  Unit* checkForCaptureableUnit(Unit* unit) const;
  bool canMoveUnitOnTarget(Unit* unit) const;
  std::vector<Unit*> getDefUnitsOnTargetFromSquad(Unit* unit) const;
  bool allUnitsInTargetArea(Unit* unit) const;
  bool noOneInTargetArea(Unit* unit) const;
  bool inTargetArea(Unit* unit) const;
  bool enoughSpaceInTargetArea(const std::vector<Unit*>& units) const;
  std::vector<HexTile*> getFreeTilesForUnit(Unit* unit, const std::vector<HexTile*>& tiles) const;

 protected:
  DefendOrder() = default;

 private:
  // The target unit's tile when it stands on one, else the target tile.
  HexTile* centre() const;
  std::vector<HexTile*> area(HexTile* around) const;
  // The first countUnitsToMoveOn ids of the sequence.
  std::vector<int> chosenDefenders() const;
  // Then any unit of the side may make up the number of defenders.
  bool fewerNamedThanWanted() const;
  // True when help was asked for; the squad has then been run again.
  bool requestHelpIfOutnumbered(Unit* unit);
  bool moveToBestPositions(Unit* unit);
  bool engage(Unit* unit);
  void bestPositionReached(bool flag, Unit* unit, Order* moveOrder);
  void setLastAttacker(Unit* unit);
  void dropLostDefenders();

  Unit* lastAttacker_ = nullptr;
  // Not held: forgotten when it leaves the match.
  Unit* pendingAttacker_ = nullptr;
  int countUnitsToMoveOn_ = 1;
  std::vector<int> defendUnitSequence_;
  Order* moveBestPosOrder_ = nullptr;
  Unit* unitToDefend_ = nullptr;
  bool attackPending_ = false;
  bool helpRequested_ = false;
  bool defendersLocked_ = false;
  bool attackOrderAllowed_ = true;
  bool moveBlocked_ = false;
};
