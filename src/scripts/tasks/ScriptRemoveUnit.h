#pragma once

#include <string>

#include "scripts/tasks/AbstractScriptTask.h"

namespace cocos2d {
class Action;
}

class HexMap;
class ScriptManager;
class Unit;

// Takes a unit off the map: it fades out over a fixed time while map input is blocked, then
// leaves the map with its cargo destroyed. The delay is not scaled by the animation speed.
class ScriptRemoveUnit : public AbstractScriptTask {
 public:
  using Report = void (ScriptManager::*)(int unitId);
  static constexpr float kFadeSeconds = 0.3f;

  // Autoreleased, or null when the unit is missing.
  static ScriptRemoveUnit* createWithUnitTarget(int unitId, bool leaveDecoy, ScriptManager* host, Report report,
                                                const std::string& callbackName, int handle);
  ~ScriptRemoveUnit() override;

  void instantFinish() override;

 private:
  ScriptRemoveUnit(ScriptManager* host, const std::string& callbackName, int handle)
      : AbstractScriptTask(callbackName, handle), host_(host) {}
  bool initWithUnitTarget(int unitId, bool leaveDecoy, Report report);

  ScriptManager* host_;
  Report report_ = nullptr;
  Unit* unit_ = nullptr;
  HexMap* map_ = nullptr;
  bool leaveDecoy_ = false;
  cocos2d::Action* delay_ = nullptr;
  bool delayRan_ = false;
};
