#pragma once

#include <cstdint>
#include <vector>

#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/system/SpawnMaster.h"

namespace dunefront {
struct DealerUnitData;
}  // namespace dunefront

class HexTile;
class Unit;

// The unit shop of a base: offers the free tiles next to it (the landing tiles for airplanes, or
// the mission's reinforcement points) and the transporters beside it, and on a tap there makes
// the unit, takes its price and selects it on the next frame.
class DealerComponent : public SpawnMaster, public IGameEventReceiver {
 public:
  static constexpr int kBuyMode = 1000;

  // Autoreleased; null without a unit.
  static DealerComponent* createDealerComponent(Unit* unit, int priority, const char* name);
  ~DealerComponent() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  // The snapshot keeps working while the dealer is disabled.
  void disableComponent() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;
  void handleEvent(const Message& message) override;

  void setReinforcementPoints(int x1, int y1, int x2, int y2);
  HexTile* getReinforcementTile1() const { return reinforcementTile1_; }
  HexTile* getReinforcementTile2() const { return reinforcementTile2_; }
  // A mask of DealerUnitData's sale bits; the lowest set bit decides.
  bool canSellUnitType(uint8_t mask) const;
  bool canSellUnit(int templateId) override;
  bool hasEnoughSpaceToDropUnit(int templateId) override;
  void calculateAvailableLandUnitTiles(int templateId) override;
  // Ships are offered the nearest ring (distance 1 to 5) that reaches water they can enter.
  void calculateAvailableSeaUnitTiles(int templateId);
  void calculateAvailableTiles(int templateId) override;
  void markAvailableTiles(int templateId) override;
  void clearTargets() override;
  void handleTargetSelection(int templateId, HexTile* tile);
  const std::vector<Unit*>& getTransporterTargets() const { return transporterTargets_; }
  bool isAwaitingArrival() const { return isAwaitingArrival_; }

 private:
  const dunefront::DealerUnitData* dealerData() const;
  bool hasReinforcementPoints() const { return reinforcementTile1_ || reinforcementTile2_; }
  void registerStorageTasks();
  void enterBuyMode(int templateId);
  void bringCameraToReinforcementPoint();
  void calculateAirplaneTiles();
  bool mayBuyInto(const Unit* transporter) const;
  Unit* createOnTile(int templateId, HexTile* tile);
  Unit* createInside(int templateId, Unit* carrier);
  void adaptToTerrain(Unit* unit);
  void chargeAndPlace(Unit* unit, int templateId);
  void handleNewUnitSelection(float dt);
  void unscheduleSelection();
  void announcePurchase(Unit* unit);
  void resetMode();

  std::vector<Unit*> transporterTargets_;
  int boughtUnitId_ = -1;
  HexTile* reinforcementTile1_ = nullptr;
  HexTile* reinforcementTile2_ = nullptr;
  bool isAwaitingArrival_ = false;
};
