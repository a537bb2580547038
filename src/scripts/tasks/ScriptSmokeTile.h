#pragma once

#include "scripts/tasks/ScriptEventTask.h"

// Fires a unit's smoke mortar at a tile.
class ScriptSmokeTile : public ScriptEventTask {
 public:
  using Report = void (ScriptManager::*)(int unitId, int x, int y);

  // Autoreleased, or null when the unit is missing or cannot do it.
  static ScriptSmokeTile* createWithUnitId(int unitId, int x, int y, ScriptManager* host, Report report,
      const std::string& callbackName, int handle);

  void handleEvent(const Message& message) override;

 private:
  using ScriptEventTask::ScriptEventTask;
  bool initWithUnitId(int unitId, int x, int y, Report report);
  void endSteps() override;
  void report() override;

  Report report_ = nullptr;
  Unit* unit_ = nullptr;
  int x_ = 0;
  int y_ = 0;
};
