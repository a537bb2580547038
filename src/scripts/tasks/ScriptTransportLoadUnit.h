#pragma once

#include "scripts/tasks/ScriptEventTask.h"

// Loads one unit into the other; either may be the transporter.
class ScriptTransportLoadUnit : public ScriptEventTask {
 public:
  using Report = void (ScriptManager::*)(int firstId, int secondId);

  // Autoreleased, or null when the unit is missing or cannot do it.
  static ScriptTransportLoadUnit* createWithUnitIds(int firstId, int secondId, ScriptManager* host, Report report,
      const std::string& callbackName, int handle);

  void handleEvent(const Message& message) override;

 private:
  using ScriptEventTask::ScriptEventTask;
  bool initWithUnitIds(int firstId, int secondId, Report report);
  void endSteps() override;
  void report() override;

  Report report_ = nullptr;
  Unit* first_ = nullptr;
  Unit* second_ = nullptr;
};
