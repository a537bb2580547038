/*
 * Checks the map's hexagon arithmetic on small maps built by the fixture: tile sizes, the way from
 * tile to point and back, drawing order, grid lines and the split of the ground texture. The
 * conversion tests start from getPixelCoordinates and feed points around a tile's centre to
 * getTileCoordinates, so the two are held to be inverse. The grid test compares sets of edges, one
 * computed from tile centres and one read from the drawn vertices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "2d/DrawNode.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MapFixture.h"
#include "gamedata/PlayerProfile.h"

namespace {

using Position = std::pair<int, int>;

// The map returns tile numbers as floats; they are cut to integers so that they can be compared
// and passed to getTile.
Position tileAt(const HexMap* map, float px, float py) {
  const cocos2d::Vec2 at = map->getTileCoordinates(px, py);
  return {static_cast<int>(at.x), static_cast<int>(at.y)};
}

class MapGeometryTest : public battlefield::MapFixture {};

TEST_F(MapGeometryTest, TileDimensionsComeFromTheSelectionFrame) {
  HexMap* map = buildTinyMap(7, 6);
  ASSERT_NE(map, nullptr);
  // The other sizes follow from the radius of 37: the height is 74, the extra height half a
  // radius, 18.5, and the row height one and a half radii, 55.5, because neighbouring rows
  // interlock by the extra height.
  EXPECT_FLOAT_EQ(map->getTileRadius(), 37);
  EXPECT_FLOAT_EQ(map->getTileHeight(), 74);
  EXPECT_FLOAT_EQ(map->getRowHeight(), 55.5f);
  EXPECT_FLOAT_EQ(map->getHalfTileWidth(), 32);
  EXPECT_FLOAT_EQ(map->getTileWidth(), 64);
  EXPECT_FLOAT_EQ(map->getExtraTileHeight(), 18.5f);
  EXPECT_FLOAT_EQ(map->getUpperStraightEdge(), 55.5f);
  EXPECT_FLOAT_EQ(map->getDoubleRowHeight(), 111);

  // A square frame rounds the half width down through the hexagon's own half width.
  map->calculateTileDimensions(32, 64);
  EXPECT_FLOAT_EQ(map->getTileRadius(), 32);
  EXPECT_FLOAT_EQ(map->getHalfTileWidth(), 31);
  EXPECT_FLOAT_EQ(map->getTileWidth(), 62);
}

TEST_F(MapGeometryTest, EveryTileCentreMapsBackToItsTile) {
  HexMap* map = buildTinyMap(7, 6);
  ASSERT_NE(map, nullptr);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 7; ++x) {
      const cocos2d::Vec2 centre = map->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y));
      // Goes from tile to point and back over even and odd rows alike, since odd rows are shifted
      // sideways and could fail on their own.
      EXPECT_EQ(tileAt(map, centre.x, centre.y), Position(x, y)) << "tile " << x << "," << y;
      ASSERT_NE(map->getTile(x, y), nullptr);
      EXPECT_EQ(map->getTile(x, y)->getPosition(), centre);
    }
  }
}

TEST_F(MapGeometryTest, PointsJustPastAnEdgeLandOnTheNeighbour) {
  HexMap* map = buildTinyMap(7, 6);
  ASSERT_NE(map, nullptr);
  const float w = map->getTileWidth();
  const float r = map->getTileRadius();
  // Offsets from the centre: the straight edges, then the middle of each slanted edge, one unit
  // outside and one unit inside.
  struct Case {
    const char* label;
    float dx, dy;
    Position even;  // from tile (3, 2)
    Position odd;   // from tile (3, 3)
  };
  // Odd rows lie half a tile further right. The same step up and left therefore leads from (3, 2)
  // to (2, 3) but from (3, 3) to (3, 4). With w = 64 and r = 37 the middle of the upper left edge
  // is at (-16, 27.75), and the cases around it use 28.75 and 26.75.
  const Case cases[] = {
      {"left of the left edge", -w / 2 - 1, 0, {2, 2}, {2, 3}},
      {"inside the left edge", -w / 2 + 1, 0, {3, 2}, {3, 3}},
      {"right of the right edge", w / 2 + 1, 0, {4, 2}, {4, 3}},
      {"inside the right edge", w / 2 - 1, 0, {3, 2}, {3, 3}},
      {"left edge, near its top", -w / 2 - 1, r / 2 - 1, {2, 2}, {2, 3}},
      {"above the upper-left edge", -w / 4, 0.75f * r + 1, {2, 3}, {3, 4}},
      {"below the upper-left edge", -w / 4, 0.75f * r - 1, {3, 2}, {3, 3}},
      {"above the upper-right edge", w / 4, 0.75f * r + 1, {3, 3}, {4, 4}},
      {"below the upper-right edge", w / 4, 0.75f * r - 1, {3, 2}, {3, 3}},
      {"below the lower-right edge", w / 4, -0.75f * r - 1, {3, 1}, {4, 2}},
      {"above the lower-right edge", w / 4, -0.75f * r + 1, {3, 2}, {3, 3}},
      {"below the lower-left edge", -w / 4, -0.75f * r - 1, {2, 1}, {3, 2}},
      {"above the lower-left edge", -w / 4, -0.75f * r + 1, {3, 2}, {3, 3}},
      {"just under the top corner", 0, r - 1, {3, 2}, {3, 3}},
      {"over the top corner, a little left", -2, r + 1, {2, 3}, {3, 4}},
      {"over the top corner, a little right", 2, r + 1, {3, 3}, {4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const cocos2d::Vec2 even = map->getPixelCoordinates(3, 2);
    const cocos2d::Vec2 odd = map->getPixelCoordinates(3, 3);
    EXPECT_EQ(tileAt(map, even.x + c.dx, even.y + c.dy), c.even);
    EXPECT_EQ(tileAt(map, odd.x + c.dx, odd.y + c.dy), c.odd);
  }
}

TEST_F(MapGeometryTest, PointsOutsideTheMapFindNoTile) {
  HexMap* map = buildTinyMap(7, 6);
  ASSERT_NE(map, nullptr);
  const cocos2d::Vec2 origin = map->getPixelCoordinates(0, 0);
  const cocos2d::Vec2 corner = map->getPixelCoordinates(6, 5);
  // Points beyond each of the four sides, measured from the first and the last tile, followed by
  // coordinates that are not numbers.
  const cocos2d::Vec2 outside[] = {
      {origin.x - map->getHalfTileWidth() - 2, origin.y},
      {origin.x, origin.y - map->getTileRadius() - 2},
      {corner.x + map->getTileWidth(), corner.y},
      {corner.x, corner.y + map->getTileRadius() + 2},
      // The bits of the tile coordinates (-1, -1) read as a point.
      {std::nanf(""), origin.y},
      {origin.x, std::nanf("")},
  };
  for (const cocos2d::Vec2& p : outside) {
    const Position at = tileAt(map, p.x, p.y);
    // Which tile numbers come back for such a point is left open; what counts is that getTile
    // finds nothing for them.
    EXPECT_EQ(map->getTile(at.first, at.second), nullptr) << p.x << "," << p.y;
  }
}

TEST_F(MapGeometryTest, ZOrdersStackRowsAndLayers) {
  HexMap* map = buildTinyMap(7, 6);
  ASSERT_NE(map, nullptr);
  // One layer adds w * h - 1, here 41, and within a layer the order falls with the row and then
  // with the column. For tile (2, 3) in layer 7 this is 246 + 21 - 2 = 265.
  EXPECT_EQ(map->calculateZOrderForTile(2, 3, 7), (7 * 6 - 1) * 6 + 7 * (6 - 3) - 2);
  for (int layer = 1; layer < 27; ++layer) {
    for (int x = 0; x < 7; ++x) {
      EXPECT_GT(map->calculateZOrderForTile(x, 0, layer), map->calculateZOrderForTile(x, 1, layer));
    }
    EXPECT_GT(map->calculateZOrderForTile(0, 2, layer), map->calculateZOrderForTile(1, 2, layer));
    // The lowest node of a layer against the highest of the one below: the two opposite corners of
    // the map meet at one value, every other pair lies strictly above.
    const int lowestAbove = map->calculateZOrderForTile(6, 5, layer + 1);
    EXPECT_GE(lowestAbove, map->calculateZOrderForTile(0, 0, layer));
    EXPECT_GT(lowestAbove, map->calculateZOrderForTile(1, 0, layer));
    EXPECT_GT(map->calculateZOrderForTile(5, 5, layer + 1), map->calculateZOrderForTile(0, 0, layer));
  }
}

TEST_F(MapGeometryTest, NodesPlacedOnTilesSitAtTheCentreAndZOrder) {
  HexMap* map = buildTinyMap(7, 6);
  ASSERT_NE(map, nullptr);
  cocos2d::Node* unitNode = cocos2d::Node::create();
  // A node put on a tile this way becomes a direct child of the map and takes its drawing order
  // from the tile and the layer.
  map->addOnTile(3, 3, unitNode, HexMap::LAYER_GROUND_UNITS);
  EXPECT_EQ(unitNode->getParent(), map);
  EXPECT_EQ(unitNode->getPosition(), map->getPixelCoordinates(3, 3));
  EXPECT_EQ(unitNode->getLocalZOrder(), map->calculateZOrderForTile(3, 3, HexMap::LAYER_GROUND_UNITS));

  cocos2d::Node* building = cocos2d::Node::create();
  map->addObjectOnTile(map->getTile(1, 2), building, 5);
  // This variant hangs the node under the object layer instead. The position is the same as for a
  // child of the map, so code that compares positions can treat both alike.
  EXPECT_EQ(building->getParent(), map->getObjectUnitLayer());
  EXPECT_EQ(building->getPosition(), map->getPixelCoordinates(1, 2));
  // A tile off the map costs 0, and no unit is needed to ask.
  EXPECT_EQ(map->getTileCost(-1, 0, nullptr), 0);
  EXPECT_FLOAT_EQ(map->getRotation(), 10);
}

// The six lines of the hexagon around a tile's centre, as point pairs rounded to whole units.
std::set<std::pair<Position, Position>> hexEdges(const HexMap* map, int x, int y) {
  const cocos2d::Vec2 c = map->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y));
  const float w = map->getTileWidth() / 2;
  const float r = map->getTileRadius();
  // The corners run once around the hexagon, so corner i and the next one form an edge and the
  // remainder by 6 closes the ring.
  const cocos2d::Vec2 corners[6] = {{c.x - w, c.y - r / 2}, {c.x, c.y - r}, {c.x + w, c.y - r / 2},
                                    {c.x + w, c.y + r / 2}, {c.x, c.y + r}, {c.x - w, c.y + r / 2}};
  std::set<std::pair<Position, Position>> edges;
  for (int i = 0; i < 6; ++i) {
    // Rounding makes an edge shared by two tiles come out equal although it is computed from two
    // centres, so that the set can merge it.
    Position a{static_cast<int>(std::lround(corners[i].x)), static_cast<int>(std::lround(corners[i].y))};
    Position b{static_cast<int>(std::lround(corners[(i + 1) % 6].x)),
               static_cast<int>(std::lround(corners[(i + 1) % 6].y))};
    // Ordering the two ends makes an edge independent of the direction in which it is walked.
    // minmax returns references, which are copied into the set within this statement.
    edges.insert(std::minmax(a, b));
  }
  return edges;
}

std::set<std::pair<Position, Position>> drawnEdges(const HexMap* map) {
  const cocos2d::DrawNode* grid = map->getGrid();
  std::set<std::pair<Position, Position>> edges;
  const auto& vertices = grid->getLineVertices();
  // The vertices are relative to the grid node, so its position is added to bring them into the
  // map's coordinates, where hexEdges works.
  const cocos2d::Vec2 offset = grid->getPosition();
  // Two vertices in a row form one line. Testing i + 1 keeps an odd vertex at the end from being
  // read as half a pair.
  for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
    const cocos2d::Vec2 a = vertices[i].vertices + offset;
    const cocos2d::Vec2 b = vertices[i + 1].vertices + offset;
    // The points here are temporaries and minmax returns references to them, so the result has to
    // be stored before the statement ends. Keeping it in an auto variable first would leave the
    // references dangling.
    edges.insert(std::minmax(Position{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y))},
                             Position{static_cast<int>(std::lround(b.x)), static_cast<int>(std::lround(b.y))}));
  }
  return edges;
}

TEST_F(MapGeometryTest, GridLinesSurroundOnlyTheInteriorTiles) {
  HexMap* map = buildTinyMap(3, 3);
  ASSERT_NE(map, nullptr);
  // In a 3 x 3 map the middle tile is the one that has neighbours on all sides. The set hides
  // lines drawn repeatedly, so the number of vertices is checked separately below: 4 * 6 * 2 = 48.
  EXPECT_EQ(drawnEdges(map), hexEdges(map, 1, 1));
  // Four passes of different widths over the same six lines.
  EXPECT_EQ(map->getGrid()->getLineVertices().size(), 4u * 6u * 2u);

  HexMap* wide = buildTinyMap(5, 4);
  ASSERT_NE(wide, nullptr);
  std::set<std::pair<Position, Position>> interior;
  for (int y = 1; y <= 2; ++y) {
    for (int x = 1; x <= 3; ++x) {
      // Neighbouring interior tiles share edges, and the set keeps such an edge once.
      for (const auto& edge : hexEdges(wide, x, y)) interior.insert(edge);
    }
  }
  EXPECT_EQ(drawnEdges(wide), interior);

  // With two columns both are on the rim, so no tile is interior and nothing is drawn, however
  // many rows there are.
  HexMap* thin = buildTinyMap(2, 5);
  ASSERT_NE(thin, nullptr);
  EXPECT_TRUE(thin->getGrid()->getLineVertices().empty());

  // A new map takes the grid's visibility from the player's profile; showGrid then overrides it in
  // both directions.
  EXPECT_EQ(thin->getGrid()->isVisible(), dunefront::PlayerProfile::sharedInstance()->getShowGrid());
  thin->showGrid(true);
  EXPECT_TRUE(thin->getGrid()->isVisible());
  thin->showGrid(false);
  EXPECT_FALSE(thin->getGrid()->isVisible());
}

TEST_F(MapGeometryTest, GroundTextureSplitsIntoWholeParts) {
  HexMap* map = buildTinyMap(2, 2);
  ASSERT_NE(map, nullptr);
  // The part sizes fit a whole number of parts with the fraction cut off: 1000 in 16 parts is 62.5
  // and gives 62, and 700 in 11 parts is 63.6 and gives 63.
  EXPECT_EQ(map->getGroundTextureSize(1000, 700), cocos2d::Vec2(62, 63));
  EXPECT_EQ(map->getGroundTextureSize(128, 64), cocos2d::Vec2(64, 64));
  // An empty texture has no parts to divide by and must still give a size of zero.
  EXPECT_EQ(map->getGroundTextureSize(0, 0), cocos2d::Vec2(0, 0));
}

}  // namespace
