/*
 * Builds the maps for the line tests and turns the flat integer lists of the sight and fire
 * calculations into coordinates that can be compared. sight and fireLines first ask PathFinder for
 * the tiles in range, pass them on as the allowed tiles and convert the result through pairSet.
 */
#include "LinesWorld.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/CountedTileList.h"
#include "pathfinder/PathFinder.h"

namespace lines {

void LinesWorld::SetUp() {
  UnitWorld::SetUp();
  // A fatal assertion only leaves the function it is in, so a failed base SetUp has to be noticed
  // here before a map is built on it.
  if (HasFatalFailure()) return;
  ASSERT_NE(buildTinyMap(kWidth, kHeight), nullptr);
}

void LinesWorld::buildWithTerrain(int x, int y, int category) {
  std::vector<std::vector<int>> rows(kHeight, std::vector<int>(kWidth, kSand));
  // Rows come first, so the index order is y, then x.
  rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = category;
  ASSERT_NE(buildTinyMap(kWidth, kHeight, rows), nullptr);
}

HexTile* LinesWorld::tile(int x, int y) const { return map()->getTile(x, y); }

void LinesWorld::enableWeapons(Unit* unit) {
  AttackHandlerComponent* handler = unit->getAttackHandlerComp();
  if (handler == nullptr) return;
  for (AttackComponent* weapon : handler->getAttackComps()) weapon->enableComponent();
}

TileList LinesWorld::pairs(const std::vector<int>& counted) {
  TileList out;
  CountedTileList::forEach(counted, [&](int x, int y) { out.emplace_back(x, y); });
  return out;
}

// A set drops order and duplicates; tests that care about the sequence use pairs instead.
std::set<Tile> LinesWorld::pairSet(const std::vector<int>& counted) {
  const TileList list = pairs(counted);
  return std::set<Tile>(list.begin(), list.end());
}

std::set<Tile> LinesWorld::sight(Unit* viewer, int range) {
  const int x = viewer->getMapPositionX();
  const int y = viewer->getMapPositionY();
  const std::vector<int> allowed = PathFinder::getTilesInRange(x, y, range, 0);
  return pairSet(dunefront::Utility::calculateSightTiles(
      viewer, range, cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y)), allowed, false, 0));
}

std::set<Tile> LinesWorld::fireLines(int templateId, int x, int y, int range, int minRange) {
  const std::vector<int> allowed = PathFinder::getTilesInRange(x, y, range, minRange);
  // Direction 0 asks for lines to the allowed tiles instead of a cone. The origin is included only
  // when minRange is below 1.
  return pairSet(dunefront::Utility::calculateFireTiles(templateId, 0, range,
                                                        cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y)),
                                                        allowed, minRange < 1, minRange));
}

}  // namespace lines
