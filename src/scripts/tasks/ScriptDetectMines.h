#pragma once

#include "scripts/tasks/ScriptEventTask.h"

// A scripted mine detection. Any detection's end ends it: detections running at once
// end together.
class ScriptDetectMines : public ScriptEventTask {
 public:
  using Report = void (ScriptManager::*)(int unitId);

  // Autoreleased, or null when the unit is missing or cannot do it.
  static ScriptDetectMines* createWithUnitId(int unitId, ScriptManager* host, Report report,
      const std::string& callbackName, int handle);

  void handleEvent(const Message& message) override;

 private:
  using ScriptEventTask::ScriptEventTask;
  bool initWithUnitId(int unitId, Report report);
  void endSteps() override;
  void report() override;

  Report report_ = nullptr;
  Unit* unit_ = nullptr;
};
