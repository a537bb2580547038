// What happens each time the moving unit reaches a tile, and how a move ends.
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/Action.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/achievements/Achievements.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameevents/GameEvent.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/player/HumanPlayer.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"

namespace {

// A unit without an owner counts as not being computer-controlled.
bool isAiUnit(const Unit* unit) { return unit->getPlayer() && unit->getPlayer()->getIsAI(); }

}  // namespace

// A negative type logs the change of tile itself; other values are cast to MoveType and logged as
// a move event.
void UnitMovement::logStep(int moveType) const {
  const auto mode = static_cast<dunefront::GameMode>(unit_->getContext()->getInt("game.mode"));
  if (moveType < 0) {
    dunefront::Analytics::logSwitchMove(mode, dunefront::UNIT_EVENT_MOVE, dunefront::MOVE_TYPE_SWITCHED,
                                        unit_->getTemplateID(), 0, isAiUnit(unit_));
  } else {
    dunefront::Analytics::logMoveEvent(mode, dunefront::UNIT_EVENT_MOVE, static_cast<dunefront::MoveType>(moveType), 0,
                                       isAiUnit(unit_));
  }
}

// Handles one arrival in a fixed order: occupancy, charges, fuel warning, hidden enemies,
// notifications, then the decision to stop or walk on. The decision comes last because the steps
// before it can set stopReason_ or end the move.
void UnitMovement::onEnterTile() {
  if (!stepTile_) return;
  if (dynamic_cast<HumanPlayer*>(contextPlayer(Context::CONTEXT_KEY_ACTIVE_PLAYER.c_str())) && !isAiUnit(unit_)) {
    dunefront::Achievements::onUnitMoved(unit_);
    if (stepTile_->getTileData() && stepTile_->getTileData()->isTrench) dunefront::Achievements::onTrenchifyUnit(unit_);
  }
  // Read before setMapPosition overwrites them; they locate the tile being left and go out with
  // the arrival task and event.
  const int ox = unit_->getMapPositionX();
  const int oy = unit_->getMapPositionY();
  unit_->setMapPosition(stepTile_->getMapPositionX(), stepTile_->getMapPositionY());
  HexTile* oldTile = map_ ? map_->getTile(ox, oy) : nullptr;
  if (oldTile) oldTile->removeUnit(unit_);
  stepTile_->addUnit(unit_);
  // The tile just entered was popped when its step began, so the front is already the tile after
  // it, or null at the end of the path.
  HexTile* next = path_ ? path_->front() : nullptr;
  chargeStep(stepCost(oldTile));
  checkFuel(next);
  logStep(-1);
  sendToUnit(OBJECT_TASK_CHANGE_VALUES);
  // -1 means the move has no result yet; decideStop walks on only while it still reads -1.
  lastMovementResult_ = -1;
  if (path_) checkForHiddenEnemyUnit(path_, true);
  sendToUnit(TASK_ENTERED_TILE, ox, oy);
  sendEvent(EVENT_UNIT_ENTERED_TILE, ox, oy);
  decideStop(next);
}

// Entering a tile of cost 2 from a trench with exit cost 1, where the new terrain has enter cost
// 1, makes 4. A sandstorm on the tile being left adds 1, giving 5. The trench part needs two
// different terrains, at least one of them a trench, and a unit outside the air category.
int UnitMovement::stepCost(HexTile* oldTile) const {
  int cost = stepTile_->getCost(unit_);
  if (!oldTile) return cost;
  const dunefront::TileCategoryData* from = oldTile->getTileData();
  const dunefront::TileCategoryData* to = stepTile_->getTileData();
  if (from && to && from->terrain != to->terrain && (from->isTrench || to->isTrench) &&
      unit_->getCategoryString() != "UNIT_CAT_AIR")
    cost += to->enterCost + from->exitCost;
  if (oldTile->getHasSandstorm()) cost += 1;
  return cost;
}

void UnitMovement::chargeStep(int cost) {
  ChargeComponent* charge = unit_->getChargeComp();
  if (charge && charge->getHasOverchargeTile(stepTile_)) {
    // An overcharged step uses up the action points whatever the tile costs. Fuel is scaled and
    // truncated: cost 3 with a multiplier of 1.5 takes 4. The use is counted only for units that
    // burn fuel.
    unit_->setCurrentActionPoints(0);
    if (unit_->consumesFuel()) {
      unit_->reduceFuel(static_cast<int>(charge->getCostMultiplier() * static_cast<float>(cost)));
      charge->addUses(1);
      logStep(dunefront::MOVE_TYPE_CHARGE_ONLY);
    }
    return;
  }
  unit_->reduceActionPoints(cost);
  if (unit_->consumesFuel()) {
    unit_->reduceFuel(cost);
    logStep(dunefront::MOVE_TYPE_WITHOUT_CHARGE);
  }
}

