#pragma once

#include "scripts/tasks/ScriptEventTask.h"

class AbstractGlobalAbility;
class HexTile;

// Fires a global ability at a tile on the script's behalf and ends when that run has finished.
class ScriptGlobalAbility : public ScriptEventTask {
 public:
  using Report = void (ScriptManager::*)(int abilityId);

  // Autoreleased, or null for an ability the HUD does not have or a tile off the map.
  static ScriptGlobalAbility* create(int abilityId, int x, int y, int param1, int param2, int param3, int param4,
                                     ScriptManager* host, Report report, const std::string& callbackName, int handle);
  ~ScriptGlobalAbility() override;

  void handleEvent(const Message& message) override;

 private:
  using ScriptEventTask::ScriptEventTask;
  bool init(int abilityId, int x, int y, int param1, int param2, int param3, int param4, Report report);
  void skipAction() override;
  void report() override;

  Report report_ = nullptr;
  HexTile* tile_ = nullptr;
  AbstractGlobalAbility* ability_ = nullptr;
};
