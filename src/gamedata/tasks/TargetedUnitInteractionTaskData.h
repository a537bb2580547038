/*
 * Adds a target tile to a two-unit task. The base class retains and releases both units; the
 * coordinates are stored as given, with no range check, so handlers read them through the tile
 * getters.
 */
#pragma once

#include "gamedata/tasks/UnitInteractionTaskData.h"

// A unit interaction aimed at a tile; the plain parameters stay 0.
class TargetedUnitInteractionTaskData : public UnitInteractionTaskData {
 public:
  TargetedUnitInteractionTaskData(TaskIdentifier task, Unit* activeUnit, Unit* passiveUnit, int targetTileX,
                                  int targetTileY)
      : UnitInteractionTaskData(task, activeUnit, passiveUnit), targetTileX_(targetTileX), targetTileY_(targetTileY) {}

  int getTargetTileX() const { return targetTileX_; }
  int getTargetTileY() const { return targetTileY_; }

 private:
  int targetTileX_;
  int targetTileY_;
};
