#pragma once

#include "scripts/tasks/ScriptEventTask.h"

// A scripted capture; it ends on the capture's end, whether the capture succeeded or not.
class ScriptCaptureUnit : public ScriptEventTask {
 public:
  using Report = void (ScriptManager::*)(int captorId, int targetId);

  // Autoreleased, or null when the unit is missing or cannot do it.
  static ScriptCaptureUnit* createWithUnitIds(int captorId, int targetId, ScriptManager* host, Report report,
      const std::string& callbackName, int handle);

  void handleEvent(const Message& message) override;

 private:
  using ScriptEventTask::ScriptEventTask;
  bool initWithUnitIds(int captorId, int targetId, Report report);
  void endSteps() override;
  void report() override;

  Report report_ = nullptr;
  Unit* captor_ = nullptr;
  Unit* target_ = nullptr;
};
