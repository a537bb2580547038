/*
 * Answers TASK_REORDER by giving the unit a new z-order within its parent node. The value comes
 * either from the task itself or from the map, computed from the unit's current position and
 * layer.
 */
#include "gameobjects/components/logic/ReorderComponent.h"

#include "BackgroundMap/HexMap.h"
#include "base/Log.h"
#include "gamedata/RuleTrunc.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/units/Unit.h"

ReorderComponent* ReorderComponent::createComponentForUnit(Unit* unit, int priority, const char* name) {
  auto* component = new ReorderComponent();
  if (!component->initComponentForUnit(unit, priority, name)) {
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

ReorderComponent::~ReorderComponent() {
  unit_ = nullptr;
  map_ = nullptr;
}

bool ReorderComponent::initComponentForUnit(Unit* unit, int priority, const char* name) {
  if (!initForObject(unit, priority, name, 0)) return false;
  unit_ = unit;
  // Read once, so the map has to be current before the component is created; a later change of
  // HexMap::currentMap is not noticed here.
  map_ = HexMap::currentMap;
  unit->addTaskHandler(TASK_REORDER, this);
  return true;
}

void ReorderComponent::handleTask(const TaskData& task) {
  if (task.getTaskIdentifier() != TASK_REORDER) {
    ObjectComponent::handleTask(task);
    return;
  }
  cocos2d::Node* parent = unit_->getParent();
  if (parent == nullptr) return;
  int zOrder = task.getParam2();
  if (task.getParam1() != 1) {
    if (map_ == nullptr) {
      cocos2d::log("Unit %d: no map to take a z-order from", unit_->getID());
      return;
    }
    const cocos2d::Vec2 tile = map_->getTileCoordinates(unit_->getPositionX(), unit_->getPositionY());
    zOrder =
        map_->calculateZOrderForTile(dunefront::ruleTrunc(tile.x), dunefront::ruleTrunc(tile.y), unit_->getLayer());
  }
  // Reordering to the same value would still make the parent sort its children again.
  if (zOrder != unit_->getLocalZOrder()) parent->reorderChild(unit_, zOrder);
}
