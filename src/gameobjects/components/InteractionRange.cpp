/*
 * Shows or hides a marker on the tiles a unit can fire at. The fire-range task drives it:
 * handleTask turns the first parameter into a show or a hide, and both end in markStoredTiles,
 * which takes the tile list from the unit's context.
 */
#include "gameobjects/components/InteractionRange.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/units/Unit.h"

namespace {

constexpr int kFireRangeMarker = 34;
const char* const kFireRangeKey = "fire.range";

}  // namespace

bool InteractionRange::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  map_ = HexMap::currentMap;
  unit_ = dynamic_cast<Unit*>(owner);
  if (!unit_) return false;
  for (TaskIdentifier task : {TASK_FIRE_RANGE, OBJECT_TASK_MOVEMENT_STARTED, TASK_LOADING_STARTED}) {
    unit_->addTaskHandler(task, this);
  }
  return true;
}

void InteractionRange::removeThisComponent() {
  unit_ = nullptr;
  map_ = nullptr;
}

void InteractionRange::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  // Parameter 1 shows the range and 0 hides it; another value, such as 2, changes nothing.
  if (task.getTaskIdentifier() != TASK_FIRE_RANGE) return;
  if (task.getParam1() == 1) displayRange(task.getTaskIdentifier());
  if (task.getParam1() == 0) hideRange();
}

void InteractionRange::displayRange(int) { markStoredTiles(true); }

void InteractionRange::hideRange() { markStoredTiles(false); }

void InteractionRange::markStoredTiles(bool on) {
  if (!unit_) return;
  // The list is read again on each call, so a hide reaches the tiles stored at that moment. It
  // must therefore come before the list is replaced.
  auto* tiles = dynamic_cast<cocos2d::__Array*>(unit_->getContext()->get(kFireRangeKey));
  if (!tiles) return;
  HexTile* own = unit_->getCurrentTile();
  for (cocos2d::Ref* entry : *tiles) {
    auto* tile = dynamic_cast<HexTile*>(entry);
    if (!tile || tile == own) continue;
    if (on) {
      tile->select(kFireRangeMarker, false);
    } else {
      tile->deselect(kFireRangeMarker);
    }
  }
}
