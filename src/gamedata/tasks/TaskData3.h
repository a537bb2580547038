#pragma once

#include "gamedata/tasks/TaskData.h"

// A task with a third integer parameter.
class TaskData3 : public TaskData {
 public:
  TaskData3(TaskIdentifier task, int param1, int param2, int param3)
      : TaskData(task, param1, param2), param3_(param3) {}

  int getParam3() const { return param3_; }

 private:
  int param3_;
};
