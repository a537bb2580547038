/*
 * Answers fire range requests by putting an array of tiles into the unit's context under
 * kFireRangeKey. Show and hide requests are turned into TASK_FIRE_RANGE with a first parameter of
 * 1 or 0, so the other handlers of that task hear them as well, and only the positive one computes
 * here. The stored range is cleared when the unit starts to move or the component is removed;
 * hiding leaves it in place.
 */
#include "gameobjects/components/logic/CalculateFireRange.h"

#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Array.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/CountedTileList.h"
#include "pathfinder/PathFinder.h"

namespace {

const TaskIdentifier kFireRangeTasks[] = {
    TASK_FIRE_RANGE,      OBJECT_TASK_MOVEMENT_STARTED, TASK_SHOW_FIRE_RANGE, OBJECT_TASK_OBJECT_UNSELECTED,
    TASK_HIDE_FIRE_RANGE,
};

}  // namespace

bool CalculateFireRange::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  auto* unit = dynamic_cast<Unit*>(owner);
  if (unit == nullptr || !ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  unit_ = unit;
  map_ = HexMap::currentMap;
  for (TaskIdentifier task : kFireRangeTasks) unit->addTaskHandler(task, this);
  return true;
}

void CalculateFireRange::removeThisComponent() {
  // Has to run before unit_ is dropped, since the context is reached through the unit.
  clearFireRange();
  unit_ = nullptr;
}

void CalculateFireRange::clearFireRange() {
  if (unit_ && unit_->getContext()) unit_->getContext()->set(kFireRangeKey, nullptr);
}

void CalculateFireRange::handleTask(const TaskData& task) {
  if (unit_ == nullptr) return;
  switch (task.getTaskIdentifier()) {
    case TASK_FIRE_RANGE:
      // param1 0 or less is for the movement and attack components.
      if (task.getParam1() > 0) calculateFireRange(task.getParam2());
      return;
    case TASK_SHOW_FIRE_RANGE:
      // The second parameter is the weapon index, so a plain show request computes the range of
      // the weapon at index 0.
      unit_->scheduleTask(TaskData(TASK_FIRE_RANGE, 1, 0));
      return;
    case TASK_HIDE_FIRE_RANGE:
    case OBJECT_TASK_OBJECT_UNSELECTED:
      unit_->scheduleTask(TaskData(TASK_FIRE_RANGE, 0, 0));
      return;
    case OBJECT_TASK_MOVEMENT_STARTED:
      clearFireRange();
      return;
    default:
      ObjectComponent::handleTask(task);
  }
}

void CalculateFireRange::calculateFireRange(int weaponIndex) {
  AttackHandlerComponent* handler = unit_->getAttackHandlerComp();
  const std::vector<AttackComponent*> weapons = handler ? handler->getAttackComps() : std::vector<AttackComponent*>();
  // Without an attack handler the list is empty and every index is refused. With two weapons, 0
  // and 1 pass while -1 and 2 do not.
  if (weaponIndex < 0 || weaponIndex >= static_cast<int>(weapons.size())) {
    if (!refusalLogged_) {
      cocos2d::log("Unit %d: no weapon %d for a fire range", unit_->getID(), weaponIndex);
      refusalLogged_ = true;
    }
    return;
  }
  const AttackComponent* weapon = weapons[static_cast<size_t>(weaponIndex)];
  if (weapon == nullptr || !weapon->IsActivated()) return;
  const int range = weapon->getFiringRange();
  const int minRange = weapon->getMinFiringRange();
  const int x = unit_->getMapPositionX();
  const int y = unit_->getMapPositionY();
  // A coordinate of -1 means the unit has no place on the map, so there is nothing to measure
  // from.
  if (range < 1 || x == -1 || y == -1) return;
  // The map may not have existed when the component was set up, so it is looked up again on first
  // need.
  if (map_ == nullptr) map_ = HexMap::currentMap;
  if (map_ == nullptr) return;

  std::vector<int> tiles = PathFinder::getTilesInRange(x, y, range, minRange);
  // The lines follow the weapon in use, which decides whether the shot is direct or a cone.
  const AttackComponent* current = unit_->getCombatComp(nullptr);
  if (current && (current->getHasDirectFiring() || current->getConeDir() >= 1)) {
    // Range and minimum range stay those of the requested weapon; only the cone comes from the
    // current one. The flag before the last argument is true for a minimum range of 0 and false
    // for 2.
    tiles = dunefront::Utility::calculateFireTiles(unit_->getTemplateID(), current->getConeDir(), range,
                                                   cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y)), tiles,
                                                   minRange < 1, minRange);
  }
  cocos2d::__Array* inRange = cocos2d::__Array::create();
  CountedTileList::forEach(tiles, [&](int tx, int ty) {
    // Positions for which the map has no tile are left out.
    if (HexTile* tile = map_->getTile(tx, ty)) inRange->addObject(tile);
  });
  // A range without tiles is stored as an empty array, so null keeps meaning that no range has
  // been computed or that it was cleared.
  if (Context* context = unit_->getContext()) context->set(kFireRangeKey, inRange);
}
