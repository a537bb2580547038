#pragma once

#include "gamedata/tasks/TaskData.h"

class ObjectComponent;

// Announces a component that was just added to its owner.
class ComponentTaskData : public TaskData {
 public:
  ComponentTaskData(TaskIdentifier task, ObjectComponent* component) : TaskData(task), component_(component) {}

  ObjectComponent* getComponent() const { return component_; }

 private:
  ObjectComponent* component_;
};
