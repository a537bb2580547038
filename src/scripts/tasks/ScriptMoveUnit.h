#pragma once

#include "scripts/tasks/ScriptEventTask.h"

// A scripted move to a tile, or, when the tile cannot be reached, to the best reachable tile
// within 5 rings of it.
class ScriptMoveUnit : public ScriptEventTask {
 public:
  using Report = void (ScriptManager::*)(int unitId);
  static constexpr int kLargestRadius = 5;

  // Autoreleased, or null when the unit is missing or no path leads near the tile.
  static ScriptMoveUnit* createWithUnitTarget(int unitId, int x, int y, ScriptManager* host, Report report,
                                              const std::string& callbackName, int handle);

  void handleEvent(const Message& message) override;

 private:
  using ScriptEventTask::ScriptEventTask;
  bool initWithUnitTarget(int unitId, int x, int y, Report report);
  void endSteps() override;
  void report() override;

  Report report_ = nullptr;
  Unit* unit_ = nullptr;
};
