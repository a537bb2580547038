#pragma once

#include "gameevents/TransformMessage.h"

// A player-wide ability aimed at a tile; it creates nothing, so its new id is always -1.
class GlobalAbilityMessage : public TransformMessage {
 public:
  GlobalAbilityMessage(GameEvent event, int abilityID, int argument1, int argument2, int argument3, int argument4,
                       int tileX, int tileY, Unit* unit)
      : TransformMessage(event, argument1, argument2, argument3, tileX, tileY, -1, unit),
        argument4_(argument4),
        abilityID_(abilityID) {}

  int getArg4() const { return argument4_; }
  int getAbilityID() const { return abilityID_; }

 private:
  int argument4_;
  int abilityID_;
};
