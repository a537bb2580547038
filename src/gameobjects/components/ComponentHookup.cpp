/*
 * Reduces a handler to the storage tasks by removing it before re-adding.
 */
#include "gameobjects/components/ComponentHookup.h"

void keepOnlyStorageTaskHandlers(GameObject* owner, ITaskHandler* handler) {
  owner->removeTaskHandler(handler);
  addTaskHandlers(owner, kUnitStorageTasks, handler);
}
