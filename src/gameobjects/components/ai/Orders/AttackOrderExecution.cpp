/*
 * Runs an attack order for one unit as a chain of steps: leave a tile it cannot stand on, choose a
 * target, try to capture, then attack. The attack step switches form, fires, walks closer or falls
 * back to something already in range, and ends in checkFinished when none of these starts. Walks
 * report later through a completion callback, and that callback re-enters the chain or completes
 * the unit's turn in the order. The steps hand the choice on through currentTarget_ and
 * currentTargetLost_, so a target has to be calculated before the capture and attack steps run.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/AiUtility.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/components/ai/Orders/MoveOrder.h"
#include "gameobjects/components/ai/Orders/OrderRules.h"
#include "gameobjects/components/ai/SquadMemberComponent.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/units/Unit.h"

namespace {

using order_rules::switchAllowedNow;

// Error codes of a move order that mean it left the unit where it was.
constexpr int kStayErrors[] = {MoveOrder::kErrorCannotMove, MoveOrder::kErrorNothingToWalk, MoveOrder::kErrorNoPath,
                               MoveOrder::kErrorAllOnPosition};

// Starts a move order for the unit without giving it the squad's continuation; the caller has
// installed the callback it wants.
void startChildMove(Unit* unit, Order* move) {
  move->preOrderExecutionCalculation(unit);
  if (SquadMemberComponent* member = unit->getSquadMemberComp()) {
    member->executeOrder(move, false);
  } else {
    move->execute(unit);
  }
}

// A unit without an attack handler counts as having no attacks, so callers need no separate null
// test.
bool hasAttackLeft(const Unit* unit) {
  const AttackHandlerComponent* handler = unit->getAttackHandlerComp();
  return handler && handler->getCurrentNumAttacks() >= 1;
}

}  // namespace

void AttackOrder::execute(Unit* unit) {
  Order::execute(unit);
  if (unit) startMoveOutBorder(unit);
}

// True when the unit stands on a tile whose movement cost for it is negative. Carried units and
// units without movement data are left out, as are units whose id is in borderMoveIds_, so one
// order tries this walk once per unit and a later execute goes straight to targeting.
bool AttackOrder::checkMoveOutBorder(Unit* unit) const {
  if (!unit || std::find(borderMoveIds_.begin(), borderMoveIds_.end(), unit->getID()) != borderMoveIds_.end()) {
    return false;
  }
  HexTile* tile = unit->getCurrentTile();
  const dunefront::UnitData* data = unit->getUnitData();
  if (unit->getTransportingUnit() || !tile || !data || data->movementData.empty()) return false;
  return unit->getMovementCost(tile->getTileIndex()) < 0;
}

// The move searches around the unit's own tile, with its current action points as the radius. If
// no move is needed or none can be created, targeting starts at once; otherwise it waits for the
// move's report.
void AttackOrder::startMoveOutBorder(Unit* unit) {
  HexTile* tile = unit->getCurrentTile();
  Order* move = checkMoveOutBorder(unit) && tile
                    ? Order::createOrder(tile, -1, unit->getCurrentActionPoints(), isSingleOrder(), ORDER_TYPE_MOVE)
                    : nullptr;
  if (!move) {
    calculateTarget(unit);
    startCapture(unit);
    return;
  }
  move->setPositioningType(dunefront::AiUtility::POSITIONING_MOVE_OUT_BORDER);
  // Noted before the walk starts, so even a walk that fails is not tried again by this order.
  borderMoveIds_.push_back(unit->getID());
  startReportingMove(unit, move, [this](bool, Unit* mover, Order* done) {
    done->postOrderExecutionCalculation();
    // A unit can die on the way; it then has to be reported as complete, since no attack will
    // follow to do so.
    if (mover->isDead()) {
      callCompletion(mover);
    } else if (Unit* executor = getExecutor()) {
      calculateTarget(executor);
      startCapture(executor);
    }
  });
}

void AttackOrder::startReportingMove(Unit* unit, Order* move, const CompletionCallback& onReport) {
  // The order holds the move and the move holds the unit, never the order: a move that never
  // reports (its walk refused by a hidden unit on the path, the match over first) would otherwise
  // keep itself, this order and the unit alive for good. The order going first drops the move's
  // callback, and with it the unit.
  move->retain();
  reportingMoves_.push_back(move);
  unit->retain();
  // The deleter gives back the retain above when the last copy of the callback goes. A shared
  // pointer is used because the callback must be copyable, and autorelease rather than release
  // keeps the unit valid for code still running in this frame.
  std::shared_ptr<Unit> mover(unit, [](Unit* held) { held->autorelease(); });
  move->setCompletionCallback([this, mover, onReport](bool flag, Unit* /*executor*/, Order* done) {
    // Both live to the end of the frame: the move is still running the call that reports, and
    // the continuation may let this order go.
    retain();
    autorelease();
    // The list's reference is given up just when the move is still listed, so a second report from
    // the same move cannot release it twice.
    auto listed = std::find(reportingMoves_.begin(), reportingMoves_.end(), done);
    if (listed != reportingMoves_.end()) {
      reportingMoves_.erase(listed);
      done->autorelease();
    }
    onReport(flag, mover.get(), done);
  });
  startChildMove(unit, move);
}

