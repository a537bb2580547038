#pragma once

#include "scripts/tasks/ScriptEventTask.h"

// Switches a unit to the form of one of its switch components.
class ScriptSwitchUnit : public ScriptEventTask {
 public:
  using Report = void (ScriptManager::*)(int unitId, int switchIndex);

  // Autoreleased, or null when the unit is missing or cannot do it.
  static ScriptSwitchUnit* createWithUnitTarget(int unitId, int switchIndex, ScriptManager* host, Report report,
      const std::string& callbackName, int handle);

  void handleEvent(const Message& message) override;

 private:
  using ScriptEventTask::ScriptEventTask;
  bool initWithUnitTarget(int unitId, int switchIndex, Report report);
  void report() override;

  Report report_ = nullptr;
  Unit* unit_ = nullptr;
  int unitId_ = -1;
  int switchIndex_ = -1;
};
