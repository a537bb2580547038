/*
 * Runs one unit's turn under a defend order and decides between moving, fighting and holding.
 * execute first settles the guarded unit and the target tile, may call for help, then tries a
 * child move order to the best positions and after it a child attack order. Child orders go to the
 * front of the squad's orders and the squad is run again from them, so execute can be entered
 * again before the outer call returns; the member flags are set before such a run for that reason.
 * A path that starts no such run ends in callCompletion.
 */
#include <algorithm>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/AiUtility.h"
#include "gamedata/UnitData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/components/ai/Orders/DefendOrder.h"
#include "gameobjects/components/ai/Orders/MoveOrder.h"
#include "gameobjects/components/ai/SquadMemberComponent.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/SquadData.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace {

// How far around the target tile the help check looks for enemies.
constexpr int kHelpCheckRange = 5;

// 30 of 120 health gives 0.25. A unit with a maximum of 0 counts as no strength instead of
// dividing by zero.
float healthShare(const Unit* unit) {
  const int maximum = unit->getMaxHealth();
  return maximum > 0 ? static_cast<float>(unit->getCurrentHealth()) / static_cast<float>(maximum) : 0.0f;
}

SquadData* squadDataOf(Unit* unit) {
  auto* ai = dynamic_cast<AiPlayer*>(unit->getPlayer());
  AiData* aiData = ai ? ai->getAiData() : nullptr;
  return aiData ? aiData->getSquadData(unit->getSquadId()) : nullptr;
}

// Puts the new order first in the unit's squad and runs the squad from it.
void runSquadFrom(Unit* unit, Order* order, bool installCallback) {
  // Without an AI player, its data or the squad's entry, or when the squad does not take the
  // order, nothing is run.
  SquadData* squad = squadDataOf(unit);
  if (!squad || !squad->addMainOrderAtFront(order)) return;
  if (auto* ai = dynamic_cast<AiPlayer*>(unit->getPlayer()))
    ai->calculateAiForSquad(unit->getSquadId(), false, installCallback);
}

}  // namespace

void DefendOrder::execute(Unit* unit) {
  Order::execute(unit);
  if (!unit) return;
  // Looked up only while none is set, so the order keeps guarding the same unit even if another
  // capturable one appears.
  if (!unitToDefend_) setUnitToDefend(checkForCaptureableUnit(unit));

  const bool needMore = unitToDefend_ && dunefront::AiUtility::moveUnitOnTargetUnit(
                                             unitToDefend_, unit, defendUnitSequence_, countUnitsToMoveOn_);
  const bool canReach = needMore && canMoveUnitOnTarget(unit);
  // Once enough defenders stand next to the guarded unit they are pinned there, a single time per
  // order. The best-position move would otherwise be free to pull them away.
  if (!needMore && unitToDefend_ && !defendersLocked_) {
    defendersLocked_ = true;
    for (Unit* defender : getDefUnitsOnTargetFromSquad(unit)) {
      if (SquadMemberComponent* member = defender->getSquadMemberComp()) member->setIsAllowedToMove(false);
    }
  }

  if (unitToDefend_ && unitToDefend_->isDead()) {
    setOrderCompleted();
    callCompletion(unit);
    return;
  }
  // The area follows a moving target unit. This must come before the area checks below, which
  // partly measure from the target tile.
  if (Unit* target = getTargetUnit()) {
    HexTile* tile = target->getCurrentTile();
    if (tile && tile != getTargetTile()) moveTargetTileTo(tile);
  }
  if (!getTargetUnit() && !getTargetTile()) {
    setOrderCompleted();
    callCompletion(unit);
    return;
  }

  Player* player = unit->getPlayer();
  // A true result means the squad has already been run again, so going on here would give this
  // unit a second turn.
  if (player && player->getIsAI() && !helpRequested_ && requestHelpIfOutnumbered(unit)) return;

  SquadMemberComponent* member = unit->getSquadMemberComp();
  const bool allowed = !member || member->isAllowedToMove();
  const bool openOrder = member && member->getOrder() && !member->getOrder()->IsCompleted();
  const bool allIn = allUnitsInTargetArea(unit);
  const bool noneIn = noOneInTargetArea(unit);
  const bool enough = enoughSpaceInTargetArea(SquadData::getMembersOf(unit));

  if (!isFlagEnabled(12) && !moveBlocked_) {
    // The strict case covers a squad already inside, a unit with an open order, and a unit that
    // may not move. Such a squad moves only if another defender is wanted and can reach the ring.
    // A squad still on its way needs only enough space. Example: all inside and no defender
    // missing gives canReach false, so no move starts and the code below engages.
    const bool strict = allIn || openOrder || !(getExecuteMoveOrder() && allowed);
    const bool move = strict ? canReach && getExecuteMoveOrder() && enough : enough;
    if (move && moveToBestPositions(unit)) return;
  }
  // Fighting starts when everybody is inside, when some are inside and the rest have no room, or
  // when moving is ruled out. allIn is tested first because a squad without mobile members is both
  // all in and none in.
  if (allIn || (!noneIn && !enough) || isFlagEnabled(12) || moveBlocked_) {
    if (!engage(unit)) callCompletion(unit);
    return;
  }
  // Holding: a best-position move that keeps finding no path for half the squad may fire now.
  const int squadSize = static_cast<int>(SquadData::getMembersOf(unit).size());
  // The division drops the remainder: a squad of 5 needs 2 such errors.
  if (enough && moveBestPosOrder_ && moveBestPosOrder_->getHoldFire() &&
      moveBestPosOrder_->countError(MoveOrder::kErrorNoPath) >= squadSize / 2) {
    moveBestPosOrder_->enableFlag(0);
  }
  callCompletion(unit);
}

