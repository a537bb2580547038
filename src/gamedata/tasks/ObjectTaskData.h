#pragma once

#include "gamedata/tasks/TaskData.h"

class GameObject;

// A task about another game object, which stays alive as long as the record does.
class ObjectTaskData : public TaskData {
 public:
  ObjectTaskData(TaskIdentifier task, GameObject* object, int param1 = 0, int param2 = 0);
  ~ObjectTaskData() override;
  ObjectTaskData(const ObjectTaskData&) = delete;
  ObjectTaskData& operator=(const ObjectTaskData&) = delete;

  GameObject* getObject() const { return object_; }

 private:
  GameObject* object_;
};
