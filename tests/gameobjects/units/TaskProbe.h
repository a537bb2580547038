/*
 * Hooks itself onto one game object as a handler for chosen task ids and keeps a copy of each
 * task's values in arrival order, so a test can check them after the task is gone.
 */
#pragma once

#include <vector>

#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameobjects/GameObject.h"
#include "gameobjects/ITaskHandler.h"

// Records the tasks of the given ids that reach a game object.
class TaskProbe : public ITaskHandler {
 public:
  struct Seen {
    TaskIdentifier task;
    int param1;
    int param2;
    bool carriedRecord;
  };

  // The object is held by plain pointer and used again in the destructor, so it must outlive the
  // probe.
  TaskProbe(GameObject* object, std::vector<TaskIdentifier> tasks) : object_(object), tasks_(std::move(tasks)) {
    for (TaskIdentifier task : tasks_) object_->addTaskHandler(task, this);
  }
  ~TaskProbe() override { object_->removeTaskHandler(this); }

  // carriedRecord is true just for a storage task whose serializable unit is not null.
  void handleTask(const TaskData& task) override {
    const auto* storage = dynamic_cast<const UnitSorageTaskData*>(&task);
    seen.push_back({task.getTaskIdentifier(), task.getParam1(), task.getParam2(),
                    storage != nullptr && storage->getSerializableUnit() != nullptr});
  }
  int getPriority() override { return 0; }

  int count(TaskIdentifier task) const {
    int n = 0;
    for (const Seen& s : seen) n += s.task == task ? 1 : 0;
    return n;
  }

  std::vector<Seen> seen;

 private:
  GameObject* object_;
  std::vector<TaskIdentifier> tasks_;
};
