#pragma once

#include "gamedata/tasks/TaskData.h"

class SerializableUnit;

// Hands the unit snapshot being written or read to the unit's components.
class UnitSorageTaskData : public TaskData {
 public:
  UnitSorageTaskData(TaskIdentifier task, SerializableUnit* serializableUnit)
      : TaskData(task), serializableUnit_(serializableUnit) {}

  SerializableUnit* getSerializableUnit() const { return serializableUnit_; }

 private:
  SerializableUnit* serializableUnit_;
};
