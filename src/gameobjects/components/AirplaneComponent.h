#pragma once

#include "gameobjects/components/ObjectComponent.h"

class HexTile;
class Unit;

// An aircraft's endurance in turns and whether it stands landed.
class AirplaneComponent : public ObjectComponent {
 public:
  static constexpr int kLandedLayer = 10;
  static constexpr int kFlyingLayer = 12;

  // Autoreleased, not linked; null without a unit. The landed category comes from the template's
  // airplane record (0 without one).
  static AirplaneComponent* createAirplaneComponentForUnit(Unit* unit, int priority, const char* name);

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;

  bool isLanded() const { return landed_; }
  void land();
  void takeOff();
  int getTurnsLeft() const { return turnsLeft_; }
  void setTurnsLeft(int turns) { turnsLeft_ = turns; }
  int getMaxTurns() const { return maxTurns_; }
  void setMaxTurns(int turns) { maxTurns_ = turns; }
  void fillTurnsLeft() { turnsLeft_ = maxTurns_; }
  void reduceTurnsLeft(int n) { turnsLeft_ -= n; }
  void resetWarnings() { warned_ = false; }
  // The category the airplane counts as while landed.
  int getLandedCat() const { return landedCategory_; }
  // The nearest landing tile of a friendly base, measured from the tile (the aircraft's position
  // when null); with freeOnly only tiles no living unit but the aircraft stands on. The first of
  // equally near tiles wins; null when there is none.
  virtual HexTile* calculateNearestFriendlyAirfield(HexTile* from, bool freeOnly);

 private:
  bool landed_ = false;
  bool warned_ = false;
  int turnsLeft_ = 0;
  int maxTurns_ = 0;
  int landedCategory_ = 0;
};
