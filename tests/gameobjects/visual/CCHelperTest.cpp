// A frame change that keeps the sprite's flipping, and what null changes.
#include <gtest/gtest.h>

#include <memory>

#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "CC_Helper.h"
#include "headless/HeadlessDriver.h"

namespace {

// Puts frames on sprites through the pointer and the name overload of CC_Helper::setSpriteFrame
// and checks the frame, the two flip flags and, for the pointer overload, the texture coordinates.
// Both tests cut a wide and a tall frame from the same white texture, so comparing frame pointers
// tells which one the sprite shows. Null and an unknown name must leave the sprite as it was.
TEST(CCHelperTest, ANewFrameKeepsBothFlipsAndNullChangesNothing) {
  cocos2d::HeadlessDriver driver;
  cocos2d::Texture2D* texture = cocos2d::Sprite::whiteTexture();
  cocos2d::SpriteFrame* wide = cocos2d::SpriteFrame::createWithTexture(texture, cocos2d::Rect(0, 0, 2, 1));
  cocos2d::SpriteFrame* tall = cocos2d::SpriteFrame::createWithTexture(texture, cocos2d::Rect(0, 0, 1, 2));
  struct Case {
    bool flipX;
    bool flipY;
  };
  for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << "flip " << c.flipX << c.flipY);
    cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrame(wide);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    // Reference for the check after the swap: the corner coordinates of the wide frame with this
    // case's flips applied.
    const cocos2d::V3F_C4B_T2F_Quad flippedWide = sprite->getQuad();

    CC_Helper::setSpriteFrame(sprite, tall);
    EXPECT_EQ(sprite->getSpriteFrame(), tall);
    EXPECT_EQ(sprite->isFlippedX(), c.flipX);
    EXPECT_EQ(sprite->isFlippedY(), c.flipY);

    // The swap back to the wide frame makes the quads comparable, because the tall frame covers
    // another rectangle of the texture and so has other coordinates.
    CC_Helper::setSpriteFrame(sprite, wide);
    EXPECT_EQ(sprite->getQuad().tl.texCoords, flippedWide.tl.texCoords) << "the flip is applied, not only kept";
    EXPECT_EQ(sprite->getQuad().br.texCoords, flippedWide.br.texCoords);

    CC_Helper::setSpriteFrame(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrame(), wide);
    EXPECT_EQ(sprite->isFlippedX(), c.flipX);
    EXPECT_EQ(sprite->isFlippedY(), c.flipY);
  }
  // Nothing to compare here: the call passes if it returns with a null sprite.
  CC_Helper::setSpriteFrame(nullptr, tall);
}

TEST(CCHelperTest, AFrameByNameComesFromTheCacheAMissingNameChangesNothing) {
  cocos2d::HeadlessDriver driver;
  cocos2d::Texture2D* texture = cocos2d::Sprite::whiteTexture();
  cocos2d::SpriteFrame* wide = cocos2d::SpriteFrame::createWithTexture(texture, cocos2d::Rect(0, 0, 2, 1));
  cocos2d::SpriteFrame* tall = cocos2d::SpriteFrame::createWithTexture(texture, cocos2d::Rect(0, 0, 1, 2));
  cocos2d::SpriteFrameCache::getInstance()->addSpriteFrame(tall, "HelperTall");
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrame(wide);
  sprite->setFlippedX(true);

  CC_Helper::setSpriteFrame(sprite, std::string("NoSuchFrame"));
  EXPECT_EQ(sprite->getSpriteFrame(), wide);
  EXPECT_TRUE(sprite->isFlippedX());

  CC_Helper::setSpriteFrame(sprite, std::string("HelperTall"));
  EXPECT_EQ(sprite->getSpriteFrame(), tall);
  EXPECT_TRUE(sprite->isFlippedX()) << "a flipped sprite stays flipped";
  EXPECT_FALSE(sprite->isFlippedY());
  CC_Helper::setSpriteFrame(nullptr, std::string("HelperTall"));
  // The frame cache is one shared instance, so the name is taken out again and later tests do not
  // find it.
  cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrameByName("HelperTall");
}

}  // namespace
