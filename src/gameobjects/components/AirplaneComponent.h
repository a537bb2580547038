#pragma once

#include <vector>

#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/components/ObjectComponent.h"

class HexMap;
class HexTile;
class SerializableUnit;
class Unit;

// An aircraft's endurance in turns, whether it stands landed, the friendly airfields it could
// reach and its low-fuel warnings.
class AirplaneComponent : public ObjectComponent, public IGameEventReceiver {
 public:
  static constexpr int kLandedLayer = 10;
  static constexpr int kFlyingLayer = 12;
  // The distance the airfield searches start from, above any distance on a shipped map.
  static constexpr int kNoAirfieldDistance = 500;

  // Autoreleased, not linked; null without a unit.
  static AirplaneComponent* createAirplaneComponentForUnit(Unit* unit, int priority, const char* name);

  ~AirplaneComponent() override;
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void handleTask(const TaskData& task) override;
  void handleEvent(const Message& message) override;

  bool isLanded() const { return landed_; }
  void land();
  void takeOff();
  int getTurnsLeft() const { return turnsLeft_; }
  void setTurnsLeft(int turns) { turnsLeft_ = turns; }
  int getMaxTurns() const { return maxTurns_; }
  void setMaxTurns(int turns) { maxTurns_ = turns; }
  // Also lifts a self-destroy mark: a refuelled plane no longer has to go down.
  void fillTurnsLeft();
  // The turn-start count of a turn in the air; see the .cpp for who keeps their turns.
  void reduceTurnsLeft(int n);
  bool shouldWarn();
  bool isPointOfNoReturn();
  void resetWarnings();

  // Rebuilds the list of the player's bases with landing tiles, in registry order.
  std::vector<Unit*> calculateFriendlyAirfields();
  const std::vector<Unit*>& getAvailableAirfields() const { return friendlyAirfields_; }
  // The nearest landing tile of a listed friendly base, measured from the tile (the aircraft's
  // position when null); with freeOnly only tiles no living unit but the aircraft stands on.
  // The first of equally near tiles wins; null when there is none.
  virtual HexTile* calculateNearestFriendlyAirfield(HexTile* from, bool freeOnly);
  // One more than the distance to the nearest landing tile no living unit stands on, counting
  // every friendly base of the registry; 501 when there is none.
  int calculateNearestFriendlyAirfieldDistance(HexTile* from);
  HexTile* getNearestFriendlyAirfield() const { return nearestAirfield_; }

  float getHoverSpeed() const;
  // The category the airplane counts as while landed.
  int getLandedCat() const;

 private:
  void onMovementFinished();
  void warningCheck();
  void onCaptureFinished(Unit* captured);
  void forgetAirfield(const Unit* base);
  void save(SerializableUnit* snapshot) const;
  void load(const SerializableUnit* snapshot);

  std::vector<Unit*> friendlyAirfields_;
  Unit* unit_ = nullptr;
  HexTile* nearestAirfield_ = nullptr;
  int turnsLeft_ = 1;
  int maxTurns_ = 1;
  int airfieldDistance_ = 0;
  bool landed_ = true;
  HexMap* map_ = nullptr;
};
