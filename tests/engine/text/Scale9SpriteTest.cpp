/*
 * Checks the mesh Scale9Sprite builds from a 30x30 frame under different sizes, cap insets and
 * rendering types. Sliced, it is a grid whose corners keep their size; simple, it is one stretched
 * quad. The vertices are read right after the setters, without drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "2d/SpriteFrame.h"
#include "TextTestSupport.h"
#include "ui/Scale9Sprite.h"

namespace {

using namespace cocos2d;

class Scale9SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = SpriteFrame::createWithTexture(texttest::solidTexture(30, 30, 255, 255, 255, 255), Rect(0, 0, 30, 30));
    ASSERT_NE(frame, nullptr);
  }
  // Collects the distinct x positions in order of first appearance. Exact comparison requires the
  // vertices of a column to share the same value, and the expected lists rely on rows running from
  // left to right.
  static std::vector<float> columns(const ui::Scale9Sprite& s) {
    std::vector<float> xs;
    for (const auto& v : s.getVertices()) {
      if (std::find(xs.begin(), xs.end(), v.vertices.x) == xs.end()) {
        xs.push_back(v.vertices.x);
      }
    }
    return xs;
  }
  SpriteFrame* frame = nullptr;
};

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeWhenStretched) {
  ui::Scale9Sprite* panel = ui::Scale9Sprite::createWithSpriteFrame(frame);
  ASSERT_NE(panel, nullptr);
  panel->setRenderingType(ui::Scale9Sprite::RenderingType::SLICE);
  EXPECT_FLOAT_EQ(panel->getContentSize().width, 30);
  // Without given insets the frame is divided into thirds.
  EXPECT_TRUE(panel->getCapInsets().equals(Rect(10, 10, 10, 10)));
  panel->setContentSize(Size(100, 40));
  EXPECT_EQ(panel->getVertices().size(), 16u);
  // Nine cells of two triangles need 9 * 6 = 54 indices, over a grid of 4 by 4 vertices.
  EXPECT_EQ(panel->getIndices().size(), 54u);
  EXPECT_EQ(columns(*panel), (std::vector<float>{0, 10, 90, 100}));
  EXPECT_NEAR(panel->getVertices()[1].texCoords.u, 1.0f / 3, 1e-6f);
}

TEST_F(Scale9SpriteTest, CornersShrinkWhenTheContentIsSmaller) {
  ui::Scale9Sprite* panel = ui::Scale9Sprite::createWithSpriteFrame(frame, Rect(12, 10, 6, 10));
  ASSERT_NE(panel, nullptr);
  panel->setContentSize(Size(12, 30));
  // The insets leave 12 on the left and 30 - 12 - 6 = 12 on the right. Together they need 24 but
  // have 12, so both shrink to 6 and the middle column vanishes, leaving three distinct positions.
  EXPECT_EQ(columns(*panel), (std::vector<float>{0, 6, 12}));
}

TEST_F(Scale9SpriteTest, SimpleRenderingStretchesTheWholeFrame) {
  ui::Scale9Sprite* panel = ui::Scale9Sprite::createWithSpriteFrame(frame);
  ASSERT_NE(panel, nullptr);
  panel->setRenderingType(ui::Scale9Sprite::RenderingType::SIMPLE);
  panel->setContentSize(Size(50, 50));
  EXPECT_EQ(panel->getVertices().size(), 4u);
  EXPECT_EQ(columns(*panel), (std::vector<float>{0, 50}));
}

TEST_F(Scale9SpriteTest, OpacityCascadesFromTheParent) {
  Node* parent = Node::create();
  ui::Scale9Sprite* panel = ui::Scale9Sprite::createWithSpriteFrame(frame);
  ASSERT_NE(panel, nullptr);
  parent->setCascadeOpacityEnabled(true);
  parent->addChild(panel);
  parent->setOpacity(100);
  // The parent's opacity has to be in the vertices already, with no visit in between.
  EXPECT_EQ(panel->getVertices()[0].colors.a, 100);
  EXPECT_EQ(ui::Scale9Sprite::createWithSpriteFrame(nullptr), nullptr);
}

}  // namespace
