#pragma once

#include <string>
#include <vector>

#include "UnitWorld.h"

class AiData;
class HexTile;
class Unit;

namespace pathtest {

// Shipped unit templates the path tests use.
enum Template {
  kAllTerrain = 1,    // GOD_1: tank category, 6 AP, every terrain costs 1, no fuel use
  kInfantry = 4,      // L_InfantryMG: 4 AP, no fuel
  kFlamethrower = 6,  // L_Flamethrower: charge record (x1.5, 1 step)
  kTank = 10,         // L_TankCruiser_1: 5 AP, 30 fuel, consumes fuel
  kFighter = 27,      // L_FighterLight1_1: UNIT_CAT_AIR, 8 AP, 12 fuel
  kHq = 32,           // L_HQ
  kEnemyInfantry = 34,
  kMine = 65,  // N_LandMine
};

// Shipped terrain categories.
enum Terrain {
  kSand = 0,
  kRoad = 1,
  kDunes = 2,
  kRocks = 3,
  kOasis = 4,
  kWater = 5,
  kTown = 6,
  kAirfield = 7,
  kTrench = 8,
  kCliff = 9
};

// A unit world whose map is a small level compiled in the test (rows[y][x]), or the shipped level.
class PathWorld : public battlefield::UnitWorld {
 protected:
  // Replaces the shipped map by a tiny one of the given terrain rows.
  HexMap* useTinyMap(const std::vector<std::vector<int>>& rows);
  // A width x height map of one terrain.
  HexMap* usePlainMap(int width, int height, int terrain = kSand);

  // A unit as the factory places it: ground units on the ground layer.
  Unit* place(int templateId, int playerIndex, int x, int y);
  // Lifts the fog of the whole map for the player, so its units see every other unit.
  void reveal(int playerIndex);

  Unit* mine(int playerIndex, int x, int y, bool detected);
  // Charge component on the unit, as the factory adds it.
  void giveCharge(Unit* unit);
  // A fuel-carrying tank with a charge record of the given values; the record joins the tank
  // template of this test's freshly loaded tables.
  Unit* chargingTank(int playerIndex, int x, int y, float costMultiplier, int additionalRange);
  // Hidden by camouflage (bit 1).
  void hide(Unit* unit);

  // Which path markers the tile shows after the fades ran: "", "step", "goal", "danger".
  std::string markerOf(HexTile* tile);

  static std::vector<std::pair<int, int>> pairsOf(const std::vector<int>& path);
};

}  // namespace pathtest
