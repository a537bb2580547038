// The shutter panels of the end screens: closing, shaking while closed, and covering the width.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UiStage.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "ui/MenuBackground.h"
#include "ui/popups/nodes/EndSceneBackgroundLayer.h"

namespace {

// Each test calls start() first, with the window size it needs; until then layer_ is null and
// stage_ is empty.
class EndSceneBackgroundLayerTest : public ::testing::Test {
 protected:
  void start(float w, float h) {
    stage_ = std::make_unique<dftest::UiStage>(w, h);
    ASSERT_TRUE(stage_->loadSheet("gfx/hud_Global"));
    layer_ = EndSceneBackgroundLayer::create(0.5f * stage_->scene()->getContentSize().height);
    ASSERT_NE(layer_, nullptr);
    stage_->scene()->addChild(layer_);
  }
  // The order is fixed, so two snapshots compare sprite by sprite with ==.
  std::vector<cocos2d::Vec2> positions() const {
    std::vector<cocos2d::Vec2> out;
    for (cocos2d::Sprite* s : {layer_->getHeader(), layer_->getTopBackground(), layer_->getLeftBackground(),
                               layer_->getRightBackground(), layer_->getBottomBackground()})
      out.push_back(s->getPosition());
    return out;
  }
  // Turns seconds into whole frames at 60 a second, rounded to the nearest: 0.15 s gives 9 frames,
  // 0.07 s gives 4.
  void runFor(float seconds) { stage_->step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  std::unique_ptr<dftest::UiStage> stage_;
  // Not owned here: the scene holds the layer as its child, so the pointer is good as long as
  // stage_ lives.
  EndSceneBackgroundLayer* layer_ = nullptr;
};

TEST_F(EndSceneBackgroundLayerTest, AShakeBeforeAnyDirectionMovesNothingAndEndsClosed) {
  start(480, 320);
  const std::vector<cocos2d::Vec2> open = positions();
  layer_->startShaking();
  // Three frames are 0.05 s, well inside the 0.15 s shake, so this looks at the layer while the
  // shake runs.
  stage_->step(3);
  EXPECT_EQ(positions(), open) << "no direction was enabled";
  runFor(0.15f);
  EXPECT_FALSE(layer_->getShake().isShaking());
  EXPECT_TRUE(layer_->getShake().isVertical() && layer_->getShake().isHorizontal());
  // Snapped shut, as after the intro.
  const std::vector<cocos2d::Vec2> shut = positions();
  EXPECT_NE(shut, open);
  // The intro run afterwards has to end where the shake left the panels, which shows that both
  // close to the same positions.
  layer_->startIntroAnimation(nullptr);
  runFor(0.5f);
  EXPECT_EQ(positions(), shut);
}

TEST_F(EndSceneBackgroundLayerTest, ASecondShakeDoesNotExtendTheFirst) {
  start(480, 320);
  bool shut = false;
  layer_->startIntroAnimation([&] { shut = true; });
  runFor(0.5f);
  ASSERT_TRUE(shut);
  layer_->shakeVertical();
  runFor(0.1f);
  // 0.1 s into the first shake. Had this call restarted the clock, shaking would last until 0.25
  // s; the check comes after 6 + 4 frames, about 0.17 s.
  layer_->startShaking();
  EXPECT_TRUE(layer_->getShake().isShaking());
  runFor(0.07f);
  EXPECT_FALSE(layer_->getShake().isShaking()) << "the first shake ends at its own 0.15 s";
}

TEST_F(EndSceneBackgroundLayerTest, TheExitOpensOverTheMenuBackground) {
  start(480, 320);
  layer_->startIntroAnimation(nullptr);
  runFor(0.5f);
  bool open = false;
  layer_->startExitAnimation([&] { open = true; });
  MenuBackground* background = nullptr;
  // No frame is stepped after the exit starts, so the background has to be added within that very
  // call. It has no getter and is found by its type among the direct children.
  for (cocos2d::Node* child : layer_->getChildren()) {
    if (auto* found = dynamic_cast<MenuBackground*>(child)) background = found;
  }
  ASSERT_NE(background, nullptr);
  EXPECT_LT(background->getLocalZOrder(), layer_->getTopBackground()->getLocalZOrder()) << "behind the panels";
  EXPECT_FALSE(background->isAnimating()) << "still, as the menus take it over";
  runFor(0.5f);
  EXPECT_TRUE(open);
  // Fully open, the side panels' positions lie on the window's edges: x 0 on the left, the full
  // width on the right.
  EXPECT_FLOAT_EQ(layer_->getLeftBackground()->getPositionX(), 0.0f);
  EXPECT_FLOAT_EQ(layer_->getRightBackground()->getPositionX(), stage_->scene()->getContentSize().width);
}

TEST_F(EndSceneBackgroundLayerTest, TheHeaderAndItsTextureCoverTheWindow) {
  start(1280, 640);
  const float w = stage_->scene()->getContentSize().width;
  cocos2d::Sprite* header = layer_->getHeader();
  EXPECT_GE(header->getContentSize().width * header->getScaleX(), w);
  ASSERT_FALSE(header->getChildren().empty());
  const cocos2d::Node* texture = header->getChildren().front();
  // The texture is a child of the header, so its width on screen takes both scales, its own and
  // the header's.
  EXPECT_GE(texture->getContentSize().width * texture->getScaleX() * header->getScaleX(), w);
}

}  // namespace