void AttackOrder::dropReportingMoves() {
  std::vector<Order*> moves;
  // The list is emptied before any callback is cleared. Clearing one destroys what it captured,
  // and the loop then walks a local copy that nothing else can change.
  moves.swap(reportingMoves_);
  for (Order* move : moves) {
    move->setCompletionCallback(nullptr);
    // It may be the one running this frame's call.
    move->autorelease();
  }
}

// Scores are refreshed first because both searches take the first candidate that passes. Flag 4
// limits the choice to what can be hit from the current tile; otherwise the whole list is searched
// with hidden targets allowed. Flag 6 leaves out capturable units here, and startCapture looks for
// those afterwards.
void AttackOrder::calculateTarget(Unit* unit) {
  sortPossbileTargetsForExecutor(unit);
  setCurrentTarget(isFlagEnabled(4) ? getTargetInRangeArea(unit, false, isFlagEnabled(6), true)
                                    : getTargetInArea(unit, true, isFlagEnabled(6)));
}

bool AttackOrder::standsNextTo(Unit* unit, Unit* other) {
  if (!unit || !other) return false;
  HexTile* own = unit->getCurrentTile();
  HexTile* theirs = other->getCurrentTile();
  return own && theirs && own->isNeighbourOf(theirs);
}

// With flag 6 on, calculateTarget has skipped capturable units, so a current target goes on to the
// attack and a capture is tried when nothing else was found. A capture walk ends the unit's turn
// in this order; the other paths lead to startAttack.
void AttackOrder::startCapture(Unit* unit) {
  if (!isFlagEnabled(6)) {
    startAttack(unit, false);
    return;
  }
  Unit* c = currentTarget_.target;
  if (!c) {
    // The same search as in calculateTarget, now with capturable units let in. The result stays
    // local and does not become the current target.
    c = (isFlagEnabled(4) ? getTargetInRangeArea(unit, false, false, true) : getTargetInArea(unit, true, false)).target;
  }
  if (!c) {
    startAttack(unit, false);
    return;
  }
  if (!c->getCanBeCaptured() || !unit->getCanCapture()) {
    startAttack(unit, false);
    return;
  }
  // A unit already beside the target may go on with the capture even if the order does not let it
  // move.
  if (getExecuteMoveOrder() || standsNextTo(unit, c)) {
    if (!c->getIsSurrounded(true, true, true)) {
      Order* move = Order::createOrder(nullptr, c->getID(), 1, true, ORDER_TYPE_MOVE);
      if (move) {
        move->enableFlag(6);
        move->setPositioningType(5);
        startReportingMove(unit, move, [this](bool, Unit* mover, Order* done) {
          done->postOrderExecutionCalculation();
          // Completion is reported however the walk ended; no attack is tried after a capture
          // move.
          callCompletion(mover);
        });
        return;
      }
    } else if (standsNextTo(unit, c)) {
      GameEventDispatcher::sharedInstance()->sendMessage(
          Message(EVENT_ORDER_CANT_CAPTURE, unit->getSquadId(), getID()));
    }
  }
  // Replaces the target just when it was the current one. A unit found by the second search above
  // was not stored, so there is nothing to replace.
  if (c == currentTarget_.target) {
    if (isFlagEnabled(7)) {
      setCurrentTarget(getTargetInRangeArea(unit, false, true, true));
    } else if (!isFlagEnabled(4)) {
      setCurrentTarget(getTargetInArea(unit, true, true));
    }
  }
  startAttack(unit, false);
}