bool DefendOrder::moveToBestPositions(Unit* unit) {
  Order* move = Order::createOrder(getTargetTile(), getTargetUnitId(), getTargetRadius(), false, ORDER_TYPE_MOVE);
  if (!move) return false;
  move->setOrigin(static_cast<int>(getOrigin().x), static_cast<int>(getOrigin().y));
  addToChildOrders(move);
  setMoveBestPosOrder(move);
  move->setPositioningType(getPositioningType());
  // Flag 2 would make the squad move as one stack, while here the members are to spread over
  // separate positions.
  move->disableFlag(2);
  move->setExecuteAtLeastOnce(true);
  move->setCompletionCallback(
      [this](bool flag, Unit* executor, Order* order) { bestPositionReached(flag, executor, order); });
  runSquadFrom(unit, move, false);
  return true;
}

// A false flag renews moveBlocked_ from the move's errors, and any one of the four sets it. The
// next execute then skips the move and engages from where the squad stands. A true flag leaves the
// old value alone.
void DefendOrder::bestPositionReached(bool flag, Unit* unit, Order* moveOrder) {
  if (!moveOrder) return;
  // The squad continuation may drop either order from its holders.
  retain();
  moveOrder->retain();
  // For a move order this clears the execute-at-least-once mark set in moveToBestPositions.
  moveOrder->postOrderExecutionCalculation();
  if (!flag) {
    moveBlocked_ = false;
    for (int code : {MoveOrder::kErrorCannotMove, MoveOrder::kErrorNothingToWalk, MoveOrder::kErrorNoPath,
                     MoveOrder::kErrorAllOnPosition}) {
      moveBlocked_ = moveBlocked_ || moveOrder->hasError(code);
    }
  }
  // The callback is called through a local copy, which stays valid even if the order's own is
  // replaced during the call.
  CompletionCallback callback = getCompletionCallback();
  if (callback) callback(false, unit, moveOrder);
  moveOrder->release();
  // This may free the order, so no member may be touched after it.
  release();
}

