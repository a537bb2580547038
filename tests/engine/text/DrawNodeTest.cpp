/*
 * Checks how drawing calls end up as line and triangle vertices, and how line vertices are grouped
 * into runs by width. The tests read the node's buffers, so nothing is rendered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "2d/DrawNode.h"

namespace {

using namespace cocos2d;

TEST(DrawNode, EachStrokeKeepsTheWidthItWasDrawnWith) {
  DrawNode* grid = DrawNode::create(2);
  ASSERT_NE(grid, nullptr);
  EXPECT_FLOAT_EQ(grid->getLineWidth(), 2);
  const float widths[] = {0.5f, 1.0f, 1.5f, 2.0f};
  // Two lines of two vertices share each width, so they merge into one run of 4.
  for (float w : widths) {
    grid->setLineWidth(w);
    grid->drawLine(Vec2(0, 0), Vec2(10, 0), Color4F(0, 0, 0, 0.04f));
    grid->drawLine(Vec2(0, 5), Vec2(10, 5), Color4F(0, 0, 0, 0.04f));
  }
  ASSERT_EQ(grid->getLineRuns().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(grid->getLineRuns()[i].width, widths[i]);
    EXPECT_EQ(grid->getLineRuns()[i].count, 4);
  }
  // 0.04 * 255 = 10.2, stored as 10.
  EXPECT_EQ(grid->getLineVertices()[0].colors, Color4B(0, 0, 0, 10));
  grid->clear();
  EXPECT_TRUE(grid->getLineVertices().empty());
  EXPECT_TRUE(grid->getLineRuns().empty());
}

TEST(DrawNode, ShapesBecomeLinesAndTriangles) {
  DrawNode* node = DrawNode::create();
  ASSERT_NE(node, nullptr);
  node->drawRect(Vec2(0, 0), Vec2(4, 4), Color4F(1, 1, 1, 1));
  EXPECT_EQ(node->getLineVertices().size(), 8u);
  node->drawSolidRect(Vec2(0, 0), Vec2(4, 4), Color4F(1, 0, 0, 0.5f));
  ASSERT_EQ(node->getTriangleVertices().size(), 6u);
  // Colours are stored premultiplied: red 1 * 0.5 * 255 = 127.5 becomes 128, like the alpha.
  EXPECT_EQ(node->getTriangleVertices()[0].colors, Color4B(128, 0, 0, 128));
  const Vec2 pentagon[] = {Vec2(0, 0), Vec2(2, -1), Vec2(4, 0), Vec2(3, 3), Vec2(1, 3)};
  // Five corners give 5 - 2 = 3 triangles (9 vertices) and a border of 5 lines (10 vertices). The
  // border width of 3 applies to this call alone.
  node->drawPolygon(pentagon, 5, Color4F(0, 0, 1, 1), 3, Color4F(1, 1, 1, 1));
  EXPECT_EQ(node->getTriangleVertices().size(), 6u + 9u);
  EXPECT_FLOAT_EQ(node->getLineRuns().back().width, 3);
  EXPECT_FLOAT_EQ(node->getLineWidth(), 2);
  // Zero is refused and the width stays 2.
  node->setLineWidth(0);
  EXPECT_FLOAT_EQ(node->getLineWidth(), 2);
  // One point makes no line, and the null array below must add nothing either.
  node->drawPoly(pentagon, 1, true, Color4F(1, 1, 1, 1));
  node->drawSolidPoly(nullptr, 3, Color4F(1, 1, 1, 1));
  EXPECT_EQ(node->getLineVertices().size(), 8u + 10u);
}

}  // namespace
