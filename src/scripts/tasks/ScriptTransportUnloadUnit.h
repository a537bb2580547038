#pragma once

#include "scripts/tasks/ScriptEventTask.h"

// Unloads a carried unit onto a tile; the unloaded unit may act again at once.
class ScriptTransportUnloadUnit : public ScriptEventTask {
 public:
  using Report = void (ScriptManager::*)(int transporterId, int cargoId);

  // Autoreleased, or null when the unit is missing or cannot do it.
  static ScriptTransportUnloadUnit* createWithUnitIds(int transporterId, int cargoId, int x, int y, ScriptManager* host, Report report,
      const std::string& callbackName, int handle);

  void handleEvent(const Message& message) override;

 private:
  using ScriptEventTask::ScriptEventTask;
  bool initWithUnitIds(int transporterId, int cargoId, int x, int y, Report report);
  void endSteps() override;
  void report() override;

  Report report_ = nullptr;
  Unit* transporter_ = nullptr;
  Unit* cargo_ = nullptr;
};
