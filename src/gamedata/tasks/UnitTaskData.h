#pragma once

#include "gamedata/tasks/TaskData.h"

class Unit;

// A task naming a unit that the sender keeps alive.
class UnitTaskData : public TaskData {
 public:
  UnitTaskData(TaskIdentifier task, Unit* unit, int param1 = 0, int param2 = 0)
      : TaskData(task, param1, param2), unit_(unit) {}

  Unit* getUnit() const { return unit_; }

 private:
  Unit* unit_;
};
