/*
 * Walks a unit to the position worked out for it and hands over to the capture step when the walk
 * ends or cannot start. preOrderExecutionCalculation fills the positions, and execute looks up the
 * unit's own, builds a path and schedules the movement task. The rest is driven by events:
 * handleEvent matches them to the executor and moving_, and schedules the next step for a later
 * frame. Failures are added to the error list and do not stop the unit's turn; DefendOrder reads
 * them to decide whether moving still makes sense.
 */
#include "gameobjects/components/ai/Orders/MoveOrder.h"

#include <memory>

#include "BackgroundMap/HexTile.h"
#include "core/Context.h"
#include "gamedata/AiUtility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/components/ai/OrderEventHandler.h"
#include "gameobjects/components/ai/OrderScheduler.h"
#include "gameobjects/components/ai/Orders/OrderRules.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"

namespace {

bool hasAttackParent(const Order* order) {
  const Order* parent = order->getParentOrder();
  return parent && parent->getType() == Order::ORDER_TYPE_ATTACK;
}

// The end of a walk must be a tile the unit can stop on: no unit there, and none of its own side's
// mines (an enemy mine stays, the unit does not know of it).
void trimPath(Path* path, Unit* unit) {
  // Tiles are dropped from the end until one can be stopped on. Of 4 tiles, with a unit on the
  // last and an own mine on the third, 2 remain. The path can end up empty, so callers must check
  // its size again.
  while (path->getPathSize() > 0) {
    HexTile* last = path->getTileAt(path->getPathSize() - 1);
    Unit* mine = last->getMine();
    const bool ownMine = mine && mine->getPlayer() == unit->getPlayer();
    if (!last->hasUnits() && !ownMine) return;
    path->popBack();
  }
}

}  // namespace

MoveOrder* MoveOrder::create() {
  auto* order = new MoveOrder();
  order->autorelease();
  return order;
}

MoveOrder* MoveOrder::createMoveOrder(HexTile* tile, int targetUnitId, int targetRadius, bool singleOrder) {
  MoveOrder* order = create();
  // A failed order is left to the autorelease pool and is not registered for events.
  if (!order->initOrder(tile, targetUnitId, targetRadius, singleOrder)) return nullptr;
  order->setPositioningType(dunefront::AiUtility::POSITIONING_MOVE);
  OrderEventHandler* handler = OrderEventHandler::sharedInstance();
  handler->registerOrder(EVENT_MOVEMENT_FINISHED, order);
  handler->registerOrder(EVENT_CAPTURE_FINISHED, order);
  handler->registerOrder(EVENT_SUPPRESSION_ATTACK_FINISHED, order);
  return order;
}

MoveOrder::~MoveOrder() {
  // The attack may outlive this order; it must not report to it then.
  if (attackOrder_) attackOrder_->setCompletionCallback(nullptr);
  setAttackOrder(nullptr);
}

// The new order is retained before the old one is released. Setting the same order again changes
// nothing, so its count stays balanced.
void MoveOrder::setAttackOrder(Order* order) {
  if (order == attackOrder_) return;
  if (order) order->retain();
  if (attackOrder_) attackOrder_->release();
  attackOrder_ = order;
}

void MoveOrder::scheduleStep(Unit* unit, void (MoveOrder::*step)(Unit*)) {
  if (unit) unit->retain();
  // All copies of the scheduled function share this one hold. The unit is released when the last
  // copy goes, even if the step is dropped without running.
  std::shared_ptr<Unit> held(unit, [](Unit* u) {
    if (u) u->release();
  });
  OrderScheduler::sharedInstance()->scheduleOrder([this, held, step] { (this->*step)(held.get()); }, this);
}

void MoveOrder::preOrderExecutionCalculation(Unit* unit) {
  Order::preOrderExecutionCalculation(unit);
  // A squad order may be prepared without a unit; the first listed unit of an AI player with this
  // squad id then stands in for the calculation.
  if (!unit && !isSingleOrder()) {
    for (const auto& entry : Unit::getUnitList()) {
      Unit* candidate = entry.second;
      Player* player = candidate ? candidate->getPlayer() : nullptr;
      if (player && candidate->getSquadId() == getSquadId() && player->getIsAI()) {
        unit = candidate;
        break;
      }
    }
  }
  // With flag 6 the walk goes straight to the target unit, so no positions are calculated.
  if (isFlagEnabled(6)) {
    setPositioningType(5);
    return;
  }
  if (!unit) return;

  // The centre is the target tile, else the tile of the target unit, else that of the unit found
  // by id. If none of them gives a tile, the earlier positions stay as they are.
  HexTile* centre = getTargetTile();
  if (!centre && getTargetUnit()) centre = getTargetUnit()->getCurrentTile();
  if (!centre && !getTargetUnit() && getTargetUnitId() >= 0) {
    if (Unit* byId = Unit::getUnitByID(getTargetUnitId())) centre = byId->getCurrentTile();
  }
  if (centre) {
    calculatedPositions_ =
        dunefront::AiUtility::calculateNextPositions(centre, getOrigin(), getTargetRadius(), unit, this);
  }
  // Only noted here; the order still runs. DefendOrder takes this error as one reason to stop
  // moving.
  if (checkAllOnCalculatedPos(unit)) addError(kErrorAllOnPosition);
}

// Ends the at-least-once demand after one round. DefendOrder also calls this directly when its
// best-position move reports back.
bool MoveOrder::postOrderExecutionCalculation() {
  Order::postOrderExecutionCalculation();
  setExecuteAtLeastOnce(false);
  return false;
}

