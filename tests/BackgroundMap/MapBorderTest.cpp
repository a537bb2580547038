// The shadow around the map: its place among the map's children, rectangles and band geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "2d/LayerColor.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/MapBorder.h"
#include "MapFixture.h"

namespace {

class MapBorderTest : public battlefield::MapFixture {};

// One expected vertex in the border's own coordinates. The alpha is the opacity of black, since
// expectBand wants zero in the three colour channels.
struct Point {
  float x, y;
  int alpha;
};

// The fatal check on the count leaves just this helper, so the calling test goes on with its next
// band. It also keeps the loop from indexing a band whose size is not the expected one.
void expectBand(const MapBorder* border, int band, const std::vector<Point>& expected) {
  ASSERT_EQ(border->getBandVertexCount(band), MapBorder::kBandVertices);
  for (size_t i = 0; i < expected.size(); ++i) {
    const ccV2F_C4B& v = border->getBand(band)[i];
    EXPECT_FLOAT_EQ(v.vertices.x, expected[i].x) << "band " << band << " vertex " << i;
    EXPECT_FLOAT_EQ(v.vertices.y, expected[i].y) << "band " << band << " vertex " << i;
    EXPECT_EQ(v.colors, cocos2d::Color4B(0, 0, 0, static_cast<uint8_t>(expected[i].alpha)))
        << "band " << band << " vertex " << i;
  }
}

TEST_F(MapBorderTest, BandsAndRectanglesFollowTheMapRectangle) {
  struct Case {
    int width, height;
  };
  // The 1 x 1 map is narrower and lower than two bands: they overlap across it.
  for (const Case& c : std::vector<Case>{{5, 4}, {1, 1}, {20, 15}}) {
    HexMap* map = buildTinyMap(c.width, c.height);
    ASSERT_NE(map, nullptr);
    MapBorder* border = map->getMapBorder();
    ASSERT_NE(border, nullptr);
    const int w = c.width, h = c.height;
    // Width and height enter unevenly, so the cases mix equal and unequal sides: 5 x 4 gives 500 -
    // 25 - 4 - 24 = 447, and 1 x 1 gives -1.
    EXPECT_EQ(border->getLocalZOrder(), 25 * w * h - w * w - h - 24);
    EXPECT_EQ(border->getParent(), map);

    const float tw = map->getTileWidth();
    const float e = map->getExtraTileHeight();
    // Both lengths are rounded up to whole units. With rows of 55.5 and an extra height of 18.5, 4
    // rows make 166.5 + 37 = 203.5, which becomes 204.
    const float wp = std::ceil((w - 1) * tw + tw / 2);
    const float hp = std::ceil((h - 1) * map->getRowHeight() + 2 * e);
    EXPECT_FLOAT_EQ(border->getMapPixelWidth(), wp);
    EXPECT_FLOAT_EQ(border->getMapPixelHeight(), hp);
    if (w == 1) {
      EXPECT_FLOAT_EQ(wp, 32);
      EXPECT_FLOAT_EQ(hp, 37);
    }
    // A band fades from nearly opaque black at the map's rim to nothing 40 units further in. It is
    // listed as two triangles that share a diagonal, which is why its third and fourth vertices
    // are equal. On the 1 x 1 map wp - 40 is -8, so the inner corners swap sides.
    const int out = 205, in = 0;
    expectBand(
        border, MapBorder::BAND_BOTTOM,
        {{40, 40 - e, in}, {wp - 40, 40 - e, in}, {0, -e, out}, {0, -e, out}, {wp - 40, 40 - e, in}, {wp, -e, out}});
    expectBand(
        border, MapBorder::BAND_LEFT,
        {{0, -e, out}, {0, hp - e, out}, {40, 40 - e, in}, {40, 40 - e, in}, {0, hp - e, out}, {40, hp - e - 40, in}});
    expectBand(border, MapBorder::BAND_TOP,
               {{40, hp - e - 40, in},
                {0, hp - e, out},
                {wp, hp - e, out},
                {wp, hp - e, out},
                {wp - 40, hp - e - 40, in},
                {40, hp - e - 40, in}});
    expectBand(border, MapBorder::BAND_RIGHT,
               {{wp, hp - e, out},
                {wp, -e, out},
                {wp - 40, hp - e - 40, in},
                {wp - 40, hp - e - 40, in},
                {wp - 40, 40 - e, in},
                {wp, -e, out}});

    struct Rect {
      float x, y, width, height;
    };
    const std::vector<Rect> rects = {{-200, -200, wp + 400, 200},
                                     {-200, -e - 200, 200, hp + 400},
                                     {-200, hp - e, wp + 400, 200},
                                     {wp, -e - 40, 200, hp + 400}};
    // Rectangle i is compared with child i, so the order in which the border adds its children is
    // checked too.
    ASSERT_EQ(static_cast<size_t>(border->getChildrenCount()), rects.size());
    for (size_t i = 0; i < rects.size(); ++i) {
      auto* black = dynamic_cast<cocos2d::LayerColor*>(border->getChildren().at(static_cast<ssize_t>(i)));
      ASSERT_NE(black, nullptr);
      // This equals the order that calculateZOrderForTile gives tile (0, 0) in layer 17, (w * h -
      // 1) * 16 + w * h; for 5 x 4 that is 324.
      EXPECT_EQ(black->getLocalZOrder(), 17 * w * h - 16);
      EXPECT_EQ(black->getPosition(), cocos2d::Vec2(rects[i].x, rects[i].y)) << i;
      EXPECT_EQ(black->getContentSize(), cocos2d::Size(rects[i].width, rects[i].height)) << i;
      EXPECT_EQ(black->getColor(), cocos2d::Color3B(0, 0, 0));
      EXPECT_EQ(black->getOpacity(), 255);
    }
  }
}

TEST_F(MapBorderTest, ABorderNeedsAMap) {
  // No map has been built in this test, so the border has nothing to take its size from and
  // creation must yield null.
  EXPECT_EQ(HexMap::currentMap, nullptr);
  EXPECT_EQ(MapBorder::createWithContext(context()), nullptr);
}

}  // namespace