// stayInPlace means the last approach did not move the unit. The chosen target is then passed over
// and just targets in range are tried, which stops the order from starting the same fruitless walk
// again and again.
void AttackOrder::startAttack(Unit* unit, bool stayInPlace, bool /*ignored*/) {
  stayInPlace_ = stayInPlace;
  Unit* t = currentTarget_.target;
  if (t && !stayInPlace) {
    if (switchAllowedNow(unit, currentTarget_.switchIndex)) {
      startSwitch(unit);
      return;
    }
    // A hidden or fogged target is not fired at even when its tile is in range; the unit tries to
    // walk closer instead.
    const bool hidden = t->getIsHiddenByMechanic(false, nullptr) || t->isSignalUnitUnderFoW(unit->getPlayer());
    if (checkTargetInRange(unit, t) && !hidden) {
      // The priority limit includes -99: a target at -99 is still attacked, one at -100 is not. A
      // target in range that fails these tests is not approached but drops to the fallback below.
      if (hasAttackLeft(unit) && dunefront::Utility::canAttack(unit, t, true, false, nullptr, false) &&
          getLowestPrioritieForUnit(t) >= -99) {
        launchAttack(unit, t, false);
        return;
      }
    } else {
      // A unit without a squad component is free to move; a squad member needs its component's
      // permission. At least one action point is required, and flag 12 forbids the approach.
      SquadMemberComponent* member = unit->getSquadMemberComp();
      if (getExecuteMoveOrder() && (!member || member->isAllowedToMove()) && !isFlagEnabled(12) &&
          t->getCurrentTile() && !unit->getTransportingUnit() && unit->getCurrentActionPoints() >= 1) {
        runApproach(unit, t);
        return;
      }
    }
  }
  if (hasAttackLeft(unit)) {
    // attackInRange overwrites the current target even when it launches nothing. The old target
    // and its lost mark are put back then, so that checkFinished judges the order by the target it
    // really had. The extra retain keeps the unit alive while currentTarget_ points elsewhere.
    const AttackTarget saved = currentTarget_;
    const bool savedLost = currentTargetLost_;
    if (saved.target) saved.target->retain();
    const bool launched = attackInRange(unit, true);
    if (!launched) {
      setCurrentTarget(saved);
      currentTargetLost_ = savedLost;
    }
    if (saved.target) saved.target->release();
    if (launched) return;
  }
  checkFinished(unit);
}

