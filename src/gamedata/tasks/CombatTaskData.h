#pragma once

#include "gamedata/tasks/UnitInteractionTaskData.h"

// An attack of one unit on another. Attack code marks reaction fire and suppression on the
// record before dispatching it.
class CombatTaskData : public UnitInteractionTaskData {
 public:
  CombatTaskData(TaskIdentifier task, Unit* attacker, Unit* target, bool isCounterAttack, int param1 = 0,
                 int param2 = 0)
      : UnitInteractionTaskData(task, attacker, target, param1, param2), isCounterAttack_(isCounterAttack) {}

  bool getIsCounterAttack() const { return isCounterAttack_; }
  bool getIsReactionShoot() const { return isReactionShoot_; }
  bool getIsSuppressAttack() const { return isSuppressAttack_; }
  void setIsReachtionShoot(bool value) { isReactionShoot_ = value; }
  void setIsSuppressAttack(bool value) { isSuppressAttack_ = value; }

 private:
  bool isCounterAttack_;
  bool isReactionShoot_ = false;
  bool isSuppressAttack_ = false;
};
