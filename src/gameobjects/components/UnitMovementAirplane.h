#pragma once

#include <string>
#include <vector>

#include "gameobjects/components/UnitMovement.h"

// An aircraft's movement: it walks like a ground unit, but only enemies that can hit aircraft
// stop it, its range shows the landing tiles and, on its last turn, how hard the way back to an
// airfield is, and a human player's plane on its last turn previews the rescue path by itself.
class UnitMovementAirplane : public UnitMovement {
 public:
  static constexpr int kRangeMarker = 1;
  static constexpr int kTightMarker = 26;
  static constexpr int kUnreachableMarker = 27;
  static constexpr int kLandingMarker = 28;
  static constexpr float kRescueDelay = 0.1f;

  ~UnitMovementAirplane() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;
  void displayMovementRange() override;

  void displayMovementRangeNormal(cocos2d::__Array* tiles);
  // By value: the nearest-airfield searches it runs rebuild the airplane state's own list.
  void displayMovementRangeWarn(cocos2d::__Array* tiles, std::vector<Unit*> airfields);
  void scheduleCalculateRescuePath(float dt);

  int getRescueTileX() const { return rescueTileX_; }
  int getRescueTileY() const { return rescueTileY_; }
  bool isRescueScheduled() const;

 private:
  void handleAirplaneEnemyMet(const TaskData& task);
  void unscheduleRescue();
  bool isFreeFriendlyLanding(HexTile* tile, Player* active) const;

  int rescueTileX_ = 0;
  int rescueTileY_ = 0;
};
