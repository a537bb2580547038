#pragma once

#include "gamedata/tasks/TaskData.h"

class Unit;

// A task between two units (either may be null), both kept alive as long as the record.
class UnitInteractionTaskData : public TaskData {
 public:
  UnitInteractionTaskData(TaskIdentifier task, Unit* activeUnit, Unit* passiveUnit, int param1 = 0, int param2 = 0);
  ~UnitInteractionTaskData() override;
  UnitInteractionTaskData(const UnitInteractionTaskData&) = delete;
  UnitInteractionTaskData& operator=(const UnitInteractionTaskData&) = delete;

  Unit* getActiveUnit() const { return activeUnit_; }
  Unit* getPassiveUnit() const { return passiveUnit_; }

 private:
  Unit* activeUnit_;
  Unit* passiveUnit_;
};
