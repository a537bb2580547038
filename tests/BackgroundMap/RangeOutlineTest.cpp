// The soft band around an area of marked tiles: its outline walk, vertices, colours and fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/HexTileMesh.h"
#include "MapFixture.h"
#include "actions/ActionInterval.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

// The band runs from this half-transparent outline to a fully transparent inner edge, so the inner
// colour's RGB has no effect once premultiplied.
const cocos2d::Color4B kDetectorOutline(250, 25, 0, 150);
const cocos2d::Color4B kDetectorInner(255, 255, 255, 0);

// Supplies marked areas on the fixture's current map. Cells must lie on that map, since the helper
// uses each tile without a null check.
class RangeOutlineTest : public battlefield::MapFixture {
 protected:
  // Marks the cells as the current interaction range, as the callers do, and lists their tiles.
  std::vector<HexTile*> area(const Cells& cells) {
    std::vector<HexTile*> tiles;
    for (const auto& c : cells) {
      HexTile* tile = map()->getTile(c.first, c.second);
      // Kind 8 sets the tile's interaction range flag. Marks stay on the tile, so a test that
      // needs a different area builds a new map first.
      tile->select(8, false);
      tiles.push_back(tile);
    }
    return tiles;
  }
};

// Two hexagons have 12 sides, and the shared side counts once for each, which leaves 10 on the
// outline. Each outline corner gives an outer and an inner vertex, and repeating the first pair
// closes the strip: 2 x (10 + 1) = 22.
TEST_F(RangeOutlineTest, TwoNeighboursGiveTenEdgesAndAClosedBandOfTwentyTwoVertices) {
  ASSERT_NE(buildTinyMap(4, 4), nullptr);
  const std::vector<HexTile*> tiles = area({{1, 1}, {2, 1}});
  HexTileMesh* mesh = HexTileMesh::createWithRange(tiles, kDetectorOutline, kDetectorInner, 15, nullptr, false);
  ASSERT_NE(mesh, nullptr);
  const std::vector<cocos2d::V2F_C4B>& v = mesh->getVertices();
  ASSERT_EQ(mesh->getVertexCount(), 22);

  // The walk starts at the lower end of the first tile's left side.
  const cocos2d::Vec2 first = tiles[0]->getPosition();
  // The tile's position is the lower left corner of its bounding box; its upright left side begins
  // one extra tile height above that.
  EXPECT_FLOAT_EQ(v[0].vertices.x, first.x);
  EXPECT_FLOAT_EQ(v[0].vertices.y, first.y + map()->getExtraTileHeight());
  // Closed: the last pair repeats the first.
  EXPECT_EQ(v[20].vertices, v[0].vertices);
  EXPECT_EQ(v[21].vertices, v[1].vertices);
  // Even indices hold the outline and odd ones the inner edge. The two vertices of a pair lie as
  // far apart as the width passed in, here 15, at convex and concave corners alike.
  for (int m = 0; m < 10; ++m) {
    const cocos2d::Vec2 d = v[static_cast<size_t>(2 * m + 1)].vertices - v[static_cast<size_t>(2 * m)].vertices;
    EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), 15.0f, 1e-3f) << "pair " << m;
    EXPECT_FALSE(std::isnan(d.x) || std::isnan(d.y));
  }
  // The inner vertex of the first pair lies inside the area (to the right of the left side).
  EXPECT_GT(v[1].vertices.x, v[0].vertices.x);
  // The size is that of one tile, however many tiles the area has.
  EXPECT_EQ(mesh->getContentSize(), cocos2d::Size(map()->getTileWidth(), map()->getTileHeight()));
  EXPECT_EQ(mesh->getAnchorPoint(), cocos2d::Vec2(0.5f, 0.5f));
}

