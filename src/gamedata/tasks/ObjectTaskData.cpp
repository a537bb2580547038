/*
 * Holds one reference on a non-null object from construction to destruction of the record; null is
 * skipped.
 */
#include "gamedata/tasks/ObjectTaskData.h"

#include "gameobjects/GameObject.h"

ObjectTaskData::ObjectTaskData(TaskIdentifier task, GameObject* object, int param1, int param2)
    : TaskData(task, param1, param2), object_(object) {
  if (object_) {
    object_->retain();
  }
}

ObjectTaskData::~ObjectTaskData() {
  if (object_) {
    object_->release();
  }
}
