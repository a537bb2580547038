/*
 * Builds a whole level from the shipped data and compares the map with the terrain read separately
 * from the same level. Size, tile data, tile positions and the order of the layer's children are
 * all checked on the finished map.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BackgroundMap/FogOfWarLayer.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MapFixture.h"
#include "gamedata/TileCategoryData.h"

namespace {

class ShippedLevelMapTest : public battlefield::MapFixture {};

TEST_F(ShippedLevelMapTest, FirstLevelBuildsWithTheTerrainOfItsSource) {
  HexMap* map = buildShippedMap(90001);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(HexMap::currentMap, map);
  EXPECT_EQ(map->getLevelId(), 90001);
  ASSERT_EQ(map->getMapWidth(), 16);
  ASSERT_EQ(map->getMapHeight(), 12);
  EXPECT_EQ(map->getMapTileSize(), cocos2d::Size(16, 12));
  EXPECT_FLOAT_EQ(map->getTileWidth(), 64);
  EXPECT_FLOAT_EQ(map->getRowHeight(), 55.5f);

  // Indexed by row first and then by column, the reverse of getTile(x, y).
  const std::vector<std::vector<int>> terrain = shippedTerrain(90001);
  ASSERT_EQ(terrain.size(), 12u);
  for (int y = 0; y < 12; ++y) {
    ASSERT_EQ(terrain[static_cast<size_t>(y)].size(), 16u);
    for (int x = 0; x < 16; ++x) {
      const HexTile* tile = map->getTile(x, y);
      ASSERT_NE(tile, nullptr);
      EXPECT_EQ(tile->getTileIndex(), terrain[static_cast<size_t>(y)][static_cast<size_t>(x)]) << x << "," << y;
      EXPECT_EQ(tile->getTileData(), dunefront::TileCategoryData::get(tile->getTileIndex()));
      EXPECT_EQ(tile->getIsBlockingSight(), tile->getTileData()->blocksSight);
      EXPECT_EQ(tile->getParent(), map->getTileLayer());
      // A round trip: the pixel position of a tile must lead back to its own column and row, in
      // shifted rows too.
      const cocos2d::Vec2 at = map->getTileCoordinates(tile->getPositionX(), tile->getPositionY());
      EXPECT_EQ(static_cast<int>(at.x), x);
      EXPECT_EQ(static_cast<int>(at.y), y);
    }
  }
  // The tile layer holds its nodes first, then the tiles from the top row down.
  const auto& children = map->getTileLayer()->getChildren();
  // Three nodes come before the 16 x 12 = 192 tiles, so the first tile is child 3. That is (0,
  // 11), the left end of the top row, and the last is (15, 0).
  ASSERT_EQ(children.size(), 3u + 16u * 12u);
  EXPECT_EQ(children.at(0), map->getObjectUnitLayer());
  EXPECT_EQ(children.at(2), map->getHexTileMarkerBatchNode());
  EXPECT_EQ(children.at(3), map->getTile(0, 11));
  EXPECT_EQ(children.back(), map->getTile(15, 0));
  EXPECT_EQ(map->getDecoyLayer()->getLocalZOrder(), -1);
  EXPECT_EQ(map->getFogOfWarLayer()->getVertices().size(), static_cast<size_t>(FogOfWarLayer::vertexCountFor(16, 12)));
}

// An unknown level id must end in null, not in an empty map.
TEST_F(ShippedLevelMapTest, AnUnknownLevelBuildsNoMap) { EXPECT_EQ(buildShippedMap(424242), nullptr); }

}  // namespace