// The mesh is one closed strip, so an area whose border falls into several loops cannot be drawn
// and gives null. A lone tile and an empty list give null as well.
TEST_F(RangeOutlineTest, AreasThatAreNotOneLoopGiveNoMesh) {
  struct Case {
    const char* name;
    Cells cells;
  };
  const std::vector<Case> cases = {
      {"a single tile", {{2, 2}}},
      {"two separate parts", {{0, 0}, {3, 3}}},
  };
  for (const Case& c : cases) {
    // A new map for each case keeps the marks of the previous one out of the outline.
    ASSERT_NE(buildTinyMap(5, 5), nullptr);
    EXPECT_EQ(HexTileMesh::createWithRange(area(c.cells), kDetectorOutline, kDetectorInner, 15, nullptr, false),
              nullptr)
        << c.name;
  }
  // The six neighbours of a tile without the tile itself.
  ASSERT_NE(buildTinyMap(5, 5), nullptr);
  HexTile* hole = map()->getTile(2, 2);
  std::vector<HexTile*> ring;
  // (2, 2) lies far enough inside the 5 x 5 map to have all six neighbours, so none of these
  // pointers is null.
  for (int d = 0; d < 6; ++d) {
    ring.push_back(hole->getNeighbour(d));
    ring.back()->select(8, false);
  }
  // The ring has 24 border sides in two loops, 18 outside and 6 around the hole.
  EXPECT_EQ(HexTileMesh::createWithRange(ring, kDetectorOutline, kDetectorInner, 15, nullptr, false), nullptr);
  // The same ring with its middle marked too is one area.
  hole->select(8, false);
  // The middle tile is both marked and listed. That removes the inner loop and leaves the 18 outer
  // sides.
  ring.push_back(hole);
  EXPECT_NE(HexTileMesh::createWithRange(ring, kDetectorOutline, kDetectorInner, 15, nullptr, false), nullptr);
  EXPECT_EQ(HexTileMesh::createWithRange({}, kDetectorOutline, kDetectorInner, 15, nullptr, false), nullptr);
}

TEST_F(RangeOutlineTest, RelativePositionsAreMapPositionsMinusTheCentreTile) {
  ASSERT_NE(buildTinyMap(5, 5), nullptr);
  const std::vector<HexTile*> tiles = area({{2, 2}, {1, 2}, {3, 2}, {2, 3}});
  HexTileMesh* inMap = HexTileMesh::createWithRange(tiles, kDetectorOutline, kDetectorInner, 7, nullptr, false);
  HexTileMesh* relative = HexTileMesh::createWithRange(tiles, kDetectorOutline, kDetectorInner, 7, tiles[0], true);
  ASSERT_NE(inMap, nullptr);
  ASSERT_NE(relative, nullptr);
  // Both meshes walk the same outline, so vertices can be compared index by index; unequal counts
  // would make that loop read past the end.
  ASSERT_EQ(inMap->getVertexCount(), relative->getVertexCount());
  const cocos2d::Vec2 centre = tiles[0]->getPosition();
  for (int i = 0; i < inMap->getVertexCount(); ++i) {
    const cocos2d::Vec2 expected = inMap->getVertices()[static_cast<size_t>(i)].vertices - centre;
    EXPECT_NEAR(relative->getVertices()[static_cast<size_t>(i)].vertices.x, expected.x, 1e-3f) << i;
    EXPECT_NEAR(relative->getVertices()[static_cast<size_t>(i)].vertices.y, expected.y, 1e-3f) << i;
  }
  // Relative mode needs its centre.
  EXPECT_EQ(HexTileMesh::createWithRange(tiles, kDetectorOutline, kDetectorInner, 7, nullptr, true), nullptr);
}

