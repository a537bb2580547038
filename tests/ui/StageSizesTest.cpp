// Stages of two frame sizes in one test process, as a suite run whole makes them: each must draw
// into its own view, with the shader programs compiled under the other still good.
#include <gtest/gtest.h>

#include <memory>

#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "UiStage.h"

namespace {

TEST(StageSizesTest, EachSizeDrawsInItsOwnViewAfterTheOther) {
  struct Size {
    float width;
    float height;
  };
  const Size sizes[] = {{480, 320}, {960, 640}, {480, 320}};
  for (const Size& size : sizes) {
    auto stage = std::make_unique<dftest::UiStage>(size.width, size.height, true);
    if (!stage->hasGL()) GTEST_SKIP() << "no offscreen GLES2 context";
    stage->addFixtureFrame("StageSizesRed", cocos2d::Size(40, 40), cocos2d::Color4B(220, 0, 0, 255));
    cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName("StageSizesRed");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(100, 100);
    stage->scene()->addChild(sprite);
    stage->step(2);
    unsigned char rgba[4] = {};
    ASSERT_TRUE(stage->pixelAt(sprite, {20, 20}, rgba)) << size.width << "x" << size.height;
    EXPECT_GT(rgba[0], 200) << size.width << "x" << size.height;
    EXPECT_LT(rgba[1], 30) << size.width << "x" << size.height;
  }
}

}  // namespace