void MoveOrder::execute(Unit* unit) {
  Order::execute(unit);
  // Set again for each unit, since a failed walk of an earlier one may have cleared it.
  attackAfterMovement_ = true;
  executeMovement(unit);
}

// Null when the unit has no calculated position. AI data goes into the search only for units of an
// AI player.
Path* MoveOrder::pathToCalculatedPosition(Unit* unit) const {
  auto found = calculatedPositions_.find(unit->getID());
  HexTile* position = found == calculatedPositions_.end() ? nullptr : found->second;
  if (!position) return nullptr;
  AiData* aiData = dynamic_cast<AiPlayer*>(unit->getPlayer()) ? AiData::getFromPlayer(unit->getPlayer()) : nullptr;
  // An occupied destination is approached instead: the search ends next to it.
  const bool exactTarget = !position->hasUnits();
  return Path::createPathToTargetTile(unit, position->getMapPositionX(), position->getMapPositionY(), exactTarget,
                                      false, false, aiData, getAvoidEnemy(), 1, false, true);
}

void MoveOrder::executeMovement(Unit* unit) {
  if (!unit) return;
  // The error is noted and the path is still tried, so one turn can add this error and a path
  // error.
  if (!unit->canMove()) addError(kErrorCannotMove);
  Path* path = nullptr;
  if (isFlagEnabled(6) && getTargetUnit()) {
    path = Path::createPathToTargetUnit(unit, getTargetUnit());
  } else {
    path = pathToCalculatedPosition(unit);
  }
  // A unit that cannot walk still goes on to the capture step from where it stands. Under an
  // attack order it also loses the attack-after-movement mark; a move without such a parent keeps
  // it.
  if (!path || !path->getHasPath()) {
    addError(kErrorNoPath);
    if (hasAttackParent(this)) attackAfterMovement_ = false;
    capture(unit);
    return;
  }
  trimPath(path, unit);
  // A path was found, but no tile on it could be stopped on. This gets its own error, apart from
  // having no path.
  if (path->getPathSize() == 0) {
    addError(kErrorNothingToWalk);
    if (hasAttackParent(this)) attackAfterMovement_ = false;
    capture(unit);
    return;
  }
  startMovement(unit, path);
}

void MoveOrder::startMovement(Unit* unit, Path* path) {
  if (!unit || !path) return;
  // The task carries no path itself, so the path must be in the unit's context before the task is
  // scheduled.
  unit->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
  // Set before scheduling, because handleEvent ignores a finished movement while this is false.
  moving_ = true;
  unit->scheduleTask(TaskData(TASK_START_MOVEMENT, 0, 0));
  if (order_rules::aiSkipping(unit)) unit->scheduleTask(TaskData(OBJECT_TASK_SKIP));
}

void MoveOrder::handleEvent(const Message& message) {
  Order::handleEvent(message);
  Unit* executor = getExecutor();
  switch (message.getEventID()) {
    case EVENT_MOVEMENT_FINISHED: {
      const auto* m = dynamic_cast<const UnitMessage*>(&message);
      // The event is sent for other units' movements too. Only the executor's counts, and only
      // while a walk of this order is running.
      if (!m || !executor || m->getUnit() != executor || !moving_) return;
      moving_ = false;
      scheduleStep(executor, &MoveOrder::movementFinished);
      return;
    }
    case EVENT_SUPPRESSION_ATTACK_FINISHED: {
      const auto* m = dynamic_cast<const UnitInteractionMessage*>(&message);
      // Fire that the executor survives is ignored here, and the walk goes on to its own finish
      // event.
      if (!m || !executor || m->getPassiveUnit() != executor || !moving_ || !executor->isDead()) return;
      // Killed by fire on the way: its part ends now, and the order is not done.
      moving_ = false;
      scheduleStep(executor, &MoveOrder::callCompletion);
      return;
    }
    case EVENT_CAPTURE_FINISHED: {
      const auto* m = dynamic_cast<const UnitInteractionMessage*>(&message);
      Unit* target = getTargetUnit();
      // Both sides must match: the executor as the capturing unit and this order's target as the
      // captured one.
      if (!m || !executor || !target || m->getActiveUnit() != executor || m->getPassiveUnit() != target) return;
      target->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
      // Completed before the attack step is scheduled, so the order already counts as done when
      // that step runs.
      setOrderCompleted();
      scheduleStep(executor, &MoveOrder::startAttack);
      return;
    }
    default:
      return;
  }
}

// Walks on when a movement ended early but can continue, otherwise goes to the capture step. Each
// further walk ends in a new finish event and comes back here. A dead unit, one with less than 1
// action point, or one stopped by a mine or lack of fuel does not walk on.
void MoveOrder::movementFinished(Unit* unit) {
  if (!unit) return;
  auto* movement = dynamic_cast<UnitMovement*>(unit->getObjectComponent("move"));
  const bool walkOn = !unit->isDead() && movement && movement->getLastMovementResult() == 1 &&
                      unit->getCurrentActionPoints() >= 1 &&
                      movement->getMovementStopReason() != UnitMovement::STOP_MINE &&
                      movement->getMovementStopReason() != UnitMovement::STOP_FUEL;
  if (walkOn) {
    // The path is searched afresh from the present tile, as the destination may have become
    // occupied meanwhile. If nothing walkable is left, no error is added, unlike in
    // executeMovement.
    if (Path* path = pathToCalculatedPosition(unit)) {
      if (path->getHasPath()) {
        trimPath(path, unit);
        if (path->getPathSize() > 0) {
          startMovement(unit, path);
          return;
        }
      }
    }
  }
  capture(unit);
}
