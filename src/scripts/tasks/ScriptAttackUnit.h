#pragma once

#include "scripts/tasks/ScriptEventTask.h"

// A scripted attack. It ends when the fight is over for both sides: at the combat's end, or,
// for a unit that dies with a death animation, at that unit's death event.
class ScriptAttackUnit : public ScriptEventTask {
 public:
  using Report = void (ScriptManager::*)(int attackerId, int targetId);

  // Autoreleased, or null when either unit is missing.
  static ScriptAttackUnit* createWithUnitIds(int attackerId, int targetId, ScriptManager* host, Report report,
                                             const std::string& callbackName, int handle);

  void handleEvent(const Message& message) override;

 private:
  using ScriptEventTask::ScriptEventTask;
  bool initWithUnitIds(int attackerId, int targetId, Report report);
  void endSteps() override;
  void report() override;

  Report report_ = nullptr;
  Unit* attacker_ = nullptr;
  Unit* target_ = nullptr;
  bool attackerDeathPending_ = false;
  bool targetDeathPending_ = false;
  bool combatSeen_ = false;
};