// Runs after chargeStep, so it compares the fuel that is left. For a next tile of cost 2, fuel 3
// does nothing, fuel 2 sends the event but lets the unit go on, and fuel 1 sends it and stops the
// unit here.
void UnitMovement::checkFuel(HexTile* next) {
  if (!next || !unit_->consumesFuel()) return;
  const int cost = next->getCost(unit_);
  if (unit_->getCurrentFuel() > cost) return;
  sendEvent(EVENT_UNIT_OUT_OF_FUEL, 0, 0);
  if (unit_->getCurrentFuel() < cost) stopReason_ = STOP_FUEL;
}

void UnitMovement::decideStop(HexTile* next) {
  if (!path_) return;  // a handler of this arrival already ended the move
  if (next) {
    // The unit was added to this tile on arrival, so a count above 1 means somebody else is here
    // too. Stop reasons are then held back and the unit walks on, so that it does not halt on a
    // shared tile.
    const bool shared = stepTile_->getUnits().size() > 1 || stepTile_->getUnitsOccupyingTile().size() > 1;
    if (!stepwiseActive_) {
      // Blocked when no tile ahead is free to end on: two occupied tiles stop the unit here, while
      // one free tile anywhere in the rest lets it pass through.
      bool allOccupied = path_->getPathSize() > 0;
      for (int i = 0; i < path_->getPathSize() && allOccupied; ++i) allOccupied = path_->getTileAt(i)->hasUnits();
      if (allOccupied) stopReason_ = STOP_BLOCKED;
    }
    if (!shared) {
      // ignoreEnemies_ cancels only the enemy stop; mines, blocked paths and lack of fuel still
      // end the move.
      const bool stopNow = stopReason_ == STOP_MINE || stopReason_ == STOP_BLOCKED || stopReason_ == STOP_FUEL ||
                           (stopReason_ == STOP_ENEMY && !ignoreEnemies_);
      if (stopNow) {
        if (stopReason_ == STOP_ENEMY && enemyMet_ && map_) {
          // Centres the camera halfway between the two units so that both are in view.
          const cocos2d::Vec2 mid = (unit_->getPosition() + enemyMet_->getPosition()) * 0.5f;
          const cocos2d::Vec2 at = map_->getTileCoordinates(mid.x, mid.y);
          HexTile* between = map_->getTile(static_cast<int>(at.x), static_cast<int>(at.y));
          if (cocos2d::Action* camera = between ? map_->moveCameraToTile(between, 1.0f) : nullptr)
            map_->runAction(camera);
        }
        // Result 1 is a move cut short, 0 one that reached the end of its path.
        lastMovementResult_ = 1;
        onMovementFinished();
        return;
      }
    }
  } else if (!stepwiseActive_) {
    lastMovementResult_ = 0;
    onMovementFinished();
    return;
  }
  if (lastMovementResult_ != -1) return;
  // A controlled move keeps its path when the tiles run out. Clearing stepRunning_ lets
  // continueControlledMovement take the next step once the path has a tile again.
  if (stepwiseActive_ && !next) {
    stepRunning_ = false;
    return;
  }
  stepTile_ = map_ ? map_->getTile(unit_->getMapPositionX(), unit_->getMapPositionY()) : stepTile_;
  path_->popFront();
  moveToTile(next, false);
}

// Shared ending for completed, interrupted and controlled moves. Callers set lastMovementResult_
// first where they have a result to report, since it is passed on in the finished task.
void UnitMovement::onMovementFinished() {
  if (ChargeComponent* charge = unit_->getChargeComp()) charge->clearOverchargeTile();
  // A quiet move that reached its end reports -1 instead of 0; an interrupted one keeps its 1.
  if (lastMovementResult_ == 0 && quiet_) lastMovementResult_ = -1;
  HexTile* tile = map_ ? map_->getTile(unit_->getMapPositionX(), unit_->getMapPositionY()) : nullptr;
  if (!tile) {
    unit_->setIsHiddenBy(2, true, 0.0f);
  } else {
    // Visibility is settled for the final tile from the watching player's view, so a unit that
    // ends in that player's fog is hidden.
    unit_->setIsHiddenBy(2, tile->getHasFogOfWar(contextPlayer(Context::CONTEXT_KEY_WATCHING_PLAYER.c_str()), nullptr),
                         0.0f);
    tile->displayObjectShadow();
  }
  if (stepTile_) reorder(false);
  if (unit_->getIsMyTurn() && unit_->getIsSelected() && !quiet_) sendToUnit(TASK_SHOW_RANGES, 3);
  stopMovementSound();
  // Given up before the task and the event go out, so their handlers can start another move
  // without this path in the way.
  releasePath();
  sendToUnit(OBJECT_TASK_MOVEMENT_FINISHED, lastMovementResult_);
  sendEvent(EVENT_MOVEMENT_FINISHED, unit_->getMapPositionX(), unit_->getMapPositionY());
}

