#pragma once

#include <map>
#include <vector>

#include "gameobjects/components/ai/Orders/Order.h"

class HexTile;
class Unit;

// One candidate of an attack order: its score for the executing unit, the form that should fight
// it (switchIndex -1: the current one) and that form's weapon record (-1: none). The unit is not
// held by the candidate list; the order's current target holds its own reference.
struct AttackTarget {
  int score = 0;
  int switchIndex = -1;
  int weaponIndex = -1;
  Unit* target = nullptr;
};

// Attacks the enemies around its target with the squad. The attack priorities are shared by every
// attack and defend order and live for the whole run.
class AttackOrder : public Order {
 public:
  using PriorityMap = std::map<int, int>;

  // Autoreleased and initialised, registered for the events it waits for; null when
  // initialisation fails.
  static AttackOrder* createAttackOrder(HexTile* tile, int targetUnitId, int targetRadius, bool singleOrder);
  ~AttackOrder() override;

  int getType() const override { return ORDER_TYPE_ATTACK; }
  void execute(Unit* unit) override;
  void handleEvent(const Message& message) override;
  void preOrderExecutionCalculation(Unit* unit) override;
  bool postOrderExecutionCalculation() override;
  // Rescores every candidate for the executor and sorts them best first; equal scores keep their
  // list order, so a replayed turn makes the same choices.
  virtual void sortPossbileTargetsForExecutor(Unit* executor);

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

  // Target queries (AttackOrderTargets.cpp); each answers a target of none when nothing fits.
  AttackTarget getTargetInRangeArea(Unit* unit, bool ignoreHidden, bool skipCapturable, bool useSwitch);
  AttackTarget getTargetInArea(Unit* unit, bool ignoreHidden, bool skipCapturable);
  AttackTarget getTargetInRange(Unit* unit, bool ignoreHidden, bool skipCapturable);
  // True when the attacker has no weapon for the target; otherwise whether the weapon's fire
  // range holds the target's tile.
  static bool checkTargetInRange(Unit* attacker, Unit* target);
  static bool isVisibleTargetToAttackInArea(Unit* unit, HexTile* centre, int radius, bool onlyThisUnit,
                                            bool checkVisibility);
  static bool isVisibleTargetToAttackInArea(Unit* unit, const std::vector<HexTile*>& tiles, bool onlyThisUnit,
                                            bool checkVisibility);
  static bool isVisibleTargetToAttackInAreaWithSightCheck(Unit* unit, HexTile* centre, int radius, bool onlyThisUnit,
                                                          bool checkVisibility);

  // The execution steps of one unit (AttackOrderExecution.cpp, AttackOrderAttack.cpp).
  void startMoveOutBorder(Unit* unit);
  bool checkMoveOutBorder(Unit* unit) const;
  void calculateTarget(Unit* unit);
  void startCapture(Unit* unit);
  static bool standsNextTo(Unit* unit, Unit* other);
  void startAttack(Unit* unit, bool stayInPlace, bool ignored = false);
  bool attackInRange(Unit* unit, bool enabled);
  void startSwitch(Unit* unit);
  void afterSwitch(Unit* unit, bool done);
  void afterAttack(Unit* unit, bool done);
  void checkFinished(Unit* unit);
  bool checkNoOneInTargetReach(Unit* unit, bool executorOnly);
  void addEndMove(Unit* unit);
  bool checkUseSuppression(Unit* unit, const AttackTarget& target);
  void moveCamera(Unit* unit, const AttackTarget& target);

  const std::vector<AttackTarget>& getPossibleTargets() const { return possibleTargets_; }
  const AttackTarget& getCurrentTarget() const { return currentTarget_; }
  const std::vector<Unit*>& getFinishedUnits() const { return finishedUnits_; }
  const std::vector<int>& getBorderMoveIds() const { return borderMoveIds_; }
  bool getEndMoveAdded() const { return endMoveAdded_; }
  bool isWaitingForAttack() const { return waitingForAttack_; }
  bool isWaitingForSuppression() const { return waitingForSuppression_; }
  bool isWaitingForSwitch() const { return waitingForSwitch_; }
  bool getCounterAttacksRunning() const { return counterAttacksRunning_; }

 protected:
  AttackOrder() = default;

 private:
  static PriorityMap priorityMapTemplateId_;
  static PriorityMap priorityMapUnitId_;
  static PriorityMap priorityMapUnitIdOrder_;

  // The unit alone for a single order or when asked, else its squad's members; empty for a unit
  // of a player that is not computer-controlled.
  std::vector<Unit*> unitsOf(Unit* unit, bool executorOnly) const;
  std::vector<HexTile*> targetArea() const;
  // Holds the new target's unit with one reference and lets the old one go.
  void setCurrentTarget(const AttackTarget& target);
  void eraseCandidate(Unit* unit);
  bool passesCurrentForm(Unit* unit, Unit* target, bool visible, bool ignoreHidden, bool fogRule);
  bool passesSwitchForm(Unit* unit, const AttackTarget& candidate, bool ignoreHidden, bool visible);
  void launchAttack(Unit* unit, Unit* target, bool camouflageTest);
  void scheduleContinuation(void (AttackOrder::*step)(Unit*, bool), Unit* unit);
  void scheduleCompletion(Unit* unit);
  void runApproach(Unit* unit, Unit* target);
  // Runs a move of the unit that reports back to this order; the report's executor is the unit.
  void startReportingMove(Unit* unit, Order* move, const CompletionCallback& onReport);
  void dropReportingMoves();
  void releaseAttackPair();

  std::vector<AttackTarget> possibleTargets_;
  std::vector<Unit*> finishedUnits_;  // not held
  std::vector<int> borderMoveIds_;
  // The moves started for this order that have not reported yet, held.
  std::vector<Order*> reportingMoves_;
  bool endMoveAdded_ = false;
  AttackTarget currentTarget_;
  // The chosen target died or left the match during this step: the step still counts as one
  // that had a target, though the unit is no longer reachable.
  bool currentTargetLost_ = false;
  bool waitingForAttack_ = false;
  bool waitingForSuppression_ = false;
  bool waitingForSwitch_ = false;
  bool counterAttacksRunning_ = false;
  bool stayInPlace_ = false;
  // The attacker and its target of the attack in flight, each held until afterAttack.
  Unit* attackingUnit_ = nullptr;
  Unit* attackedUnit_ = nullptr;
};
