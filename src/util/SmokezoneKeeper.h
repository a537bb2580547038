#pragma once

#include <memory>
#include <vector>

class HexTile;
class Player;

// The groups of tiles smoked together, each with the players that have seen it, for the whole
// run. Lookups go through the zones in the order they were added; the first zone holding a tile
// answers for it.
class SmokezoneKeeper {
 public:
  static SmokezoneKeeper* getInstance();

  // The new zone starts as seen by the match's active player (null when there is none).
  void addSmokeZone(const std::vector<HexTile*>& tiles);
  // The tiles of the first zone holding the tile; empty when none does.
  std::vector<HexTile*> getSmokeZoneWithTile(const HexTile* tile) const;
  // False, changing nothing, when no zone holds the tile.
  bool addSeenBePlayer(Player* player, const HexTile* tile);
  // Any zone holding the tile counts, not only the first.
  bool getIsAlreadySeenByPlayer(const Player* player, const HexTile* tile) const;
  void removeFirstSmokeZoneWithTile(const HexTile* tile);
  void clear() { zones_.clear(); }
  size_t getZoneCount() const { return zones_.size(); }

 private:
  struct zoneContainer {
    std::vector<HexTile*> tiles;
    std::vector<Player*> seenBy;
    bool holds(const HexTile* tile) const;
  };

  SmokezoneKeeper() = default;
  zoneContainer* firstHolding(const HexTile* tile) const;

  static SmokezoneKeeper* instance_;
  std::vector<std::unique_ptr<zoneContainer>> zones_;
};
