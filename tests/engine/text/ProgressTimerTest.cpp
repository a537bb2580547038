/*
 * Checks how ProgressTimer turns a percentage into vertices for the sprite it is given. The tests
 * set type, midpoint, change rate and percentage and read the vertices back, mostly at once.
 * Changes made to the sprite itself are the exception: they are expected only after the next
 * visit(). Spans of x and u show which part of the picture is visible without relying on vertex
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "2d/ProgressTimer.h"
#include "2d/Sprite.h"
#include "TextTestSupport.h"
#include "base/Director.h"
#include "renderer/Renderer.h"

namespace {

using namespace cocos2d;

// The limits start inverted so that the first vertex sets both; with no vertices, lo stays above
// hi.
struct Span {
  float lo = 1e9f;
  float hi = -1e9f;
};

Span xSpan(const std::vector<V3F_C4B_T2F>& vertices) {
  Span s;
  for (const auto& v : vertices) {
    s.lo = std::min(s.lo, v.vertices.x);
    s.hi = std::max(s.hi, v.vertices.x);
  }
  return s;
}

Span uSpan(const std::vector<V3F_C4B_T2F>& vertices) {
  Span s;
  for (const auto& v : vertices) {
    s.lo = std::min(s.lo, v.texCoords.u);
    s.hi = std::max(s.hi, v.texCoords.u);
  }
  return s;
}

class ProgressTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sprite = Sprite::createWithTexture(texttest::solidTexture(40, 20, 255, 255, 255, 255));
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can use
    // both pointers unchecked.
    ASSERT_NE(sprite, nullptr);
    timer = ProgressTimer::create(sprite);
    ASSERT_NE(timer, nullptr);
  }
  Sprite* sprite = nullptr;
  ProgressTimer* timer = nullptr;
};

TEST_F(ProgressTimerTest, BarFromTheLeftShowsThePercentage) {
  timer->setType(ProgressTimer::Type::BAR);
  timer->setMidpoint(Vec2(0, 0.5f));
  timer->setBarChangeRate(Vec2(1, 0));
  timer->setPercentage(50);
  EXPECT_FLOAT_EQ(timer->getContentSize().width, 40);
  const Span x = xSpan(timer->getVertices());
  const Span u = uSpan(timer->getVertices());
  EXPECT_FLOAT_EQ(x.lo, 0);
  // Half of the 40 units is 20. As u also ends at 0.5, the picture is cropped and not squeezed.
  EXPECT_FLOAT_EQ(x.hi, 20);
  EXPECT_FLOAT_EQ(u.lo, 0);
  EXPECT_FLOAT_EQ(u.hi, 0.5f);
}

TEST_F(ProgressTimerTest, PercentageIsClampedAndZeroDrawsNothing) {
  timer->setType(ProgressTimer::Type::BAR);
  timer->setPercentage(140);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
  timer->setPercentage(-3);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
  EXPECT_TRUE(timer->getIndices().empty());
}

TEST_F(ProgressTimerTest, VerticesTakeTheSpriteColourAtTheNextDraw) {
  timer->setType(ProgressTimer::Type::BAR);
  timer->setPercentage(100);
  // The timer already has its vertices at this point, so the new colour can reach them only
  // through the visit below.
  sprite->setColor(Color3B(0, 255, 0));
  sprite->setOpacity(255);
  texttest::NoGL noGL;
  timer->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, 0);
  ASSERT_FALSE(timer->getVertices().empty());
  EXPECT_EQ(timer->getVertices()[0].colors, Color4B(0, 255, 0, 255));
  timer->setOpacity(51);
  EXPECT_EQ(timer->getOpacity(), 51);
  // The timer's own opacity is visible without another visit, unlike a change to the sprite.
  EXPECT_EQ(timer->getVertices()[0].colors.a, 51);

  // Drawn again after the sprite alone changed, colour or frame: the next draw still sees it.
  timer->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, 0);
  sprite->setColor(Color3B(255, 0, 0));
  timer->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, 0);
  // The opacity of 51 is still in force, so red is compared with the sprite's own quad and not
  // with 255.
  EXPECT_EQ(timer->getVertices()[0].colors, sprite->getQuad().bl.colors);
  EXPECT_NE(timer->getVertices()[0].colors.r, 0);
  EXPECT_EQ(timer->getVertices()[0].colors.g, 0);
  sprite->setTextureRect(Rect(0, 0, 20, 20));
  timer->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, 0);
  // The new frame covers 20 of the 40 texture pixels, so a full bar ends at u = 0.5.
  EXPECT_FLOAT_EQ(uSpan(timer->getVertices()).hi, 0.5f);
}

TEST_F(ProgressTimerTest, ReversedSweepStartsOnTheOtherSide) {
  timer->setType(ProgressTimer::Type::RADIAL);
  timer->setPercentage(25);
  // A quarter sweep starts at the top centre, x = 20. Clockwise it stays to the right of that, and
  // reversed to the left, so 20 turns from the lower into the upper limit.
  EXPECT_FLOAT_EQ(xSpan(timer->getVertices()).lo, 20);
  timer->setReverseDirection(true);
  EXPECT_FLOAT_EQ(xSpan(timer->getVertices()).hi, 20);
}

TEST(ProgressTimer, NeedsASprite) { EXPECT_EQ(ProgressTimer::create(nullptr), nullptr); }

}  // namespace
