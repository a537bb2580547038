#pragma once

#include <set>

#include "base/Ref.h"

class HexTile;

// Orders tiles by their place on the map, row first, then column, so that whoever walks the set
// sees the same order in every build and every run.
struct HexTileMapOrder {
  bool operator()(const HexTile* a, const HexTile* b) const;
};

using HexTileSet = std::set<HexTile*, HexTileMapOrder>;

// A counted holder of a set of tiles (a copy; the tiles are not owned), so a tile set can live in
// a context, such as a unit's movement range plus one ring.
class CCVectorHexContainer : public cocos2d::Ref {
 public:
  // Autoreleased.
  static CCVectorHexContainer* create(const HexTileSet& tiles);

  bool init(const HexTileSet& tiles);
  const HexTileSet& getVector() const { return tiles_; }

 private:
  CCVectorHexContainer() = default;

  HexTileSet tiles_;
};
