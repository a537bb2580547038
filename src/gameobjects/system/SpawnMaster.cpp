/*
 * Forms the neutral base for components that offer tiles for a new unit: it ties the component to
 * its unit and the current map, and connects it to a common set of tasks. The steps that
 * calculate, mark and clear tiles are empty here, so availableTiles stays empty until a subclass
 * fills it. Initialisation must succeed before enabling, which does nothing without a parent unit.
 */
#include "gameobjects/system/SpawnMaster.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/units/Unit.h"

namespace {

constexpr TaskIdentifier kSharedTasks[] = {OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION,
                                           TASK_HANDLE_NEW_MAP_SELECTION,
                                           OBJECT_TASK_OBJECT_SELECTED,
                                           OBJECT_TASK_OBJECT_UNSELECTED,
                                           OBJECT_TASK_ENABLE_INTERACTION_MODE,
                                           OBJECT_TASK_DISABLE_INTERACTION_MODE,
                                           OBJECT_TASK_CLEAR_LAST_TARGET,
                                           OBJECT_TASK_MOVEMENT_FINISHED,
                                           OBJECT_TASK_MOVEMENT_STARTED,
                                           OBJECT_TASK_SKIP,
                                           TASK_PLAY_BUILD_ANIMATION};

}  // namespace

// Fails for an owner that is not a Unit, since the cast then gives null. The map pointer is taken
// once and is not refreshed here.
bool SpawnMaster::initSpawnMaster(GameObject* owner, int priority, const char* name) {
  if (!ObjectComponent::initForObject(owner, priority, name, 0)) return false;
  parent = dynamic_cast<Unit*>(owner);
  map = HexMap::currentMap;
  return parent != nullptr;
}

void SpawnMaster::enableComponent() {
  // The active flag must still be unset, so a subclass calls this before marking itself active;
  // otherwise no task is registered.
  if (IsActivated() || !parent) return;
  for (TaskIdentifier task : kSharedTasks) parent->addTaskHandler(task, this);
}

void SpawnMaster::disableComponent() {
  if (!IsActivated() || !parent) return;
  parent->removeTaskHandler(this);
}

bool SpawnMaster::canSellUnit(int) { return false; }

// The base answer ignores how many tiles were found.
bool SpawnMaster::hasEnoughSpaceToDropUnit(int templateId) {
  calculateAvailableTiles(templateId);
  return IsActivated();
}

void SpawnMaster::calculateAvailableLandUnitTiles(int) {}

void SpawnMaster::calculateAvailableTiles(int) {}

void SpawnMaster::markAvailableTiles(int) {}

void SpawnMaster::clearTargets() {}

bool SpawnMaster::isAvailable(const HexTile* tile) const {
  return tile && std::find(availableTiles.begin(), availableTiles.end(), tile) != availableTiles.end();
}

bool SpawnMaster::selectionHandled() const {
  // Any non-null entry counts as handled, whatever its value.
  Context* context = parent ? parent->getContext() : nullptr;
  return context && context->get("selection.handled") != nullptr;
}
