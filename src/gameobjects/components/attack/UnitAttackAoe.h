#pragma once

#include "gameobjects/components/attack/UnitAttack.h"

// An area weapon: units on the tile it aims at take the full damage, units around it the
// weapon's share.
class UnitAttackAoe : public UnitAttack {
 public:
  HexTile* getAoeTargetTile() const override { return targetTile_; }
  // The tile the weapon currently aims at; null when none. Not retained: tiles live with the map.
  void setAoeTargetTile(HexTile* tile) { targetTile_ = tile; }

 private:
  HexTile* targetTile_ = nullptr;
};