TEST_F(RangeOutlineTest, ANewMeshShowsFullColoursAtOpacityZeroAndFadesInToTheOutlineAlpha) {
  ASSERT_NE(buildTinyMap(4, 4), nullptr);
  HexTileMesh* mesh =
      HexTileMesh::createWithRange(area({{1, 1}, {2, 1}}), kDetectorOutline, kDetectorInner, 15, nullptr, false);
  ASSERT_NE(mesh, nullptr);
  // Opacity starts at 0 while the vertices already carry their full colours. The colours follow
  // the opacity only once it is set.
  EXPECT_EQ(mesh->getOpacity(), 0);
  // Premultiplied: RGB x alpha / 255, truncated.
  EXPECT_EQ(mesh->getVertices()[0].colors, cocos2d::Color4B(147, 14, 0, 150));
  // White with alpha 0 premultiplies to all zeros.
  EXPECT_EQ(mesh->getVertices()[1].colors, cocos2d::Color4B(0, 0, 0, 0));

  cocos2d::ActionInterval* fade = mesh->fadeIn(0.5f);
  // The action is driven by hand: update(1.0f) jumps to its end without a scheduler or a running
  // scene.
  fade->startWithTarget(mesh);
  fade->update(1.0f);
  // The fade ends at the alpha of the outline colour, 150, and not at 255.
  EXPECT_EQ(mesh->getOpacity(), 150);
  EXPECT_EQ(mesh->getVertices()[2].colors, cocos2d::Color4B(147, 14, 0, 150));

  // The new opacity takes the place of the outline alpha and does not scale it: 250 x 51 / 255 =
  // 50 and 25 x 51 / 255 = 5.
  mesh->setOpacity(51);
  EXPECT_EQ(mesh->getVertices()[0].colors, cocos2d::Color4B(50, 5, 0, 51));
  EXPECT_EQ(mesh->getVertices()[21].colors, cocos2d::Color4B(0, 0, 0, 0));
  // Colour and its modes are not the mesh's to change.
  mesh->setColor(cocos2d::Color3B(255, 255, 255));
  EXPECT_EQ(mesh->getColor(), cocos2d::Color3B::BLACK);
  mesh->setOpacityModifyRGB(true);
  EXPECT_FALSE(mesh->isOpacityModifyRGB());
}

// The ratio is inner alpha divided by outline alpha in whole numbers, so 150 / 100 gives 1 and not
// 1.5. An outline alpha of 0 gives ratio 0.
TEST_F(RangeOutlineTest, InnerRatioIsIntegerAndSurvivesATransparentOutlineColour) {
  ASSERT_NE(buildTinyMap(4, 4), nullptr);
  const std::vector<HexTile*> tiles = area({{1, 1}, {2, 1}});
  struct Case {
    cocos2d::Color4B outline, inner;
    float ratio;
  };
  const std::vector<Case> cases = {
      {{96, 197, 255, 200}, {96, 197, 255, 0}, 0.0f},
      {{96, 197, 255, 100}, {96, 197, 255, 200}, 2.0f},
      {{96, 197, 255, 100}, {96, 197, 255, 150}, 1.0f},
      {{96, 197, 255, 0}, {96, 197, 255, 200}, 0.0f},  // no division by zero
  };
  for (const Case& c : cases) {
    HexTileMesh* mesh = HexTileMesh::createWithRange(tiles, c.outline, c.inner, 7, nullptr, false);
    ASSERT_NE(mesh, nullptr);
    EXPECT_FLOAT_EQ(mesh->getInnerRatio(), c.ratio);
    mesh->setOpacity(100);
    // The inner alpha is the opacity times the ratio, capped at 255: ratio 2 at opacity 100 gives
    // 200.
    EXPECT_EQ(mesh->getVertices()[1].colors.a, static_cast<uint8_t>(std::min(255.0f, c.ratio * 100)));
  }
}

TEST_F(RangeOutlineTest, FadeOutAndRemoveTakesTheMeshOffItsParent) {
  ASSERT_NE(buildTinyMap(4, 4), nullptr);
  HexTileMesh* mesh =
      HexTileMesh::createWithRange(area({{1, 1}, {2, 1}}), kDetectorOutline, kDetectorInner, 15, nullptr, false);
  ASSERT_NE(mesh, nullptr);
  map()->addChild(mesh);
  mesh->setOpacity(150);
  // Actions of a node advance only while it is running, so the map has to be entered before time
  // is stepped.
  enterMap();
  mesh->runAction(mesh->fadeOutAndRemove(0.2f));
  // Longer than the 0.2 second fade, so the removal that follows it has run too.
  stepActions(0.5f);
  EXPECT_EQ(mesh->getParent(), nullptr);
}

}  // namespace
