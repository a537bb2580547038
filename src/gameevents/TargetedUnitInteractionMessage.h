#pragma once

#include "gameevents/UnitInteractionMessage.h"

// A unit interaction aimed at a tile (unloading onto it, for one).
class TargetedUnitInteractionMessage : public UnitInteractionMessage {
 public:
  TargetedUnitInteractionMessage(GameEvent event, Unit* activeUnit, Unit* passiveUnit, int targetTileX, int targetTileY,
                                 int meta)
      : UnitInteractionMessage(event, activeUnit, passiveUnit, meta),
        targetTileX_(targetTileX),
        targetTileY_(targetTileY) {}

  int getTargetTileX() const { return targetTileX_; }
  int getTargetTileY() const { return targetTileY_; }

 private:
  int targetTileX_;
  int targetTileY_;
};
