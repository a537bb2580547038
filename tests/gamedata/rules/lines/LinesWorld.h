#pragma once

#include <set>
#include <utility>
#include <vector>

#include "UnitWorld.h"

class HexTile;
class Unit;

namespace lines {

using Tile = std::pair<int, int>;
using TileList = std::vector<Tile>;

// Templates of the shipped unit table the line tests use.
constexpr int kTank = 10;      // sight 3, direct fire range 1
constexpr int kSniper = 7;     // ignores sight blocking, sight 5
constexpr int kFighter = 27;   // airplane record, sight 4
constexpr int kHowitzer = 26;  // indirect fire, range 5, minimum 1
constexpr int kBunker = 69;    // carries infantry, range 2
constexpr int kInfantry = 4;
constexpr int kMine = 65;
// Terrain categories of the shipped tile table.
constexpr int kSand = 0;
constexpr int kRocks = 3;  // blocks sight only
constexpr int kCliff = 9;  // blocks sight, fire and even see-over units

// The unit world on an open 16 x 12 level of sand compiled in the test (or of the given rows),
// so every blocker a test relies on is one it set on a real tile.
class LinesWorld : public battlefield::UnitWorld {
 protected:
  static constexpr int kWidth = 16;
  static constexpr int kHeight = 12;

  void SetUp() override;

  // Rebuilds the level with one tile of the given category.
  void buildWithTerrain(int x, int y, int category);
  HexTile* tile(int x, int y) const;
  // Switches the unit's weapons on, as the unit factory does once it has added them.
  static void enableWeapons(Unit* unit);

  static TileList pairs(const std::vector<int>& counted);
  static std::set<Tile> pairSet(const std::vector<int>& counted);
  // What the viewer sees from its own tile with the given range, as the sight component asks.
  static std::set<Tile> sight(Unit* viewer, int range);
  // Direct-fire tiles of a template from (x, y).
  static std::set<Tile> fireLines(int templateId, int x, int y, int range, int minRange);
};

}  // namespace lines
