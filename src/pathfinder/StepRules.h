#pragma once

#include <cstddef>
#include <vector>

class HexTile;
class Unit;

// The rules one step of a search or flood shares: what entering a tile costs and which tiles are
// free to stop on.
namespace StepRules {

// The terrain groups and their surcharges, by tile category, taken once per search.
class Surcharges {
 public:
  // Aircraft pay no surcharges.
  explicit Surcharges(Unit* unit);
  // Entering surcharge of the new tile's category plus leaving surcharge of the old one, when the
  // two lie in different terrain groups.
  int between(const HexTile* from, const HexTile* to) const;
  // The same for tiles whose category indices the caller has at hand.
  int between(int fromIndex, int toIndex, const HexTile* from, const HexTile* to) const {
    if (air_) return 0;
    const size_t a = static_cast<size_t>(fromIndex);
    const size_t b = static_cast<size_t>(toIndex);
    if (a >= group_.size() || b >= group_.size()) return between(from, to);
    return group_[a] == group_[b] ? 0 : enter_[b] + exit_[a];
  }
  // The lowest sum any step can add; 0 when none is negative.
  int lowest() const { return lowest_; }

 private:
  bool air_ = false;
  std::vector<int> group_;
  std::vector<int> enter_;
  std::vector<int> exit_;
  int lowest_ = 0;
};

// True for the unit category that pays no terrain-group surcharges.
bool isAirCategory(Unit* unit);

// Danger a detected mine of a player not on turn adds to the tile.
int mineDanger(const HexTile* tile);

// A tile nobody visibly stands on, without a mine of a ground mover's own player.
bool isFree(Unit* unit, const HexTile* tile);

// Movement budget: the fuel of a fuel-consuming unit when below its action points.
int budget(Unit* unit);

// The smallest terrain cost the unit can pay, over the categories it may enter.
int lowestTerrainCost(Unit* unit);

}  // namespace StepRules