// Returns false when no attack was started, and execute must then report completion itself. After
// true, the attack reports through the same callback, and a second report would end the turn
// twice.
bool DefendOrder::engage(Unit* unit) {
  if (lastAttacker_ && lastAttacker_->isDead()) setLastAttacker(nullptr);
  if (lastAttacker_) {
    // Every engaging step makes the last attacker of the guarded unit a more attractive target.
    const int id = lastAttacker_->getID();
    // The bonus adds up: from 0 it becomes 2, then 4 on the next engaging step.
    AttackOrder::setPriorityOrder(id, AttackOrder::getPriorityOrder(id) + 2);
  }
  // The squad's longest reach widens the search: radius 2 and a best reach of 5 look for targets
  // within 7. For an executing unit without movement data reach stays 0.
  int reach = 0;
  const dunefront::UnitData* data = unit->getUnitData();
  if (data && !data->movementData.empty()) {
    for (Unit* member : SquadData::getMembersOf(unit)) {
      if (member->getCurrentTile()) reach = std::max(reach, MoveOrder::getReach(member));
    }
  }
  HexTile* tile = getTargetTile();
  if (!tile) return false;
  const int radius = getTargetRadius() + reach;
  if (!attackOrderAllowed_ ||
      !AttackOrder::isVisibleTargetToAttackInAreaWithSightCheck(unit, tile, radius, false, true)) {
    return false;
  }
  Order* attack = Order::createOrder(tile, -1, radius, false, ORDER_TYPE_ATTACK);
  if (!attack) return false;
  // Cleared before the squad runs, so a nested execute finds no permission and cannot start a
  // second attack.
  attackOrderAllowed_ = false;
  addToChildOrders(attack);
  attack->enableFlag(7);
  if (isFlagEnabled(12)) attack->enableFlag(12);
  if (isFlagEnabled(14)) {
    attack->enableFlag(14);
    attack->setUseSuppressionPerc(getUseSuppressionPerc());
  }
  // The attack looks for targets in the widened radius, but its move radius stays that of the
  // guarded area.
  if (isFlagEnabled(15)) {
    attack->enableFlag(15);
    attack->setMoveRadius(getTargetRadius());
  }
  attack->setCompletionCallback(getCompletionCallback());
  runSquadFrom(unit, attack, true);
  return true;
}

bool DefendOrder::requestHelpIfOutnumbered(Unit* unit) {
  HexTile* tile = getTargetTile();
  HexMap* map = tile && tile->getMap() ? tile->getMap() : HexMap::currentMap;
  AiData* aiData = AiData::getFromPlayer(unit->getPlayer());
  if (!tile || !map || !aiData) return false;
  const std::vector<int> ring =
      PathFinder::getTilesInRange(tile->getMapPositionX(), tile->getMapPositionY(), kHelpCheckRange, 0);
  int enemies = 0;
  float enemyStrength = 0.0f;
  // The list holds x and y in turn, hence the step of 2.
  for (size_t i = 0; i + 1 < ring.size(); i += 2) {
    const int x = ring[i];
    const int y = ring[i + 1];
    if (x < 1 || x >= map->getMapWidth() || y < 1 || y >= map->getMapHeight()) continue;
    // Enemies are counted from the AI player's own data, not from the units on the map tile.
    Unit* seen = aiData->getUnit(x, y);
    if (!seen || seen->getPlayer() == unit->getPlayer()) continue;
    ++enemies;
    enemyStrength += healthShare(seen);
  }
  // Only this squad counts as own strength. Members at 1.0 and 0.5 make 1.5, so enemies adding up
  // to 3.0 or more trigger the call.
  float ownStrength = 0.0f;
  for (Unit* member : SquadData::getMembersOf(unit)) ownStrength += healthShare(member);
  // Damaged units count by their share of health, and with no enemy there is nothing to call for.
  if (enemies == 0 || enemyStrength < 2.0f * ownStrength) return false;
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_ORDER_DEFEND_HELP, unit->getSquadId(), getID()));
  // Must be set before the squad is run again, or the nested execute would ask for help once more
  // without end.
  helpRequested_ = true;
  if (auto* ai = dynamic_cast<AiPlayer*>(unit->getPlayer())) ai->calculateAiForSquad(unit->getSquadId(), false, true);
  return true;
}