// Walks towards the target and comes back to startAttack when the move reports. With flag 15 and a
// move radius of at least 1, the move is centred on the order's target tile; otherwise on the
// target's own tile.
void AttackOrder::runApproach(Unit* unit, Unit* t) {
  Order* move = nullptr;
  if (isFlagEnabled(15) && getMoveRadius() >= 1) {
    move = Order::createOrder(getTargetTile(), t->getID(), getMoveRadius(), true, ORDER_TYPE_MOVE);
    if (move) move->setMoveRadius(getMoveRadius());
  } else {
    // Without a weapon for the target (hidden or fogged) there is no firing range to keep to;
    // coming next to it is the closest sensible approach.
    AttackComponent* weapon = unit->getCombatComp(t);
    // One less than the firing range: a range of 4 gives a move radius of 3.
    const int radius = weapon ? weapon->getFiringRange() - 1 : 1;
    move = Order::createOrder(t->getCurrentTile(), t->getID(), radius, true, ORDER_TYPE_MOVE);
  }
  if (!move) {
    checkFinished(unit);
    return;
  }
  addToChildOrders(move);
  move->setPositioningType(getPositioningType());
  if (isFlagEnabled(1)) move->enableFlag(1);
  if (isFlagEnabled(6)) move->enableFlag(6);
  move->disableFlag(0);
  // The start position is captured now because a move can end without any of the stay errors and
  // still not have moved the unit. Comparing positions at the report catches that case.
  const float fromX = static_cast<float>(unit->getMapPositionX());
  const float fromY = static_cast<float>(unit->getMapPositionY());
  startReportingMove(unit, move, [this, fromX, fromY](bool flag, Unit* mover, Order* done) {
    done->postOrderExecutionCalculation();
    if (flag) {
      callCompletion(mover);
    } else {
      bool stay = std::any_of(std::begin(kStayErrors), std::end(kStayErrors),
                              [done](int code) { return done->hasError(code); });
      if (!stay) {
        stay = static_cast<float>(mover->getMapPositionX()) == fromX &&
               static_cast<float>(mover->getMapPositionY()) == fromY;
      }
      // If the unit moved, it may fire or approach again; if it did not, stay is true and no
      // further approach starts. Repeated approaches therefore depend on real progress.
      startAttack(mover, stay);
    }
    // A reported approach has nothing left to do: dropping it keeps a long attack order from
    // gathering every move it ever made. It lives to the end of the frame, as it is still running.
    if (std::find(getChildOrders().begin(), getChildOrders().end(), done) != getChildOrders().end()) {
      done->retain();
      removeFromChildOrders(done);
      done->autorelease();
    }
  });
}

// Picks a target the unit can hit from where it stands. Flag 7 keeps to the scored list, while
// without it any enemy in range will do. True means that an attack or a form switch was started,
// so the caller must not also finish the unit.
bool AttackOrder::attackInRange(Unit* unit, bool enabled) {
  if (!enabled) return false;
  setCurrentTarget(isFlagEnabled(7) ? getTargetInRangeArea(unit, false, isFlagEnabled(6), true)
                                    : getTargetInRange(unit, false, isFlagEnabled(6)));
  Unit* t = currentTarget_.target;
  if (!t) return false;
  if (switchAllowedNow(unit, currentTarget_.switchIndex)) {
    startSwitch(unit);
    return true;
  }
  if (!dunefront::Utility::canAttack(unit, t, false, false, nullptr, false) || getLowestPrioritieForUnit(t) < -99) {
    return false;
  }
  launchAttack(unit, t, true);
  return true;
}

// A single order ends once its unit has no target and none was lost. A shared order collects such
// units in finishedUnits_ and ends when all members are there: in a squad of three, the third
// entry makes the sizes equal. A member that has a target again is taken out, so the count starts
// to fall short.
void AttackOrder::checkFinished(Unit* unit) {
  const bool hasTarget = currentTarget_.target != nullptr || currentTargetLost_;
  if (isSingleOrder()) {
    if (!hasTarget) setOrderCompleted();
  } else {
    // When no member has anything in reach, a unit without a target is not counted as finished.
    const bool noReach = checkNoOneInTargetReach(unit, false);
    auto listed = std::find(finishedUnits_.begin(), finishedUnits_.end(), unit);
    if (hasTarget) {
      if (listed != finishedUnits_.end()) finishedUnits_.erase(listed);
    } else if (!noReach) {
      if (listed == finishedUnits_.end()) finishedUnits_.push_back(unit);
      if (finishedUnits_.size() == unitsOf(unit, false).size()) {
        if (isFlagEnabled(5) && !endMoveAdded_) {
          addEndMove(unit);
        } else {
          setOrderCompleted();
        }
      }
    }
  }
  // An empty target list ends the order whatever the count says, except that flag 5 first gets its
  // one end move.
  if (possibleTargets_.empty()) {
    if (isFlagEnabled(5) && !isSingleOrder() && !endMoveAdded_) {
      addEndMove(unit);
    } else {
      setOrderCompleted();
    }
  }
  callCompletion(unit);
}

