/*
 * Extends a unit event with a third argument, a tile and a new id; the base class keeps the unit
 * alive. Since player-wide abilities derive from it, a dynamic_cast to this type matches them too.
 */
#pragma once

#include "gameevents/UnitMessage.h"

// A unit turning into another at a tile.
class TransformMessage : public UnitMessage {
 public:
  TransformMessage(GameEvent event, int argument1, int argument2, int argument3, int tileX, int tileY, int newId,
                   Unit* unit)
      : UnitMessage(event, argument1, argument2, unit),
        argument3_(argument3),
        tileX_(tileX),
        tileY_(tileY),
        newId_(newId) {}

  int getArg3() const { return argument3_; }
  int getTileX() const { return tileX_; }
  int getTileY() const { return tileY_; }
  int getNewId() const { return newId_; }

 private:
  int argument3_;
  int tileX_;
  int tileY_;
  int newId_;
};
