/*
 * Stores a component's owner, priority, name and template index, and keeps its activated flag.
 * Enabling and disabling both end by adding the switch task handlers to the owner, and handleTask
 * leads those tasks back to the two virtual methods.
 */
#include "gameobjects/components/ObjectComponent.h"

#include "gamedata/tasks/TaskData.h"
#include "gameobjects/GameObject.h"

ObjectComponent::~ObjectComponent() { activated_ = false; }

bool ObjectComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!owner) {
    return false;
  }
  owner_ = owner;
  unitDataIndex_ = unitDataIndex;
  priority_ = priority;
  if (name) {
    componentIdentifier_ = name;
  }
  return true;
}

void ObjectComponent::answerSwitchTasks() {
  owner_->addTaskHandler(TASK_ENABLE_COMPONENT, this);
  owner_->addTaskHandler(TASK_DISABLE_COMPONENT, this);
}

void ObjectComponent::enableComponent() {
  activated_ = true;
  if (owner_) {
    answerSwitchTasks();
  }
}

void ObjectComponent::disableComponent() {
  activated_ = false;
  if (owner_) {
    answerSwitchTasks();
  }
}

void ObjectComponent::handleTask(const TaskData& task) {
  // Both type and index must match: with type 3 and index 1, a task for 3, 0 is ignored.
  const bool mine = task.getParam1() == type_ && task.getParam2() == unitDataIndex_;
  if (!mine) {
    return;
  }
  if (task.getTaskIdentifier() == TASK_ENABLE_COMPONENT) {
    enableComponent();
  } else if (task.getTaskIdentifier() == TASK_DISABLE_COMPONENT) {
    disableComponent();
  }
}