// A moving unit is sorted one layer higher: with layer 2 the map is asked for the order of layer
// 3, and the layer is added once more to the result sent.
void UnitMovement::reorder(bool moving) {
  if (!map_ || !stepTile_) return;
  const int layer = unit_->getLayer();
  const int z = map_->calculateZOrderForTile(stepTile_->getMapPositionX(), stepTile_->getMapPositionY(),
                                             layer + (moving ? 1 : 0));
  sendToUnit(TASK_REORDER, 1, z + layer);
}

void UnitMovement::handleEnemyMet(const TaskData& task) {
  const auto* meeting = dynamic_cast<const UnitInteractionTaskData*>(&task);
  if (!meeting || meeting->getActiveUnit() != unit_ || stopReason_ == STOP_ENEMY) return;
  Unit* met = meeting->getPassiveUnit();
  if (!met) return;
  // Without a weapon usable against this unit, or with one that has no strength against its
  // category, the other unit counts as harmless.
  bool harmless = true;
  if (AttackComponent* weapon = met->getCombatComp(unit_))
    harmless = !(weapon->getStrongAgainst(unit_->getCategory()) > 0);
  const dunefront::UnitData* data = met->getUnitData();
  const bool immobile = !data || data->movementData.empty();
  // A unit that cannot move, has no supply component and is harmless is passed by; lacking one of
  // these three, it can end the move.
  if (immobile && !met->getSupplyComp() && harmless) return;
  // Units whose own turn it is now do not stop the walker.
  if (met->getIsMyTurn()) return;
  enemyMet_ = met;
  stopReason_ = STOP_ENEMY;
}

// Completes the running step at once: its action is dropped, the unit is put on the target tile
// and the arrival runs directly. instant_ stays set throughout, so steps started from that arrival
// see it too.
void UnitMovement::skip() {
  stopSound(soundPlayer_);
  if (!path_) return;
  unit_->stopAllActions();
  instant_ = true;
  if (stepTile_) unit_->setPosition(stepTile_->getPosition());
  // Keeps the component alive should a handler on the way drop the unit.
  retain();
  onEnterTile();
  instant_ = false;
  release();
}

// Prepares a move that is driven step by step from outside. Nothing walks until
// continueControlledMovement is called.
void UnitMovement::startControlledMovement() {
  stepwiseActive_ = true;
  firstStepPending_ = true;
  stepRunning_ = false;
  cameraCaughtUp_ = false;
  quiet_ = false;
  // Enemies do not end a controlled move, and the same flag lets the camera follow it.
  ignoreEnemies_ = true;
  enemyMet_ = nullptr;
  releasePath();
  path_ = dynamic_cast<Path*>(unit_->getContext()->get(Context::CONTEXT_KEY_UNIT_PATH));
  if (path_) path_->retain();
  stepTile_ = map_ ? map_->getTile(unit_->getMapPositionX(), unit_->getMapPositionY()) : nullptr;
  if (stepTile_) stepTile_->removeObjectShadow();
  stopReason_ = STOP_NONE;
}

void UnitMovement::continueControlledMovement() {
  // Calls during a running step, or with no tile left, do nothing, so repeated requests cannot
  // start two steps at once.
  if (!path_ || !path_->front() || stepRunning_) return;
  stepRunning_ = true;
  HexTile* front = path_->front();
  if (firstStepPending_) {
    firstStepPending_ = false;
    sendToUnit(OBJECT_TASK_MOVEMENT_STARTED, front->getMapPositionX(), front->getMapPositionY());
    sendEvent(EVENT_MOVEMENT_STARTED, front->getMapPositionX(), front->getMapPositionY());
    hideMovementRange();
    // The start task and event run handlers that may have ended the move and released the path.
    if (!path_) return;
    path_->popFront();
    moveToTile(front, true);
    return;
  }
  stepTile_ = map_ ? map_->getTile(unit_->getMapPositionX(), unit_->getMapPositionY()) : stepTile_;
  path_->popFront();
  moveToTile(front, false);
}

void UnitMovement::stopControlledMovement() {
  stepwiseActive_ = false;
  // With a step under way the arrival takes over: stepwise mode is now off, so decideStop ends the
  // move there or walks on through tiles still in the path.
  if (stepRunning_) return;
  lastMovementResult_ = 0;
  onMovementFinished();
}

void UnitMovement::scheduleMovementAfterRotation(float) {
  if (!path_) return;
  // A stop reason raised while the unit was turning ends the move before it leaves its tile.
  if (stopReason_ != STOP_NONE) {
    onMovementFinished();
    return;
  }
  HexTile* front = path_->front();
  path_->popFront();
  moveToTile(front, true);
}
