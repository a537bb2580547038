#pragma once

#include "scripts/tasks/ScriptEventTask.h"

// A scripted supply run from a supplier to a unit.
class ScriptSupplyUnit : public ScriptEventTask {
 public:
  using Report = void (ScriptManager::*)(int supplierId, int suppliedId);

  // Autoreleased, or null when the unit is missing or cannot do it.
  static ScriptSupplyUnit* createWithUnitIds(int supplierId, int suppliedId, ScriptManager* host, Report report,
      const std::string& callbackName, int handle);

  void handleEvent(const Message& message) override;

 private:
  using ScriptEventTask::ScriptEventTask;
  bool initWithUnitIds(int supplierId, int suppliedId, Report report);
  void endSteps() override;
  void report() override;

  Report report_ = nullptr;
  Unit* supplier_ = nullptr;
  Unit* supplied_ = nullptr;
};
