#pragma once

#include <map>

#include "gameobjects/components/ai/Orders/Order.h"

class HexTile;
class Message;
class Path;
class Unit;

// Brings one unit, or its whole squad, to a target tile or next to a target unit, then finishes
// the job there: unloads a transporter, captures the target unit, attacks what is in reach. It
// acts only through the unit tasks a human player's commands use, so a replay repeats it.
class MoveOrder : public Order {
 public:
  // What the order appends to its error list; none of them stops it.
  static constexpr int kErrorCannotMove = 0;
  static constexpr int kErrorNothingToWalk = 1;
  static constexpr int kErrorNoPath = 2;
  static constexpr int kErrorAllOnPosition = 5;
  static constexpr int kErrorNoUnloadTile = 6;

  // Autoreleased, not initialised and listening to nothing; the position tests build with it.
  static MoveOrder* create();
  // Autoreleased, initialised with positioning type 0 and listening for the end of movements,
  // captures and suppression fire; null when initialisation fails.
  static MoveOrder* createMoveOrder(HexTile* tile, int targetUnitId, int targetRadius, bool singleOrder);
  ~MoveOrder() override;

  void execute(Unit* unit) override;
  void handleEvent(const Message& message) override;
  int getType() const override { return ORDER_TYPE_MOVE; }
  void preOrderExecutionCalculation(Unit* unit) override;
  bool postOrderExecutionCalculation() override;

  // Flag 1: paths keep away from the fire of the enemies the AI map knows.
  bool getAvoidEnemy() const { return flag(1); }
  // Flag 2: a squad order moves and attacks as one stack.
  bool getStackTogether() const { return flag(2); }

  // Unit id -> destination, for the unit of a single order or every member of the squad.
  const std::map<int, HexTile*>& getCalculatedPositions() const { return calculatedPositions_; }
  bool getAttackAfterMovement() const { return attackAfterMovement_; }
  // A movement this order started is still running.
  bool isMoving() const { return moving_; }

  // The steps of one unit's turn under the order, each falling through to the next.
  void executeMovement(Unit* unit);
  void startMovement(Unit* unit, Path* path);
  void movementFinished(Unit* unit);
  void capture(Unit* unit);
  void startAttack(Unit* unit);
  void checkOrderCompletion(Unit* unit);
  // The first neighbouring tile the first passenger may enter and the transporter may unload on;
  // null when none.
  HexTile* calcUnloadTile(Unit* transporter) const;
  bool checkAllOnCalculatedPos(Unit* unit) const;

  // How far a unit can act from where it stands: the largest of its sight range, its weapons'
  // firing ranges and the firing ranges of every template its switches lead to.
  static int getReach(Unit* unit);

 protected:
  MoveOrder() = default;

 private:
  Path* pathToCalculatedPosition(Unit* unit) const;
  // Runs the step for the unit on a later frame, holding the unit until then.
  void scheduleStep(Unit* unit, void (MoveOrder::*step)(Unit*));
  void subOrderFinished(bool flag, Unit* unit, Order* attackOrder);
  bool startSingleAttack(Unit* unit);
  bool startSquadAttack(Unit* unit);
  // False with error 6 when no neighbouring tile takes the first passenger.
  bool unload(Unit* transporter);
  void setAttackOrder(Order* order);

  std::map<int, HexTile*> calculatedPositions_;
  bool attackAfterMovement_ = true;
  bool moving_ = false;
  // The single attack this order started after its move, held until it reports back.
  Order* attackOrder_ = nullptr;
};
