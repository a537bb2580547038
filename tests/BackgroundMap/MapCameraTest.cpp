/*
 * Moves, zooms and clamps the map's camera and compares the resulting positions with values worked
 * out from the window and map sizes. Camera moves are actions that a test runs on the map and then
 * steps through in time, while the clamp and the zoom are called directly. The clamp corrects a
 * position in place, and its effect also shows after a plain frame step. One fixture works on the
 * map of UnitWorld, the other builds a map smaller than the window.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "FakeAdBanner.h"
#include "MapFixture.h"
#include "UnitWorld.h"
#include "actions/Action.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"

namespace {

// The sine of 10 degrees, the angle by which the map is turned. It ties the two axes together:
// 1000 units in y shift the limit for x by about 174.
constexpr float kSlope = 0.1736482f;

class MapCameraTest : public battlefield::UnitWorld {
 protected:
  cocos2d::Vec2 screenOf(HexTile* tile) const { return map()->convertToWorldSpace(tile->getPosition()); }
  cocos2d::Size win() const { return cocos2d::Director::getInstance()->getWinSize(); }

  // Steps 0.1 seconds past the duration, so the move has ended before a test reads a position.
  void centre(HexTile* tile, float duration) {
    map()->runAction(map()->moveCameraToTile(tile, duration));
    stepSeconds(duration + 0.1f);
  }
};

TEST_F(MapCameraTest, TheClampKeepsTheMapWithinItsMarginsAlongTheRotatedEdges) {
  const cocos2d::Size w = win();
  // Lengths lose their fraction before they enter a limit, and the expected values must do the
  // same: 3 rows of 55.5 count as 166. The tolerance of 0.05 would not cover the lost half.
  const float a = static_cast<float>(static_cast<int>(w.width - 100));
  const float b = static_cast<float>(static_cast<int>(w.height - 100));
  const float mapW = static_cast<float>(static_cast<int>(map()->getTileWidth() * map()->getMapWidth()));
  const float mapH = static_cast<float>(static_cast<int>(map()->getRowHeight() * map()->getMapHeight()));
  ASSERT_GT(mapW, w.width) << "the shipped map is wider than the window";
  // For a window of whole size these come to 50 and 150, however large the window is.
  const float rightMost = w.width - a - 50;
  const float topMost = w.height - b + 50;
  struct Case {
    const char* name;
    cocos2d::Vec2 in;
    cocos2d::Vec2 out;
  };
  // The last case shows the order of the two steps. First x is limited using the y passed in, to
  // 50 - 868.2 = -818.2; then y is limited using that new x, which raises its lower limit by about
  // 142. Limiting y first would give other numbers.
  const Case cases[] = {
      {"inside", {0, 0}, {0, 0}},
      {"past the left margin", {1000, 0}, {rightMost, 0}},
      {"past the right end", {-5000, 0}, {a - mapW, 0}},
      {"past the bottom margin", {0, 1000}, {0, topMost}},
      {"past the top end",
       {0, -5000},
       {rightMost - kSlope * 5000, (b - mapH + 50) - kSlope * (rightMost - kSlope * 5000)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cocos2d::Vec2 position = c.in;
    map()->alignTargetPositionToMapBorder(position, 1.0f);
    EXPECT_NEAR(position.x, c.out.x, 0.05f);
    EXPECT_NEAR(position.y, c.out.y, 0.05f);
  }
}

TEST_F(MapCameraTest, CentringACornerTileIsPulledBackToTheWindowsEdge) {
  HexTile* corner = map()->getTile(0, 0);
  centre(corner, 0.5f);
  const cocos2d::Vec2 at = screenOf(corner);
  // Without the clamp the tile would stand in the middle of the window; these bounds hold it near
  // the lower left corner instead.
  EXPECT_LT(at.x, 100.0f);
  EXPECT_LT(at.y, 200.0f);
  EXPECT_GT(at.x, 0.0f);

  HexTile* farCorner = map()->getTile(map()->getMapWidth() - 1, map()->getMapHeight() - 1);
  centre(farCorner, 0.5f);
  const cocos2d::Vec2 far = screenOf(farCorner);
  EXPECT_GT(far.x, win().width * 0.5f + 50);
}

TEST_F(MapCameraTest, ACentredTileSitsInTheMiddleAboveTheBanner) {
  HexTile* middle = map()->getTile(8, 6);
  centre(middle, 0.5f);
  EXPECT_NEAR(screenOf(middle).x, win().width * 0.5f, 0.5f);
  EXPECT_NEAR(screenOf(middle).y, win().height * 0.5f, 0.5f);
  EXPECT_EQ(HexMap::getCurrentCameraPosition(), middle);

  // The banner takes 50 units of the height, so the target for y drops by half of that, 25, while
  // x stays in the middle.
  battlefield::FakeAdBanner banner(cocos2d::Size(320, 50));
  centre(middle, 0.5f);
  EXPECT_NEAR(screenOf(middle).y, (win().height - 50) * 0.5f, 0.5f);
  EXPECT_NEAR(screenOf(middle).x, win().width * 0.5f, 0.5f);
}

TEST_F(MapCameraTest, ASecondCameraMoveStopsTheFirst) {
  map()->runAction(map()->moveCameraToTile(map()->getTile(2, 2), 1.0f));
  stepSeconds(0.3f);
  ASSERT_NE(map()->getActionByTag(1), nullptr);
  // Building the new move already stops the running one, before the new action is run. A caller
  // that creates a move and drops it would therefore still end the current one.
  cocos2d::Action* second = map()->moveCameraToTile(map()->getTile(8, 6), 0.5f, 1.2f);
  EXPECT_EQ(map()->getActionByTag(1), nullptr);
  EXPECT_EQ(second->getTag(), 1);
  map()->runAction(second);
  // This outlasts both the new move's 0.5 seconds and the 0.7 left of the first, so a first move
  // still running would have pulled the map to its own tile.
  stepSeconds(1.2f);
  EXPECT_FLOAT_EQ(map()->getScale(), 1.2f);
  EXPECT_NEAR(screenOf(map()->getTile(8, 6)).x, win().width * 0.5f, 0.5f);
}

TEST_F(MapCameraTest, ZoomClampsTheScaleAndKeepsThePointUnderTheFocus) {
  map()->setPosition(cocos2d::Vec2(-200, -100));
  struct Case {
    float asked;
    float scale;
  };
  // The scale is held between 0.45 and 1.5. A case starts from the scale and position that the one
  // before it left behind, so the focus is also tested while zooming out and in from different
  // states.
  for (const Case& c : {Case{2.0f, 1.5f}, Case{0.1f, 0.45f}, Case{0.8f, 0.8f}, Case{1.5f, 1.5f}}) {
    SCOPED_TRACE(c.asked);
    const cocos2d::Vec2 focus(300, 120);
    // The map point under the focus has to be taken before the zoom; afterwards it must still
    // project to the same place in the window.
    const cocos2d::Vec2 under = map()->convertToNodeSpace(focus);
    map()->zoom(c.asked, focus.x, focus.y);
    EXPECT_FLOAT_EQ(map()->getScale(), c.scale);
    const cocos2d::Vec2 after = map()->convertToWorldSpace(under);
    EXPECT_NEAR(after.x, focus.x, 0.05f);
    EXPECT_NEAR(after.y, focus.y, 0.05f);
  }
}

TEST_F(MapCameraTest, EveryFrameEndsWithTheMapInsideItsBounds) {
  map()->setPosition(cocos2d::Vec2(5000, 5000));
  stepSeconds(0.1f);
  cocos2d::Vec2 clamped = map()->getPosition();
  // Clamping a position that is already within bounds must change nothing, hence the exact
  // comparison. The check against 5000 below rules out a clamp that does nothing at all.
  map()->alignTargetPositionToMapBorder(clamped, map()->getScale());
  EXPECT_EQ(map()->getPosition(), clamped);
  EXPECT_LT(map()->getPositionX(), 5000.0f);
}

// A map narrower and lower than the window.
class SmallMapCameraTest : public battlefield::MapFixture {
 protected:
  void SetUp() override {
    // The driver is created before the fixture sets up and is released after it tears down, so it
    // is there for the whole life of the map.
    driver_ = std::make_unique<cocos2d::HeadlessDriver>();
    MapFixture::SetUp();
  }
  void TearDown() override {
    MapFixture::TearDown();
    driver_.reset();
  }
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
};

TEST_F(SmallMapCameraTest, TheLowerBoundWinsWhenTheMapIsSmallerThanTheWindow) {
  HexMap* small = buildTinyMap(3, 2);
  ASSERT_NE(small, nullptr);
  const cocos2d::Size w = cocos2d::Director::getInstance()->getWinSize();
  const float a = static_cast<float>(static_cast<int>(w.width - 100));
  const float b = static_cast<float>(static_cast<int>(w.height - 100));
  const float mapW = static_cast<float>(static_cast<int>(small->getTileWidth() * 3));
  const float mapH = static_cast<float>(static_cast<int>(small->getRowHeight() * 2));
  for (const cocos2d::Vec2& start : {cocos2d::Vec2(0, 0), cocos2d::Vec2(-300, 400), cocos2d::Vec2(900, -50)}) {
    cocos2d::Vec2 position = start;
    small->alignTargetPositionToMapBorder(position, 1.0f);
    // On a map this small the lower limit lies above the upper one and wins, so start.x has no
    // influence. From (-300, 400) x becomes a - mapW + 69.5, and y then follows from that x, not
    // from start.y directly.
    const float x = (a - mapW) + kSlope * start.y;
    EXPECT_NEAR(position.x, x, 0.05f);
    EXPECT_NEAR(position.y, (b - mapH + 50) - kSlope * x, 0.05f);
  }
}

}  // namespace
