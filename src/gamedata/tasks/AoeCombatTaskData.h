/*
 * Carries an area attack from its sender to task handlers as one attacker plus a list of targets.
 * The list is copied in and copied out again by the getter, while the units themselves stay plain
 * pointers that the sender must keep alive.
 */
#pragma once

#include <vector>

#include "gamedata/tasks/TaskData.h"

class Unit;

// An area attack on several units; only sent synchronously, so nothing is retained.
class AoeCombatTaskData : public TaskData {
 public:
  AoeCombatTaskData(TaskIdentifier task, Unit* activeUnit, const std::vector<Unit*>& passiveUnits, bool isCounterAttack,
                    int param1 = 0, int param2 = 0)
      : TaskData(task, param1, param2),
        isCounterAttack_(isCounterAttack),
        activeUnit_(activeUnit),
        passiveUnits_(passiveUnits) {}

  bool getIsCounterAttack() const { return isCounterAttack_; }
  Unit* getActiveUnit() const { return activeUnit_; }
  std::vector<Unit*> getPassiveUnits() const { return passiveUnits_; }

 private:
  bool isCounterAttack_;
  Unit* activeUnit_;
  std::vector<Unit*> passiveUnits_;
};
