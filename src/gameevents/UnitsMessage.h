#pragma once

#include <vector>

#include "gameevents/Message.h"

class Unit;

// One unit and a group of others (a transport and its cargo); sent synchronously only, so
// nothing is retained.
class UnitsMessage : public Message {
 public:
  UnitsMessage(GameEvent event, Unit* activeUnit, const std::vector<Unit*>& passiveUnits, int argument1 = 0,
               int argument2 = 0)
      : Message(event, argument1, argument2), activeUnit_(activeUnit), passiveUnits_(passiveUnits) {}

  Unit* getActiveUnit() const { return activeUnit_; }
  std::vector<Unit*> getPassiveUnits() const { return passiveUnits_; }

 private:
  Unit* activeUnit_;
  std::vector<Unit*> passiveUnits_;
};
