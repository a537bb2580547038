#pragma once

#include "scripts/tasks/ScriptEventTask.h"

// A scripted fortification of a unit.
class ScriptFortifyUnit : public ScriptEventTask {
 public:
  using Report = void (ScriptManager::*)(int unitId);

  // Autoreleased, or null when the unit is missing or cannot do it.
  static ScriptFortifyUnit* createWithUnitTarget(int unitId, ScriptManager* host, Report report,
      const std::string& callbackName, int handle);

  void handleEvent(const Message& message) override;

 private:
  using ScriptEventTask::ScriptEventTask;
  bool initWithUnitTarget(int unitId, Report report);
  void report() override;

  Report report_ = nullptr;
  Unit* unit_ = nullptr;
};
