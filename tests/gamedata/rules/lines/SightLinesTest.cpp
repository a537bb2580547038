/*
 * Checks which tiles a unit sees and which a weapon can reach when blockers, smoke, sandstorms or
 * terrain stand in the way. Most tests put a viewer or shooter on (5, 5), place an obstacle next
 * to it or one tile further, and then ask about the obstacle itself and the tile behind it. The
 * sight tests use real units, while the fire tests pass only a template number and a position. The
 * last tests cover the cone, whose tiles are compared in their exact order.
 */
#include <gtest/gtest.h>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LinesWorld.h"
#include "gamedata/Utility.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace lines {
namespace {

class SightLines : public LinesWorld {};

bool sees(const std::set<Tile>& seen, int x, int y) { return seen.count({x, y}) != 0; }

TEST_F(SightLines, ShortSightAddsOnlyTilesWithinItsRange) {
  Unit* viewer = makeUnit(kTank, 0, 5, 5);
  const std::set<Tile> seen = sight(viewer, 2);
  std::set<Tile> disc;
  for (const Tile& t : pairs(PathFinder::getTilesInRange(5, 5, 2, 0))) {
    // sight() asks for the tiles without the origin, so the viewer's own tile has to be left out
    // of the expected disc too.
    if (t != Tile{5, 5}) disc.insert(t);
  }
  EXPECT_EQ(seen, disc);
}

TEST_F(SightLines, ShortSightStillLooksAlongFullLengthLines) {
  // A line towards a far target may reach a near tile that the near target's own line does not
  // pass; with a blocker on the short line only the long lines still find the tile.
  Unit* viewer = makeUnit(kTank, 0, 5, 5);
  const std::set<Tile> open = sight(viewer, 2);
  tile(6, 5)->setIsBlockingSight(true);
  const std::set<Tile> blocked = sight(viewer, 2);
  EXPECT_TRUE(sees(open, 7, 5));
  EXPECT_FALSE(sees(blocked, 7, 5));
  // The longer lines may find extra tiles but must not add any beyond the requested range of 2.
  for (const Tile& t : blocked) EXPECT_LE(PathFinder::getDistance(5, 5, t.first, t.second), 2);
}

TEST_F(SightLines, ABlockerIsSeenAndHidesWhatLiesBehindIt) {
  Unit* viewer = makeUnit(kTank, 0, 5, 5);
  tile(6, 5)->setIsBlockingSight(true);
  const std::set<Tile> seen = sight(viewer, 4);
  EXPECT_TRUE(sees(seen, 6, 5));
  EXPECT_FALSE(sees(seen, 7, 5));
  EXPECT_FALSE(sees(seen, 8, 5));
  // The tile on the opposite side and the one at (7, 7) are off the blocked line, so the blocker
  // must not affect them.
  EXPECT_TRUE(sees(seen, 4, 5));
  EXPECT_TRUE(sees(seen, 7, 7));
}

TEST_F(SightLines, FromASeeOverTileOnlyCliffsHide) {
  Unit* viewer = makeUnit(kTank, 0, 5, 5);
  // This flag belongs to the tile the viewer stands on. It lets the viewer look past the blocker
  // on (6, 5).
  tile(5, 5)->setIgnoresSightBlocking(true);
  tile(6, 5)->setIsBlockingSight(true);
  EXPECT_TRUE(sees(sight(viewer, 4), 7, 5));

  buildWithTerrain(6, 5, kCliff);
  // The level was rebuilt, so the viewer and the see-over flag must be set up again on the new
  // map.
  viewer = makeUnit(kTank, 0, 5, 5);
  tile(5, 5)->setIgnoresSightBlocking(true);
  const std::set<Tile> seen = sight(viewer, 4);
  EXPECT_TRUE(sees(seen, 6, 5));
  EXPECT_FALSE(sees(seen, 7, 5));
}

TEST_F(SightLines, TerrainThatBlocksSightHidesLikeASetBlocker) {
  buildWithTerrain(6, 5, kRocks);
  Unit* viewer = makeUnit(kTank, 0, 5, 5);
  const std::set<Tile> seen = sight(viewer, 4);
  EXPECT_TRUE(sees(seen, 6, 5));
  EXPECT_FALSE(sees(seen, 7, 5));
}

TEST_F(SightLines, SmokeHidesItselfFromAfarAndIsOpaqueUpClose) {
  Unit* viewer = makeUnit(kTank, 0, 5, 5);
  // Two tiles away, the smoke hides its own tile as well as the one behind it.
  tile(7, 5)->setSmokeTurnCount(2);
  ASSERT_TRUE(tile(7, 5)->hasSmoke());
  std::set<Tile> seen = sight(viewer, 4);
  EXPECT_FALSE(sees(seen, 7, 5));
  EXPECT_FALSE(sees(seen, 8, 5));
  EXPECT_TRUE(sees(seen, 6, 5));

  tile(7, 5)->setSmokeTurnCount(0);
  // Right next to the viewer the smoke tile itself is seen, and only what lies behind it is
  // hidden.
  tile(6, 5)->setSmokeTurnCount(2);
  seen = sight(viewer, 4);
  EXPECT_TRUE(sees(seen, 6, 5));
  EXPECT_FALSE(sees(seen, 7, 5));
}

TEST_F(SightLines, AnAirplaneSkipsFarSmokeAndSeesThroughIt) {
  Unit* plane = makeUnit(kFighter, 0, 5, 5);
  ASSERT_NE(plane->getAirplaneComp(), nullptr);
  tile(7, 5)->setSmokeTurnCount(2);
  tile(6, 6)->setIsBlockingSight(true);
  const std::set<Tile> seen = sight(plane, 4);
  EXPECT_FALSE(sees(seen, 7, 5));
  // The smoke tile is missing from the plane's sight, yet the line goes on to (8, 5) behind it. An
  // ordinary viewer loses both tiles.
  EXPECT_TRUE(sees(seen, 8, 5));
  // Terrain still stops a flying viewer's lines.
  EXPECT_TRUE(sees(seen, 6, 6));
  EXPECT_FALSE(sees(seen, 6, 7));
}

TEST_F(SightLines, ASightIgnoringViewerIsStoppedOnlyBySmoke) {
  Unit* sniper = makeUnit(kSniper, 0, 5, 5);
  ASSERT_TRUE(sniper->isIgnoreingSightBlock());
  tile(6, 5)->setIsBlockingSight(true);
  tile(5, 6)->setHasSandstorm(true);
  // The smoke tile and (8, 2) behind it are three and four tiles away, so within a range of 4 only
  // the smoke can keep them out.
  tile(7, 3)->setSmokeTurnCount(2);
  const std::set<Tile> seen = sight(sniper, 4);
  EXPECT_TRUE(sees(seen, 6, 5));
  EXPECT_TRUE(sees(seen, 7, 5));
  EXPECT_TRUE(sees(seen, 5, 6));
  EXPECT_TRUE(sees(seen, 5, 7));
  EXPECT_FALSE(sees(seen, 7, 3));
  EXPECT_FALSE(sees(seen, 8, 2));
}

TEST_F(SightLines, ASandstormStopsAnOrdinaryViewer) {
  Unit* viewer = makeUnit(kTank, 0, 5, 5);
  tile(6, 5)->setHasSandstorm(true);
  const std::set<Tile> seen = sight(viewer, 4);
  // Unlike distant smoke, a sandstorm tile is seen itself and hides only what follows.
  EXPECT_TRUE(sees(seen, 6, 5));
  EXPECT_FALSE(sees(seen, 7, 5));
}

TEST_F(SightLines, IncludeOriginPutsTheOriginFirstAndAMissingOriginSeesNothing) {
  Unit* viewer = makeUnit(kTank, 0, 5, 5);
  const std::vector<int> allowed = PathFinder::getTilesInRange(5, 5, 2, 0);
  // The fractions are cut off, so (5.7, 5.2) means tile (5, 5). The true argument asks for the
  // origin to be included.
  const std::vector<int> seen =
      dunefront::Utility::calculateSightTiles(viewer, 2, cocos2d::Vec2(5.7f, 5.2f), allowed, true, 0);
  ASSERT_GE(seen.size(), 3u);
  // Element 0 holds the length of the list, so the first tile occupies elements 1 and 2.
  EXPECT_EQ(seen[1], 5);
  EXPECT_EQ(seen[2], 5);
  // Position (40, 40) lies outside the 16 x 12 map. The result is the empty list, which is just
  // the length 1 counting itself.
  EXPECT_EQ(dunefront::Utility::calculateSightTiles(viewer, 2, cocos2d::Vec2(40.0f, 40.0f), allowed, false, 0),
            std::vector<int>{1});
}

class FireLines : public LinesWorld {};

TEST_F(FireLines, CliffsBlockDirectFireButRocksSmokeAndSandstormsDoNot) {
  buildWithTerrain(6, 5, kCliff);
  std::set<Tile> lines = fireLines(kTank, 5, 5, 3, 0);
  EXPECT_TRUE(lines.count({5, 5}));
  // The cliff can be hit itself, but nothing behind it can.
  EXPECT_TRUE(lines.count({6, 5}));
  EXPECT_FALSE(lines.count({7, 5}));

  buildWithTerrain(6, 5, kRocks);
  tile(6, 6)->setSmokeTurnCount(2);
  tile(4, 5)->setHasSandstorm(true);
  // The three obstacles lie in different directions, and the checks below ask for the tile behind
  // each of them.
  lines = fireLines(kTank, 5, 5, 3, 0);
  EXPECT_TRUE(lines.count({7, 5}));
  EXPECT_TRUE(lines.count({6, 7}));
  EXPECT_TRUE(lines.count({3, 5}));
}

TEST_F(FireLines, AShooterWithAnAirplaneRecordIsNeverBlocked) {
  buildWithTerrain(6, 5, kCliff);
  const std::set<Tile> lines = fireLines(kFighter, 5, 5, 3, 0);
  std::set<Tile> band = pairSet(PathFinder::getTilesInRange(5, 5, 3, 0));
  // The result must equal the whole band of tiles in range, the origin included, as if the cliff
  // were not there.
  EXPECT_EQ(lines, band);
}

TEST_F(FireLines, MinimumRangeLeavesTheInnerRingAndTheOriginOut) {
  const std::set<Tile> lines = fireLines(kHowitzer, 5, 5, 3, 1);
  EXPECT_FALSE(lines.count({5, 5}));
  // The minimum is exclusive: with minRange 1 a tile at distance 1 is left out, and (7, 5) at
  // distance 2 is the first one reached.
  EXPECT_FALSE(lines.count({6, 5}));
  EXPECT_TRUE(lines.count({7, 5}));
}

TEST_F(FireLines, ConeFromDirectionTwoSpreadsOneOneTwo) {
  // A direction other than 0 builds a cone. The allowed list {1} is empty, so the cone's tiles do
  // not come from it.
  const std::vector<int> cone =
      dunefront::Utility::calculateFireTiles(kTank, 2, 3, cocos2d::Vec2(5.0f, 5.0f), {1}, false, 0);
  // The axis starts two columns from the origin, at (7, 5). Each axis tile is followed by its side
  // tiles, first those on the lower rows, then those on the higher ones.
  const TileList expected = {{7, 5}, {7, 4}, {7, 6}, {8, 5}, {8, 4}, {8, 6}, {9, 5}, {9, 4}, {8, 3}, {9, 6}, {8, 7}};
  EXPECT_EQ(pairs(cone), expected);
  ASSERT_FALSE(cone.empty());
  // Eleven tiles take 22 numbers, and the length slot counts itself: 1 + 22 = 23.
  EXPECT_EQ(cone[0], 23);
}

TEST_F(FireLines, ConeWithoutRangeIsEmptyAndStopsAtTheMapEdge) {
  EXPECT_EQ(dunefront::Utility::calculateFireTiles(kTank, 2, 0, cocos2d::Vec2(5.0f, 5.0f), {1}, false, 0),
            std::vector<int>{1});
  // Facing right from column 12: the axis runs off the map after column 15.
  EXPECT_EQ(pairs(dunefront::Utility::calculateFireTiles(kTank, 2, 3, cocos2d::Vec2(12.0f, 5.0f), {1}, false, 0)),
            (TileList{{14, 5}, {14, 4}, {14, 6}, {15, 5}, {15, 4}, {15, 6}}));
  // Along the bottom row the widening third step has no room below.
  EXPECT_EQ(pairs(dunefront::Utility::calculateFireTiles(kTank, 2, 3, cocos2d::Vec2(5.0f, 1.0f), {1}, false, 0)),
            (TileList{{7, 1}, {7, 0}, {7, 2}, {8, 1}, {8, 0}, {8, 2}, {9, 1}, {9, 0}, {9, 2}, {8, 3}}));
}

TEST_F(FireLines, EveryFacingSpreadsEquallyToBothSides) {
  for (int coneDir = 1; coneDir <= 6; ++coneDir) {
    // From (7, 5) a cone of range 3 fits on the map in all six directions, so no tile is lost at
    // an edge and the counts can be compared.
    const std::vector<int> cone =
        dunefront::Utility::calculateFireTiles(kTank, coneDir, 3, cocos2d::Vec2(7.0f, 5.0f), {1}, false, 0);
    // Three axis tiles with one, one and two tiles on each side.
    EXPECT_EQ(pairs(cone).size(), 11u) << "cone direction " << coneDir;
  }
}

}  // namespace
}  // namespace lines
