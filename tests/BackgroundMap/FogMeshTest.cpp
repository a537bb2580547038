/*
 * Checks the fog and sandstorm layers as triangle meshes: which points exist, which tiles share
 * them, what colour a point gets from those tiles and how it fades there. Tests build a small map,
 * change tiles through reveal and discover, then call settle or drive recalculateFogStates and
 * update by hand. Recalculation sets target colours and update moves the shown colours towards
 * them, so the order of the two matters. The static flag fogVisibilityDirty carries a tile change
 * to the next visit of the fog layer. The last test pins the largest map that 16-bit indices can
 * address.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "BackgroundMap/FogOfWarLayer.h"
#include "BackgroundMap/FogOfWarTile.h"
#include "BackgroundMap/FogVertex.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LogCapture.h"
#include "MapFixture.h"
#include "TestPlayer.h"
#include "TileScenario.h"
#include "base/Director.h"

namespace {

// Seconds for a single update. It exceeds the fade durations checked below (0.5 for fog, 1.0 for
// smoke without its distance part, 1.75 for sand), so one call finishes such a fade.
constexpr float kLongEnough = 5.0f;

// Sets players but builds no map, because the tests need different sizes. The helpers go through
// map(), so buildTinyMap has to succeed before they are called.
class FogMeshTest : public battlefield::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    players_ = tilescenario::makePlayers();
    setPlayers(players_.list, players_.human, players_.human);
  }

  FogOfWarLayer* fog() const { return map()->getFogOfWarLayer(); }
  FogVertex* vertex(int x, int y, int v) const {
    // Values 0 to 11 run round the rim and FOG_VERTEX_CENTER is the thirteenth point. The int
    // parameter lets loops and tables count through them. The result comes from the fog layer;
    // sand points are reached through getSandstormTile.
    return map()->getTile(x, y)->getFogVertex(static_cast<FogVertices>(v));
  }

  // Visible for the watcher.
  void reveal(int x, int y) {
    HexTile* t = map()->getTile(x, y);
    t->setHasFogOfWar(players_.human, false, false);
    t->setDiscoveredBy(players_.human, true);
  }
  // Fogged, but seen before.
  void discover(int x, int y) {
    HexTile* t = map()->getTile(x, y);
    t->setDiscoveredBy(players_.human, true);
    // The fog flag is left alone, so the tile stays fogged and settles at alpha 121 instead of
    // 242. This call follows the discovery mark so that it works from the new value.
    t->updateFogDiscoveryState();
  }
  // Lets every vertex reach its target.
  void settle(FogOfWarLayer* layer) {
    // With update first, the colours would still move towards the targets from before the change.
    layer->recalculateFogStates();
    layer->update(kLongEnough);
  }

  tilescenario::Players players_{};
};

// Twelve rim points and a centre make 13 vertices; twelve triangles of three indices make 36.
// Triangle k joins rim point k, the next one and the centre. The modulo closes the ring: triangle
// 11 joins points 11 and 0 with the centre.
TEST_F(FogMeshTest, OneTileHasThirteenPointsInATwelveTriangleFan) {
  ASSERT_NE(buildTinyMap(1, 1), nullptr);
  for (FogOfWarLayer* layer : {map()->getFogOfWarLayer(), map()->getSandstormLayer()}) {
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getVertices().size(), 13u);
    EXPECT_EQ(layer->getVertexList().size(), 13u);
    ASSERT_EQ(layer->getIndices().size(), 36u);
    const FogOfWarTile* cell = layer->getFogOfWarTile(0, 0);
    for (int k = 0; k < 12; ++k) {
      EXPECT_EQ(layer->getIndices()[3 * k], cell->getFogVertex(k)->getIndex());
      EXPECT_EQ(layer->getIndices()[3 * k + 1], cell->getFogVertex((k + 1) % 12)->getIndex());
      EXPECT_EQ(layer->getIndices()[3 * k + 2], cell->getFogVertex(FOG_VERTEX_CENTER)->getIndex());
    }
  }
  EXPECT_EQ(map()->getFogOfWarLayer()->getLayer(), HexMap::LAYER_FOG);
  EXPECT_EQ(map()->getSandstormLayer()->getLayer(), HexMap::LAYER_SANDSTORM);
  EXPECT_EQ(map()->getSandstormShadowLayer(), nullptr);
  EXPECT_EQ(map()->getFogOfWarLayer()->getLocalZOrder(), map()->calculateZOrderForTile(0, 0, HexMap::LAYER_FOG));
  // Tile and layer must hand out the same cell object, or state set through the tile would not
  // reach the mesh that is drawn.
  EXPECT_EQ(map()->getTile(0, 0)->getFogTile(), map()->getFogOfWarLayer()->getFogOfWarTile(0, 0));
  EXPECT_EQ(map()->getTile(0, 0)->getSandstormTile(), map()->getSandstormLayer()->getFogOfWarTile(0, 0));
}

// A 20 by 15 map has 300 centres, 670 corners and 969 edge middles, 1939 points in all. Thirteen
// separate points per tile would make 3900, so the count shows that neighbours share theirs.
TEST_F(FogMeshTest, EverySharedPointIsOneVertex) {
  ASSERT_NE(buildTinyMap(20, 15), nullptr);
  FogOfWarLayer* layer = fog();
  EXPECT_EQ(layer->getVertices().size(), 1939u);
  EXPECT_EQ(FogOfWarLayer::vertexCountFor(20, 15), 1939);
  EXPECT_EQ(layer->getIndices().size(), 20u * 15u * 36u);
  std::set<std::pair<float, float>> points;
  for (const cocos2d::V2F_C4B_T2F& v : layer->getVertices()) points.insert({v.vertices.x, v.vertices.y});
  EXPECT_EQ(points.size(), 1939u) << "two vertices at one point";

  // The corners and edge middles of each tile, from the tile's own geometry.
  const float w = map()->getTileWidth();
  const float r = map()->getTileRadius();
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 15; ++y) {
      // An edge middle is the mean of its two corners: (0, r) and (-w/2, r/2) give (-w/4, 0.75r).
      const cocos2d::Vec2 c = map()->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y));
      EXPECT_EQ(vertex(x, y, FOG_VERTEX_CENTER)->getPosition(), c);
      EXPECT_EQ(vertex(x, y, FOG_VERTEX_TOP)->getPosition(), c + cocos2d::Vec2(0, r));
      EXPECT_EQ(vertex(x, y, FOG_VERTEX_BOTTOM)->getPosition(), c + cocos2d::Vec2(0, -r));
      EXPECT_EQ(vertex(x, y, FOG_VERTEX_LOWER_LEFT)->getPosition(), c + cocos2d::Vec2(-w / 2, -r / 2));
      EXPECT_EQ(vertex(x, y, FOG_VERTEX_UPPER_RIGHT)->getPosition(), c + cocos2d::Vec2(w / 2, r / 2));
      EXPECT_EQ(vertex(x, y, FOG_VERTEX_UPPER_LEFT_EDGE)->getPosition(), c + cocos2d::Vec2(-w / 4, 0.75f * r));
      EXPECT_EQ(vertex(x, y, FOG_VERTEX_LOWER_RIGHT_EDGE)->getPosition(), c + cocos2d::Vec2(w / 4, -0.75f * r));
    }
  }
  // Right and upper neighbours hold the same objects.
  EXPECT_EQ(vertex(4, 4, FOG_VERTEX_RIGHT), vertex(5, 4, FOG_VERTEX_LEFT));
  // Odd rows sit half a tile to the right, so the upper neighbours depend on the row: (4, 4) meets
  // (3, 5) and (4, 5), while (4, 5) meets (4, 6) and (5, 6). Comparing pointers shows one shared
  // object, not just equal positions.
  EXPECT_EQ(vertex(4, 4, FOG_VERTEX_TOP), vertex(3, 5, FOG_VERTEX_LOWER_RIGHT));
  EXPECT_EQ(vertex(4, 4, FOG_VERTEX_TOP), vertex(4, 5, FOG_VERTEX_LOWER_LEFT));
  EXPECT_EQ(vertex(4, 5, FOG_VERTEX_TOP), vertex(5, 6, FOG_VERTEX_LOWER_LEFT));
  // A centre belongs to one tile, an inner edge middle to two and an inner corner to three. The
  // bottom of (0, 0) lies on the rim of the map and has one.
  EXPECT_EQ(vertex(4, 4, FOG_VERTEX_CENTER)->getTiles().size(), 1u);
  EXPECT_EQ(vertex(4, 4, FOG_VERTEX_RIGHT)->getTiles().size(), 2u);
  EXPECT_EQ(vertex(4, 4, FOG_VERTEX_TOP)->getTiles().size(), 3u);
  EXPECT_EQ(vertex(0, 0, FOG_VERTEX_BOTTOM)->getTiles().size(), 1u);
}

TEST_F(FogMeshTest, StartingColoursOfBothLayers) {
  ASSERT_NE(buildTinyMap(2, 2), nullptr);
  for (const cocos2d::V2F_C4B_T2F& v : fog()->getVertices()) {
    EXPECT_EQ(v.colors, cocos2d::Color4B(0, 0, 0, 153));
  }
  for (const cocos2d::V2F_C4B_T2F& v : map()->getSandstormLayer()->getVertices()) {
    EXPECT_EQ(v.colors, cocos2d::Color4B(64, 64, 64, 0));
  }
  // These state colours are not what a tile settles at: after a recalculation an undiscovered tile
  // shows alpha 242 and a discovered one 121, which is 242 scaled by the distance 0.5.
  EXPECT_EQ(FogOfWarLayer::getFogOfWarColor(FOG_OF_WAR_STATE_UNDISCOVERED), cocos2d::Color4B(0, 0, 0, 153));
  EXPECT_EQ(FogOfWarLayer::getFogOfWarColor(FOG_OF_WAR_STATE_DISCOVERED), cocos2d::Color4B(0, 0, 0, 242));
  EXPECT_EQ(FogOfWarLayer::getFogOfWarColor(FOG_OF_WAR_STATE_SMOKE), cocos2d::Color4B(90, 90, 90, 242));
  EXPECT_EQ(FogOfWarLayer::getFogOfWarColor(FOG_OF_WAR_STATE_VISIBLE), cocos2d::Color4B(232, 232, 232, 0));
  EXPECT_EQ(fog()->getColorForDistance(0.5f), cocos2d::Color4B(0, 0, 0, 121));
}

// An undiscovered tile weighs 1, a discovered one 0.5 and a visible one 0; the mean times 242,
// with the fraction dropped, is the alpha. Two visible and one undiscovered give 242 / 3 = 80, and
// discovered beside undiscovered gives 0.75 x 242 = 181. Where only visible and discovered tiles
// meet, the visible ones do not thin the fog: it stays at 121, not 60 or 40.
TEST_F(FogMeshTest, VertexColoursFollowTheTilesThatMeetThere) {
  // V visible, D fogged but discovered, U never discovered:
  //   row 1 (odd):   V U V V
  //   row 0 (even):  V V U D
  ASSERT_NE(buildTinyMap(4, 2), nullptr);
  for (const auto& p : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {2, 1}, {3, 1}})
    reveal(p.first, p.second);
  discover(3, 0);
  settle(fog());
  struct Case {
    const char* label;
    int x, y, v;
    uint8_t alpha;
  };
  const Case cases[] = {
      {"centre of a visible tile", 0, 0, FOG_VERTEX_CENTER, 0},
      {"centre of a discovered tile", 3, 0, FOG_VERTEX_CENTER, 121},
      {"centre of an undiscovered tile", 1, 1, FOG_VERTEX_CENTER, 242},
      {"visible meets discovered on an edge", 3, 0, FOG_VERTEX_UPPER_RIGHT, 121},
      {"visible, visible and discovered: not a sixth", 3, 0, FOG_VERTEX_TOP, 121},
      {"two visible, one undiscovered", 1, 0, FOG_VERTEX_TOP, 80},
      {"one visible, two undiscovered", 1, 0, FOG_VERTEX_UPPER_RIGHT, 161},
      {"discovered meets undiscovered", 3, 0, FOG_VERTEX_LEFT, 181},
      {"three visible", 0, 0, FOG_VERTEX_UPPER_RIGHT, 0},
      {"map edge of a visible tile", 0, 0, FOG_VERTEX_LEFT, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    FogVertex* v = vertex(c.x, c.y, c.v);
    EXPECT_EQ(v->getTargetColor(), cocos2d::Color4B(0, 0, 0, c.alpha));
    EXPECT_EQ(v->getColor(), cocos2d::Color4B(0, 0, 0, c.alpha));
  }
}

TEST_F(FogMeshTest, CellsWithoutATileAreTransparentBorders) {
  ASSERT_NE(buildTinyMap(3, 2), nullptr);
  HexTile* missing = map()->getTile(0, 0);
  map()->setTile(nullptr, 0, 0);
  // The map's own fog layer was made while the tile was still there, so a second layer is built
  // over the gap.
  FogOfWarLayer* layer = FogOfWarLayer::create(map(), cocos2d::Color4B(0, 0, 0, 153), cocos2d::Color4B(0, 0, 0, 242),
                                               FogOfWarLayer::LAYER_TYPE_FOG);
  // The tile goes back before the null check, so the map is whole again even if that check ends
  // the test.
  map()->setTile(missing, 0, 0);
  ASSERT_NE(layer, nullptr);
  const FogOfWarTile* border = layer->getFogOfWarTile(0, 0);
  EXPECT_TRUE(border->getBorderTile());
  settle(layer);
  for (int v = 0; v < FOG_VERTEX_COUNT; ++v) {
    SCOPED_TRACE(v);
    EXPECT_TRUE(border->getFogVertex(v)->getBorder());
    EXPECT_EQ(border->getFogVertex(v)->getColor(), cocos2d::Color4B(0, 0, 0, 0));
  }
  // A point the border cell shares with a real tile is a border point too.
  EXPECT_EQ(border->getFogVertex(FOG_VERTEX_RIGHT), layer->getFogOfWarTile(1, 0)->getFogVertex(FOG_VERTEX_LEFT));
  EXPECT_EQ(layer->getFogOfWarTile(1, 0)->getFogVertex(FOG_VERTEX_CENTER)->getColor().a, 242);
}

// The three tiles are visible, discovered and undiscovered, under equal smoke. Only centres are
// compared, since a centre belongs to one tile and no neighbour mixes into its colour.
TEST_F(FogMeshTest, SmokeShowsOnSeenGroundOnly) {
  ASSERT_NE(buildTinyMap(3, 1), nullptr);
  reveal(0, 0);
  discover(1, 0);
  for (int x = 0; x < 3; ++x) map()->getTile(x, 0)->setSmokeTurnCount(2);
  // A seeing unit stands on (1, 0): its 13 points carry the lighter smoke.
  for (int v = 0; v < FOG_VERTEX_COUNT; ++v) vertex(1, 0, v)->setSmokeOpacity(FogVertex::kSeenSmokeOpacity);
  settle(fog());
  EXPECT_EQ(vertex(0, 0, FOG_VERTEX_CENTER)->getColor(), cocos2d::Color4B(90, 90, 90, 178));
  EXPECT_EQ(vertex(1, 0, FOG_VERTEX_CENTER)->getColor(), cocos2d::Color4B(90, 90, 90, 148));
  EXPECT_EQ(vertex(2, 0, FOG_VERTEX_CENTER)->getColor(), cocos2d::Color4B(0, 0, 0, 242)) << "never discovered";

  map()->getTile(0, 0)->setSmokeTurnCount(0);
  settle(fog());
  EXPECT_EQ(vertex(0, 0, FOG_VERTEX_CENTER)->getColor(), cocos2d::Color4B(0, 0, 0, 0));
}

// The storm is set on the tile, on its fog points and on its sand points. The centre of (0, 0)
// clears because its one tile is discovered and stormy; the point shared with (1, 0) keeps 121
// because a fogged tile without a storm meets there.
TEST_F(FogMeshTest, SandstormsClearTheFogOverDiscoveredGround) {
  ASSERT_NE(buildTinyMap(2, 1), nullptr);
  discover(0, 0);
  discover(1, 0);
  HexTile* storm = map()->getTile(0, 0);
  storm->setHasSandstorm(true);
  for (int v = 0; v < FOG_VERTEX_COUNT; ++v) {
    vertex(0, 0, v)->setSandstorm(true);
    storm->getSandstormTile()->getFogVertex(v)->setSandstorm(true);
  }
  settle(fog());
  settle(map()->getSandstormLayer());
  EXPECT_EQ(vertex(0, 0, FOG_VERTEX_CENTER)->getColor().a, 0) << "discovered, and every fogged tile stormy";
  EXPECT_EQ(vertex(0, 0, FOG_VERTEX_RIGHT)->getColor().a, 121) << "the calm neighbour is fogged without a storm";
  EXPECT_EQ(vertex(1, 0, FOG_VERTEX_CENTER)->getColor().a, 121);
  FogVertex* sand = storm->getSandstormTile()->getFogVertex(FOG_VERTEX_CENTER);
  EXPECT_EQ(sand->getColor(), cocos2d::Color4B(166, 133, 80, 170));
  EXPECT_FLOAT_EQ(sand->getFadeDuration(), 1.75f);
  EXPECT_FLOAT_EQ(vertex(0, 0, FOG_VERTEX_CENTER)->getFadeDuration(), 0.5f);
  EXPECT_EQ(map()->getTile(1, 0)->getSandstormTile()->getFogVertex(FOG_VERTEX_CENTER)->getColor().a, 0);
}

TEST_F(FogMeshTest, FadesRestartOnANewTargetAndSkipLandsAtOnce) {
  ASSERT_NE(buildTinyMap(1, 1), nullptr);
  FogVertex* v = vertex(0, 0, FOG_VERTEX_CENTER);
  v->setOpacity(200);
  v->setTargetOpacity(100);
  // A fade is linear over 0.5 seconds from the value shown: halfway from 200 to 100 is 150.
  v->update(0.25f);
  EXPECT_EQ(v->getOpacity(), 150);
  EXPECT_TRUE(v->isTransitioning());
  // The same target again: a full fade from what is shown now.
  v->setTargetOpacity(100);
  EXPECT_FLOAT_EQ(v->getElapsed(), 0);
  v->update(0.25f);
  EXPECT_EQ(v->getOpacity(), 125);
  // 0.25 + 0.3 passes the 0.5 seconds; the value stops at the target instead of running beyond it.
  v->update(0.3f);
  EXPECT_EQ(v->getOpacity(), 100);
  EXPECT_FALSE(v->isTransitioning());

  // The skip is requested before the update that is to land the colour. Without it, 0.01 seconds
  // would cover only a small part of the fade.
  fog()->skipFading();
  v->setTargetColor(cocos2d::Color4B(30, 60, 90, 240));
  fog()->update(0.01f);
  EXPECT_EQ(v->getColor(), cocos2d::Color4B(30, 60, 90, 240));
  EXPECT_FALSE(v->isTransitioning());
  EXPECT_TRUE(fog()->getVerticesDirty());

  // Smoke fades take longer with the distance from where the smoke was laid.
  FogVertex* edge = vertex(0, 0, FOG_VERTEX_RIGHT);
  edge->setSmoke(true);
  EXPECT_FLOAT_EQ(edge->getFadeDuration(), 1.0f);
  fog()->setSmokeReferenceVertex(v);
  // The edge middle lies half a tile width from the centre, and each unit of distance adds 0.015
  // seconds.
  EXPECT_FLOAT_EQ(edge->getFadeDuration(), 1.0f + 0.015f * map()->getHalfTileWidth());
}

// After a sight change every point is worked out again; those whose colour stays must not start
// a fade to the colour they show (a whole map of them, every frame of it), and those whose colour
// changes fade as before, whichever way the others went.
TEST_F(FogMeshTest, RecalculationFadesOnlyThePointsWhoseColourChanges) {
  ASSERT_NE(buildTinyMap(3, 1), nullptr);
  reveal(0, 0);
  settle(fog());
  // This point is on the right rim of the map and belongs to (2, 0) alone, so revealing (1, 0)
  // cannot change its colour.
  FogVertex* still = vertex(2, 0, FOG_VERTEX_RIGHT);
  FogVertex* changing = vertex(1, 0, FOG_VERTEX_CENTER);
  const cocos2d::Color4B stillColour = still->getColor();
  ASSERT_FALSE(still->isTransitioning());

  reveal(1, 0);
  fog()->skipFading();
  fog()->recalculateFogStates();
  EXPECT_FALSE(still->isTransitioning());
  EXPECT_EQ(still->getColor(), stillColour);
  EXPECT_EQ(still->getTargetColor(), stillColour);
  EXPECT_TRUE(changing->isTransitioning());
  fog()->update(0.01f);
  EXPECT_EQ(changing->getColor().a, 0) << "the skip lands the changed point at once";

  // The skip was spent on the point that stayed too: a later fade of it plays out.
  reveal(2, 0);
  fog()->recalculateFogStates();
  ASSERT_TRUE(still->isTransitioning());
  // Half of the 0.5 seconds. A skip still pending on this point would already have put it at 0.
  fog()->update(0.25f);
  EXPECT_GT(still->getColor().a, 0);
  EXPECT_LT(still->getColor().a, stillColour.a);
  fog()->update(kLongEnough);
  EXPECT_EQ(still->getColor().a, 0);
}

// A recalculation works out only the points that can have changed; those away from the changed
// cells must still have a fade in progress restarted towards their colour and show smoke laid
// since the last one, as when every point was worked out.
TEST_F(FogMeshTest, RecalculationAwayFromTheChangeRestartsFadesAndShowsNewSmoke) {
  ASSERT_NE(buildTinyMap(4, 1), nullptr);
  reveal(0, 0);
  settle(fog());
  FogVertex* fading = vertex(3, 0, FOG_VERTEX_CENTER);
  FogVertex* smoky = vertex(0, 0, FOG_VERTEX_CENTER);
  FogVertex* resting = vertex(3, 0, FOG_VERTEX_RIGHT);
  const cocos2d::Color4B fogged = fading->getColor();
  const cocos2d::Color4B restingColour = resting->getColor();
  // Forces a fade on a point whose tile does not change: it is halfway from 242 to 100 when the
  // recalculation must turn it back towards 242.
  fading->setTargetOpacity(100);
  fog()->update(0.25f);
  ASSERT_TRUE(fading->isTransitioning());
  smoky->setSmoke(true);

  // The changed cell touches none of the three points: two are the centres of other tiles, the
  // third lies on the right rim of (3, 0).
  reveal(1, 0);
  fog()->recalculateFogStates();
  EXPECT_TRUE(fading->isTransitioning());
  EXPECT_FLOAT_EQ(fading->getElapsed(), 0) << "the fade starts again from what is shown";
  EXPECT_EQ(fading->getTargetColor(), fogged);
  EXPECT_EQ(smoky->getTargetColor(), cocos2d::Color4B(90, 90, 90, FogVertex::kDefaultSmokeOpacity));
  EXPECT_FALSE(resting->isTransitioning());
  fog()->update(kLongEnough);
  EXPECT_EQ(fading->getColor(), fogged);
  EXPECT_EQ(smoky->getColor(), cocos2d::Color4B(90, 90, 90, FogVertex::kDefaultSmokeOpacity));
  EXPECT_EQ(resting->getColor(), restingColour);
  EXPECT_EQ(vertex(1, 0, FOG_VERTEX_CENTER)->getColor().a, 0) << "the changed cell shows";

  // Smoke cleared is worked out at the next recalculation too.
  smoky->setSmoke(false);
  reveal(2, 0);
  settle(fog());
  EXPECT_EQ(smoky->getColor().a, 0);
}

TEST_F(FogMeshTest, VisitRecalculatesBothLayersAfterAChange) {
  ASSERT_NE(buildTinyMap(2, 2), nullptr);
  // The flag is static, so it may still be set from building the map. Clearing it first shows that
  // reveal raises it.
  FogOfWarLayer::fogVisibilityDirty = false;
  reveal(0, 0);
  EXPECT_TRUE(FogOfWarLayer::fogVisibilityDirty);
  cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
  map()->getSandstormLayer()->visit(renderer, cocos2d::Mat4::IDENTITY, 0);
  EXPECT_TRUE(FogOfWarLayer::fogVisibilityDirty) << "left for the fog layer";
  fog()->skipFading();
  fog()->visit(renderer, cocos2d::Mat4::IDENTITY, 0);
  EXPECT_FALSE(FogOfWarLayer::fogVisibilityDirty);
  fog()->update(0.016f);
  EXPECT_EQ(vertex(0, 0, FOG_VERTEX_CENTER)->getColor().a, 0);
  // The point started at 153, so 242 shows that the visit recalculated an unrevealed tile too.
  EXPECT_EQ(vertex(1, 1, FOG_VERTEX_CENTER)->getColor().a, 242);
}

// The limit is on points, not on sides. A 103 by 103 map needs 10609 centres, 21630 corners and
// 32238 edge middles, 64477 in all; 104 by 104 needs 65727 and passes 65535. A strip of 1024 by 1
// needs just 10243.
TEST_F(FogMeshTest, MapsBeyondSixteenBitIndicesAreRefused) {
  struct Case {
    int w, h;
    bool supported;
  };
  const Case cases[] = {{1, 1, true},    {100, 100, true}, {103, 103, true}, {104, 104, false},
                        {1024, 1, true}, {0, 5, false},    {5, 0, false},    {-1, 3, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(HexMap::isSupportedMapSize(c.w, c.h), c.supported) << c.w << "x" << c.h;
    // Sizes of zero or below are refused for themselves, so they are not held against the point
    // limit.
    if (c.w > 0 && c.h > 0) {
      EXPECT_EQ(FogOfWarLayer::vertexCountFor(c.w, c.h) <= 65535, c.supported);
    }
  }
  for (const auto& size : std::vector<std::pair<int, int>>{{105, 105}, {0, 0}}) {
    SCOPED_TRACE(testing::Message() << size.first << "x" << size.second);
    loadTinyLevel(size.first, size.second);
    dftest::LogCapture log;
    EXPECT_EQ(buildLoadedMap(), nullptr);
    EXPECT_TRUE(log.contains("unsupported map size"));
    EXPECT_EQ(HexMap::currentMap, nullptr);
  }
}

}  // namespace
