#pragma once

#include <string>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "TreePaths.h"
#include "UiFixture.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"

namespace plindortest {

// A running scene with frames of known sizes in the shared cache, cut from the glyph fixture
// sheet's page (a frame larger than the page is fine for measuring).
class DrawingTest : public UiTest {
 protected:
  DrawingTest() {
    const std::string res = dftest::resourceDir();
    texture = cocos2d::Director::getInstance()->getTextureCache()->addImage(res + "/gfx/testGlyphs.png");
  }
  ~DrawingTest() override { cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrames(); }

  void addFrame(const std::string& name, float width, float height) {
    cocos2d::SpriteFrame* frame = cocos2d::SpriteFrame::createWithTexture(texture, cocos2d::Rect(0, 0, width, height));
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
  }

  cocos2d::Texture2D* texture = nullptr;
};

}  // namespace plindortest
