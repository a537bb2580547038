#pragma once

#include <string>
#include <vector>

#include "LiveWorld.h"

class SupplyComponent;
class UnitCaptor;
class UnitSupplier;
class UnitSupplyable;

namespace supplytest {

// Shipped templates the supply and capture tests use.
enum Template {
  kInfantry = 4,
  kTank = 10,
  kTankDestroyer = 16,
  kLeaderTank = 17,
  kTruck = 20,
  kFighter = 27,
  kHq = 32,
  kAirfield = 33,
  kEnemyInfantry = 34,
  kEnemyTankDestroyer = 46,
  kEnemyTruck = 50,
  kEnemyFighter = 57,
  kEnemyHq = 62,
  kEnemyAirfield = 63,
  kCrates = 64,
  kMgNest = 68
};

// Level 90001 with its real factory, every tile in sight of both players, the scripted sound
// backend, a journal of tasks and events, and the animation speed of normal play.
class SupplyWorld : public battlefield::LiveWorld {
 protected:
  void SetUp() override;

  // Selects the unit as a tap does.
  void tap(Unit* unit, int x = -1, int y = -1);
  // Tiles at the given hex distance of (x, y) that lie on the map.
  std::vector<std::pair<int, int>> ring(int x, int y, int distance) const;

  static SupplyComponent* storeOf(const Unit* unit);
  static UnitSupplier* supplierOf(const Unit* unit, int index = 0);
  static UnitCaptor* captorOf(const Unit* unit);
  static UnitSupplyable* supplyableOf(const Unit* unit);
};

}  // namespace supplytest
