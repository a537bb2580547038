/*
 * Adapts the base movement to aircraft in three places: which enemies end a move, how the range is
 * painted, and a rescue preview that starts by itself. Painting reads the tile array stored in the
 * unit's context and picks the plain or the warning variant from the turns left and the friendly
 * airfields. After a warning painting, the coordinates of a landing tile are stored and a delayed
 * callback posts them to the unit as a new map selection. That callback sits in the scheduler
 * under this component's address, so it has to be cancelled before the component goes away.
 */
#include "gameobjects/components/UnitMovementAirplane.h"

#include "BackgroundMap/HexTile.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace {

const char* const kMovementRange = "movement.range";
const char* const kSelectionHandled = "selection.handled";
const char* const kRescueKey = "airplane.rescue";

cocos2d::Scheduler* scheduler() { return cocos2d::Director::getInstance()->getScheduler(); }

Player* playerIn(Context* context) {
  return context ? dynamic_cast<Player*>(context->get(Context::CONTEXT_KEY_ACTIVE_PLAYER)) : nullptr;
}

}  // namespace

// The scheduled lambda captures this, so a preview still pending here would run on a destroyed
// component.
UnitMovementAirplane::~UnitMovementAirplane() { unscheduleRescue(); }

void UnitMovementAirplane::removeThisComponent() {
  unscheduleRescue();
  UnitMovement::removeThisComponent();
}

// Returns before UnitMovement::handleTask for a meeting, so the aircraft rule decides alone and
// the ground rule cannot stop the plane as well.
void UnitMovementAirplane::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (task.getTaskIdentifier() == TASK_ENEMY_MET) {
    handleAirplaneEnemyMet(task);
    return;
  }
  UnitMovement::handleTask(task);
}

// Ground units that cannot hit aircraft are flown over; anything that can, and any other plane,
// ends the move.
void UnitMovementAirplane::handleAirplaneEnemyMet(const TaskData& task) {
  Unit* unit = getMovingUnit();
  const auto* meeting = dynamic_cast<const UnitInteractionTaskData*>(&task);
  // Once a stop for an enemy is recorded, later meetings are ignored and the first enemy met is
  // kept.
  if (!unit || !meeting || meeting->getActiveUnit() != unit || getMovementStopReason() == STOP_ENEMY) return;
  Unit* met = meeting->getPassiveUnit();
  if (!met || !unit->getAirplaneComp()) return;
  // A null weapon means the other unit has nothing to use against this plane; it then ends the
  // move only by being a plane itself.
  const AttackComponent* weapon = met->getCombatComp(unit);
  if ((weapon && weapon->getStrongAgainst(unit->getCategory()) > 0) || met->getAirplaneComp()) stopForEnemy(met);
}

void UnitMovementAirplane::displayMovementRange() {
  Unit* unit = getMovingUnit();
  if (!unit) return;
  setRangeHidden(false);
  auto* tiles = dynamic_cast<cocos2d::__Array*>(unit->getContext()->get(kMovementRange));
  AirplaneComponent* plane = unit->getAirplaneComp();
  if (!tiles || !plane) return;
  const int turns = plane->getTurnsLeft();
  const size_t airfields = plane->calculateFriendlyAirfields().size();
  // The warning needs an airfield to measure against. With 0 turns left and 2 airfields it is
  // shown; with 0 turns and none, the plain range is.
  if (turns > 0 || airfields == 0) {
    displayMovementRangeNormal(tiles);
    return;
  }
  displayMovementRangeWarn(tiles, plane->getAvailableAirfields());

  HexTile* landing = plane->calculateNearestFriendlyAirfield(unit->getCurrentTile(), true);
  if (!landing || !landing->getIsWithinCurrentPathArea()) return;
  rescueTileX_ = landing->getMapPositionX();
  rescueTileY_ = landing->getMapPositionY();
  Player* owner = unit->getPlayer();
  // The preview is for human owners, and a path already in the context is left alone.
  if (!owner || owner->getIsAI() || unit->getContext()->get(Context::CONTEXT_KEY_UNIT_PATH)) return;
  // The range may be shown again before the preview ran; one pending preview is enough.
  if (isRescueScheduled()) return;
  // The schedule repeats at this interval until it is cancelled, which the callback does itself
  // once it gets to run.
  scheduler()->schedule([this](float dt) { scheduleCalculateRescuePath(dt); }, this, kRescueDelay, false, kRescueKey);
}

