#pragma once

#include <vector>

#include "gameevents/Message.h"

class Unit;

// An area attack and the units it hit; sent synchronously only, so nothing is retained.
class AoeCombatMessage : public Message {
 public:
  AoeCombatMessage(GameEvent event, Unit* activeUnit, const std::vector<Unit*>& passiveUnits, Unit* counterUnit,
                   int argument1 = 0, int argument2 = 0)
      : Message(event, argument1, argument2),
        activeUnit_(activeUnit),
        counterUnit_(counterUnit),
        passiveUnits_(passiveUnits) {}

  Unit* getActiveUnit() const { return activeUnit_; }
  Unit* getCounterUnit() const { return counterUnit_; }
  std::vector<Unit*> getPassiveUnits() const { return passiveUnits_; }

 private:
  Unit* activeUnit_;
  Unit* counterUnit_;
  std::vector<Unit*> passiveUnits_;
};
