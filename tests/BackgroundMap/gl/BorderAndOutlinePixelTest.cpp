// The border's bands and the range outline as drawn: draw counts and where they darken or colour.
#include <gtest/gtest.h>

#include <vector>

#include "2d/LayerColor.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/HexTileMesh.h"
#include "BackgroundMap/MapBorder.h"
#include "MapPixelFixture.h"
#include "renderer/FrameStats.h"

namespace {

class BorderAndOutlinePixelTest : public maptest::MapPixelFixture {};

TEST_F(BorderAndOutlinePixelTest, TheBorderDrawsFourBandsAndBlacksOutTheWorldBeyondTheMap) {
  HexMap* map = buildTinyMap(4, 3);
  ASSERT_NE(map, nullptr);
  fitIntoWindow(map, 0.25f);
  MapBorder* border = map->getMapBorder();
  ASSERT_NE(border, nullptr);
  cocos2d::LayerColor* white = cocos2d::LayerColor::create(cocos2d::Color4B(255, 255, 255, 255), 96, 64);
  const uint64_t start = cocos2d::frame_stats::current().drawCalls;
  border->drawCommand();
  EXPECT_EQ(cocos2d::frame_stats::current().drawCalls - start, 4u);
  drawFrame(cocos2d::Color4F(0, 0, 0, 1), {white, border});

  const float wp = border->getMapPixelWidth();
  const float hp = border->getMapPixelHeight();
  const float e = map->getExtraTileHeight();
  const auto level = [&](float x, float y) { return pixelOnMap(map, cocos2d::Vec2(x, y)).r; };
  // Inside the map, away from the edges: the ground.
  EXPECT_GT(level(wp / 2, hp / 2 - e), 245);
  // On the band, a few points inside the left edge: darkened, not black.
  const int band = level(8, hp / 2 - e);
  EXPECT_LT(band, 200);
  EXPECT_GT(band, 30);
  // Beyond the right edge: black.
  EXPECT_LT(level(wp + 20, hp / 2 - e), 5);
}

TEST_F(BorderAndOutlinePixelTest, AnOutlineDrawsInOneCallAlongTheAreaEdge) {
  HexMap* map = buildTinyMap(4, 4);
  ASSERT_NE(map, nullptr);
  fitIntoWindow(map, 0.25f);
  std::vector<HexTile*> tiles = {map->getTile(1, 1), map->getTile(2, 1)};
  for (HexTile* tile : tiles) tile->select(8, false);
  HexTileMesh* mesh = HexTileMesh::createWithRange(tiles, cocos2d::Color4B(255, 0, 0, 255),
                                                   cocos2d::Color4B(255, 0, 0, 0), 15, nullptr, false);
  ASSERT_NE(mesh, nullptr);
  mesh->setOpacity(255);
  map->addChild(mesh);
  const uint64_t before = cocos2d::frame_stats::current().drawCalls;
  drawFrame(cocos2d::Color4F(0, 0, 0, 1), {mesh});
  EXPECT_EQ(cocos2d::frame_stats::current().drawCalls - before, 1u);
  mesh->removeMesh();
}

}  // namespace