bool UnitMovementAirplane::isFreeFriendlyLanding(HexTile* tile, Player* active) const {
  return tile->isFriendlyAirfield(getMovingUnit()) && !tile->getHasFogOfWar(active, nullptr) &&
         tile->getFirstUnit() == nullptr;
}

void UnitMovementAirplane::displayMovementRangeNormal(cocos2d::__Array* tiles) {
  Unit* unit = getMovingUnit();
  Player* active = playerIn(unit->getContext());
  HexTile* own = unit->getCurrentTile();
  for (ssize_t i = 0; i < tiles->count(); ++i) {
    auto* tile = dynamic_cast<HexTile*>(tiles->getObjectAtIndex(i));
    if (!tile || tile == own) continue;
    tile->select(isFreeFriendlyLanding(tile, active) ? kLandingMarker : kRangeMarker, false);
  }
}

void UnitMovementAirplane::displayMovementRangeWarn(cocos2d::__Array* tiles, std::vector<Unit*> airfields) {
  Unit* unit = getMovingUnit();
  AirplaneComponent* plane = unit->getAirplaneComp();
  Player* active = playerIn(dunefront::Utility::getApplicationContext());
  // With 10 action points now and 0 turns left the budget is 10: a detour of 7 gets the plain
  // marker, 8 to 10 the tight one and 11 the unreachable one.
  const int budget = unit->getCurrentActionPoints() + unit->getMaxActionPoints() * plane->getTurnsLeft();
  for (ssize_t i = 0; i < tiles->count(); ++i) {
    auto* tile = dynamic_cast<HexTile*>(tiles->getObjectAtIndex(i));
    if (!tile) continue;
    HexTile* target = nullptr;
    if (airfields.size() == 1) {
      target = airfields.front() ? airfields.front()->getCurrentTile() : nullptr;
    } else if (airfields.size() > 1) {
      // With several airfields the nearest one depends on the tile, so it is searched again per
      // tile; the second search, with the flag off, runs when the first finds nothing.
      target = plane->calculateNearestFriendlyAirfield(tile, true);
      if (!target) target = plane->calculateNearestFriendlyAirfield(tile, false);
    }
    if (!target) continue;
    const int x = tile->getMapPositionX();
    const int y = tile->getMapPositionY();
    // Length of the detour: from the plane to this tile, then from the tile to the airfield.
    const int d = PathFinder::getDistance(unit->getMapPositionX(), unit->getMapPositionY(), x, y) +
                  PathFinder::getDistance(target->getMapPositionX(), target->getMapPositionY(), x, y);
    int kind = kRangeMarker;
    // Tested before the budget, so a free airfield keeps its landing marker even when the detour
    // is too long.
    if (isFreeFriendlyLanding(tile, active)) {
      kind = kLandingMarker;
    } else if (d > budget) {
      kind = kUnreachableMarker;
    } else if (d > budget - 3) {
      kind = kTightMarker;
    }
    tile->select(kind, false);
  }
}

void UnitMovementAirplane::scheduleCalculateRescuePath(float) {
  // While the range is hidden the callback stays scheduled and tries again at the next interval.
  if (getRangeHidden()) return;
  unscheduleRescue();
  Unit* unit = getMovingUnit();
  if (!unit) return;
  unit->getContext()->set(kSelectionHandled, nullptr);
  unit->scheduleTask(TaskData(TASK_HANDLE_NEW_MAP_SELECTION, rescueTileX_, rescueTileY_));
}

bool UnitMovementAirplane::isRescueScheduled() const { return scheduler()->isScheduled(kRescueKey, this); }

void UnitMovementAirplane::unscheduleRescue() {
  if (cocos2d::Director* director = cocos2d::Director::getInstance()) {
    if (director->getScheduler()->isScheduled(kRescueKey, this)) director->getScheduler()->unschedule(kRescueKey, this);
  }
}
