#pragma once

#include <cstddef>
#include <utility>

#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameobjects/GameObject.h"

class ITaskHandler;

// How a component ties itself to its owner's tasks and to the game events, shared so every
// component answers the same lists in the same way.

// The tasks that carry a unit snapshot to be written or read.
inline constexpr TaskIdentifier kUnitStorageTasks[] = {TASK_SAVE_UNIT_STATE, TASK_LOAD_UNIT_STATE};

template <std::size_t N>
void addTaskHandlers(GameObject* owner, const TaskIdentifier (&tasks)[N], ITaskHandler* handler) {
  for (TaskIdentifier task : tasks) owner->addTaskHandler(task, handler);
}

// Each event at the priority it is listed with.
template <std::size_t N>
void registerEventReceivers(IGameEventReceiver* receiver, const std::pair<GameEvent, int> (&events)[N]) {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (const auto& [event, priority] : events) dispatcher->registerEventReceiver(receiver, event, priority);
}

// A disabled component that still has to be saved and loaded keeps answering the storage tasks.
void keepOnlyStorageTaskHandlers(GameObject* owner, ITaskHandler* handler);

// Hands the snapshot of a save or load task to the component's save or load member; false, with
// nothing called, for any other task. A storage task of the wrong data type is still consumed.
template <class Component, class Save, class Load>
bool handleUnitStorageTask(const TaskData& task, Component* component, Save save, Load load) {
  switch (task.getTaskIdentifier()) {
    case TASK_SAVE_UNIT_STATE:
      if (const auto* storage = dynamic_cast<const UnitSorageTaskData*>(&task)) {
        (component->*save)(storage->getSerializableUnit());
      }
      return true;
    case TASK_LOAD_UNIT_STATE:
      if (const auto* storage = dynamic_cast<const UnitSorageTaskData*>(&task)) {
        (component->*load)(storage->getSerializableUnit());
      }
      return true;
    default:
      return false;
  }
}

// The factories' ending: the component autoreleased once init accepted it, else deleted and null.
template <class Component, class Init>
Component* autoreleasedIfInitialised(Component* component, Init init) {
  if (!init(component)) {
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}
