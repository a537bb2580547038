/*
 * Checks that animations show the right frame at the right time and that the cache holds them by
 * name. The fixture cuts four frames from one texture and puts them on a sprite; tests attach an
 * Animate action, advance the ActionManager by hand and read back which frame the sprite shows. No
 * real clock is involved, so the expected sequences are exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "2d/Animation.h"
#include "2d/AnimationCache.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "RenderFixtures.h"
#include "actions/ActionManager.h"
#include "actions/Animate.h"
#include "actions/Repeat.h"
#include "base/Director.h"
#include "renderer/Texture2D.h"

using namespace cocos2d;

namespace {

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Texture2D* texture = rendertest::solidTexture(32, 8, Color4B(255, 255, 255, 255));
    for (int i = 0; i < 4; ++i) frames.pushBack(SpriteFrame::createWithTexture(texture, Rect(8.0f * i, 0, 8, 8)));
    // The sprite starts on the last frame, so seeing frame 0 at time 0 proves that the action set
    // it.
    sprite = Sprite::createWithSpriteFrame(frames.at(3));
    // create returns an autoreleased object, so the fixture holds its own reference until
    // TearDown.
    sprite->retain();
  }
  void TearDown() override {
    actions.removeAllActions();
    sprite->release();
    AnimationCache::destroyInstance();
  }

  int shownFrame() const {
    for (ssize_t i = 0; i < frames.size(); ++i) {
      if (sprite->getSpriteFrame() == frames.at(i)) return static_cast<int>(i);
    }
    return -1;
  }

  Animation* fourFrames(float fps) {
    Animation* animation = Animation::create();
    for (SpriteFrame* f : frames) animation->addSpriteFrame(f);
    animation->setDelayPerUnit(1.0f / fps);
    return animation;
  }

  Vector<SpriteFrame*> frames;
  Sprite* sprite = nullptr;
  ActionManager actions;
};

TEST_F(AnimationTest, DurationIsFramesTimesDelay) {
  Animation* animation = fourFrames(10.0f);
  EXPECT_FLOAT_EQ(animation->getDuration(), 4.0f * (1.0f / 10.0f));
  EXPECT_EQ(animation->getFrames().size(), 4);
  EXPECT_EQ(animation->getFrames().at(2)->getSpriteFrame(), frames.at(2));
  EXPECT_FLOAT_EQ(Animate::create(animation)->getDuration(), animation->getDuration());
}

TEST_F(AnimationTest, FramesChangeAtTheirBoundariesStartingAtZero) {
  // 4 frames at 4 fps: one second; steps of 0.125 s.
  actions.addAction(Animate::create(fourFrames(4.0f)), sprite, false);
  // Each frame lasts 0.25 s, or two steps. Step 2 lands on 0.25 and already shows frame 1; step 8
  // lands on 1.0 and stays on frame 3.
  const int expected[] = {0, 0, 1, 1, 2, 2, 3, 3, 3};
  std::vector<int> seen;
  for (int step = 0; step < 9; ++step) {
    actions.update(step == 0 ? 0.0f : 0.125f);
    seen.push_back(shownFrame());
  }
  EXPECT_EQ(seen, std::vector<int>(std::begin(expected), std::end(expected)));
}

TEST_F(AnimationTest, RepeatForeverStartsOverAfterTheLastFrame) {
  actions.addAction(RepeatForever::create(Animate::create(fourFrames(4.0f))), sprite, false);
  std::vector<int> seen;
  for (int step = 0; step < 7; ++step) {
    actions.update(step == 0 ? 0.0f : 0.25f);
    seen.push_back(shownFrame());
  }
  // The fifth update reaches 1.0 s, the end of the first round, and shows frame 0 again.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0, 1, 2}));
}

TEST_F(AnimationTest, CacheReplacesByNameAndStartsEmptyAfterDestroy) {
  Animation* first = fourFrames(4.0f);
  Animation* second = fourFrames(8.0f);
  AnimationCache::getInstance()->addAnimation(first, "Flag-red");
  AnimationCache::getInstance()->addAnimation(second, "Flag-red");
  EXPECT_EQ(AnimationCache::getInstance()->getAnimation("Flag-red"), second);
  EXPECT_EQ(AnimationCache::getInstance()->getAnimation("HammerTime"), nullptr);

  // This reference keeps the animation alive, so its count can still be read once the cache has
  // dropped its own.
  second->retain();
  const unsigned held = second->getReferenceCount();
  AnimationCache::destroyInstance();
  EXPECT_EQ(second->getReferenceCount(), held - 1);
  EXPECT_EQ(AnimationCache::getInstance()->getAnimation("Flag-red"), nullptr);
  second->release();
}

}  // namespace