// True when no checked unit can hit a listed target now and no mobile, armed one has a firing tile
// inside the target area. A missing centre, map or member list gives false, which checkFinished
// takes as leave to count the unit as finished.
bool AttackOrder::checkNoOneInTargetReach(Unit* unit, bool executorOnly) {
  HexTile* centre = getTargetTile();
  Unit* targetUnit = getTargetUnit();
  if (unit && targetUnit && targetUnit->getCurrentTile() &&
      (dunefront::AiUtility::isVisibleForAiUnit(unit, targetUnit, false) || targetUnit->isSignalUnit())) {
    // The area follows the target unit while the asking unit can see it or it is a signal unit;
    // otherwise the order's own tile stays the centre.
    centre = targetUnit->getCurrentTile();
  }
  HexMap* map = HexMap::currentMap;
  if (!centre || !map) return false;
  const std::vector<Unit*> units = unitsOf(unit, executorOnly);
  if (units.empty()) return false;
  // Only asked whether a tile is in the area, which covers the whole map for a map-wide order:
  // marked by position once, when the first member's firing tiles need it.
  const int width = map->getMapWidth();
  std::vector<bool> area;
  auto inArea = [&](HexTile* tile) {
    if (area.empty()) {
      area.assign(static_cast<size_t>(width) * static_cast<size_t>(map->getMapHeight()), false);
      for (HexTile* member : map->getTilesInRadius(centre, getTargetRadius(), true)) {
        // Tiles are numbered row by row: on a map 20 wide, column 3 of row 2 is entry 2 * 20 + 3 =
        // 43.
        area[static_cast<size_t>(member->getMapPositionY()) * width + member->getMapPositionX()] = true;
      }
    }
    return area[static_cast<size_t>(tile->getMapPositionY()) * width + tile->getMapPositionX()];
  };
  for (Unit* u : units) {
    if (getTargetInRangeArea(u, false, false, false).target) return false;
    const dunefront::UnitData* data = u->getUnitData();
    AttackHandlerComponent* handler = u->getAttackHandlerComp();
    HexTile* own = u->getCurrentTile();
    // Units that are unarmed, immobile or carried do not prevent a true result through their
    // firing tiles, though the listed-target test above still applied to them.
    if (!handler || !data || data->movementData.empty() || u->getTransportingUnit() || !own) continue;
    for (AttackComponent* weapon : handler->getAttackComps()) {
      for (HexTile* tile : map->getTilesInRadius(own, weapon->getFiringRange(), true)) {
        if (inArea(tile)) return false;
      }
    }
  }
  return true;
}

void AttackOrder::addEndMove(Unit* unit) {
  if (!unit || endMoveAdded_) {
    if (possibleTargets_.empty()) setOrderCompleted();
    return;
  }
  // Set before the steps that can fail, so the end move is tried once. If one of them does fail, a
  // later checkFinished finds the mark and can complete the order instead.
  endMoveAdded_ = true;
  auto* ai = dynamic_cast<AiPlayer*>(unit->getPlayer());
  if (!ai) return;
  HexTile* centre = getTargetTile();
  if (!centre && getTargetUnit()) centre = getTargetUnit()->getCurrentTile();
  if (!centre) return;
  Order* move = Order::createOrder(centre, -1, getTargetRadius() - 1, false, ORDER_TYPE_MOVE);
  AiData* data = ai->getAiData();
  SquadData* squad = data ? data->getSquadData(unit->getSquadId()) : nullptr;
  if (!move || !squad) return;
  move->enableFlag(0);
  move->disableFlag(2);
  move->setPositioningType(dunefront::AiUtility::POSITIONING_SEARCH_AREA);
  if (!squad->addMainOrderAtFront(move)) return;
  // Handed over before the squad is calculated again, so the move already has its callback if it
  // is run from there.
  move->setCompletionCallback(getCompletionCallback());
  ai->calculateAiForSquad(move->getSquadId(), false, true);
}
