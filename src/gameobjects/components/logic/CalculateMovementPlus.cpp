/*
 * Keeps the reachable tiles and the ring around them in the unit's context, in step with what the
 * unit does. Selection, a finished move and a finished attack compute the set anew, while the
 * start of a move clears it, as the old set belongs to the place being left. Each change goes
 * through setRange, which needs unit_ and its context.
 */
#include "gameobjects/components/logic/CalculateMovementPlus.h"

#include <vector>

#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"
#include "util/CCVectorHexContainer.h"

namespace {

const TaskIdentifier kMovementPlusTasks[] = {
    OBJECT_TASK_MOVEMENT_STARTED,
    OBJECT_TASK_MOVEMENT_FINISHED,
    OBJECT_TASK_ATTACK_HAS_FINISHED,
    OBJECT_TASK_OBJECT_SELECTED,
};

}  // namespace

bool CalculateMovementPlus::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  auto* unit = dynamic_cast<Unit*>(owner);
  if (unit == nullptr || !ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  unit_ = unit;
  for (TaskIdentifier task : kMovementPlusTasks) unit->addTaskHandler(task, this);
  return true;
}

void CalculateMovementPlus::removeThisComponent() {
  // Clears the context entry while unit_ is still set; afterwards setRange would do nothing.
  setRange(nullptr);
  unit_ = nullptr;
}

void CalculateMovementPlus::setRange(cocos2d::Ref* range) {
  if (unit_ && unit_->getContext()) unit_->getContext()->set(kMovementPlusKey, range);
}

void CalculateMovementPlus::handleTask(const TaskData& task) {
  if (unit_ == nullptr) return;
  switch (task.getTaskIdentifier()) {
    case OBJECT_TASK_OBJECT_SELECTED:
    case OBJECT_TASK_ATTACK_HAS_FINISHED:
    case OBJECT_TASK_MOVEMENT_FINISHED:
      calculateMovementPlus();
      return;
    case OBJECT_TASK_MOVEMENT_STARTED:
      setRange(nullptr);
      return;
    default:
      ObjectComponent::handleTask(task);
  }
}

void CalculateMovementPlus::calculateMovementPlus() {
  // A unit without a current tile gets an empty container, not null, which stands for a range
  // cleared by movement or removal.
  HexTileSet tiles;
  if (unit_->getCurrentTile() != nullptr) {
    const ChargeComponent* charge = unit_->getChargeComp();
    // A charge component that is present but not activated does not widen or change the search.
    const bool charging = charge && charge->IsActivated();
    const TileSet reachable = PathFinder::findTilesForMovementRangePlusOne(unit_, 1, std::vector<int>(), charging);
    tiles.insert(reachable.begin(), reachable.end());
  }
  setRange(CCVectorHexContainer::create(tiles));
}
