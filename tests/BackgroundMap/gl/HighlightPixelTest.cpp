// The unit highlight as drawn: an outline around the frame's opaque pixels and nothing over them,
// with the full program and with the simple one; every shader file of the map compiles and links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/SpriteFrame.h"
#include "MapPixelFixture.h"
#include "RenderFixtures.h"
#include "TempDir.h"
#include "platform/FileUtils.h"
#include "renderer/GLProgram.h"
#include "renderer/Texture2D.h"
#include "sprite/HighlightShaderSprite.h"
#include "util/ResourceManager.h"

namespace {

// A 32 x 32 frame whose opaque part is the square from 12 to 19 each way.
cocos2d::Color4B unitPixel(int x, int y) {
  const bool inside = x >= 12 && x < 20 && y >= 12 && y < 20;
  return inside ? cocos2d::Color4B(0, 0, 255, 255) : cocos2d::Color4B(0, 0, 0, 0);
}

class HighlightPixelTest : public maptest::MapPixelFixture {
 protected:
  // The highlight sprite at twice its size, centred in the window, glowing red at full strength.
  HighlightShaderSprite* highlighted() {
    cocos2d::Texture2D* texture = rendertest::patternTexture(32, 32, unitPixel);
    cocos2d::SpriteFrame* frame = cocos2d::SpriteFrame::createWithTexture(texture, cocos2d::Rect(0, 0, 32, 32));
    HighlightShaderSprite* sprite = HighlightShaderSprite::createWithSpriteFrame(frame);
    if (sprite == nullptr) return nullptr;
    sprite->setPosition(cocos2d::Vec2(48, 32));
    sprite->setScale(2);
    sprite->setColor(cocos2d::Color3B(255, 0, 0));
    sprite->setBorderWidth(8);
    sprite->setAnimated(false);
    sprite->update(2.0f);
    return sprite;
  }

  void expectOutline(HighlightShaderSprite* sprite) {
    drawFrame(cocos2d::Color4F(0, 0, 0, 1), {sprite});
    // Over the unit: nothing drawn (the background shows).
    EXPECT_TRUE(rendertest::colorNear(pixel(48, 32), cocos2d::Color4B(0, 0, 0, 255), 8)) << "centre";
    // Two texels outside the opaque edge on each side: the glow in the sprite colour.
    for (const auto& at :
         std::vector<std::pair<int, int>>{{48 - 12, 32}, {48 + 11, 32}, {48, 32 - 12}, {48, 32 + 11}}) {
      const cocos2d::Color4B c = pixel(at.first, at.second);
      EXPECT_GT(c.r, 60) << at.first << "," << at.second;
      EXPECT_LT(c.g, 20);
      EXPECT_LT(c.b, 20);
    }
    // Well beyond the border width: clear.
    EXPECT_TRUE(rendertest::colorNear(pixel(48 - 31, 32 - 31), cocos2d::Color4B(0, 0, 0, 255), 8)) << "corner";
  }
};

TEST_F(HighlightPixelTest, AnOutlineAroundTheFrameAndNothingInside) {
  HighlightShaderSprite* sprite = highlighted();
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(sprite->getGLProgramState(), nullptr);
  expectOutline(sprite);
}

TEST_F(HighlightPixelTest, TheSimpleProgramDrawsAnOutlineToo) {
  // Only the simple pair on the search path: the sprite falls back to it.
  dftest::TempDir root;
  const std::string shaders = resourceDir() + "/shared/shaders/";
  for (const char* file : {"unit_highlight2.vert", "unit_highlight2.frag"}) {
    root.write(std::string("shaders/") + file, dftest::readFile(shaders + file));
  }
  cocos2d::FileUtils::getInstance()->setSearchPaths({root.path() + "/"});
  HighlightShaderSprite* sprite = highlighted();
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(sprite->getGLProgramState(), nullptr) << "unit_highlight2 did not build";
  expectOutline(sprite);
}

TEST_F(HighlightPixelTest, EveryShaderOfTheMapCompilesAndLinks) {
  velmora::ResourceManager::purgeInstance();
  for (const char* name : {"fog_of_war", "sandstorm", "map_Splatting", "unit_highlight", "unit_highlight2"}) {
    // Both ways the game builds programs: the shader cache and straight from the files.
    EXPECT_NE(velmora::ResourceManager::sharedInstance()->findShader(name), nullptr) << name;
    cocos2d::GLProgram* direct = cocos2d::GLProgram::createWithFilenames(std::string("shaders/") + name + ".vert",
                                                                         std::string("shaders/") + name + ".frag");
    EXPECT_NE(direct, nullptr) << name;
  }
  EXPECT_FALSE(logs_->contains("ShaderLog"));
  velmora::ResourceManager::purgeInstance();
}

}  // namespace
