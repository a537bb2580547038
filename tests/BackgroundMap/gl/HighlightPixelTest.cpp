// The unit highlight as drawn: an outline around the frame's opaque pixels and nothing over them,
// with the full program and with the simple one; every shader file of the map compiles and links.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "2d/SpriteFrame.h"
#include "MapPixelFixture.h"
#include "RenderFixtures.h"
#include "TempDir.h"
#include "platform/FileUtils.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Texture2D.h"
#include "sprite/HighlightShaderSprite.h"
#include "util/ResourceManager.h"

namespace {

// A 32 x 32 frame whose opaque part is the square from 12 to 19 each way.
cocos2d::Color4B unitPixel(int x, int y) {
  const bool inside = x >= 12 && x < 20 && y >= 12 && y < 20;
  return inside ? cocos2d::Color4B(0, 0, 255, 255) : cocos2d::Color4B(0, 0, 0, 0);
}

std::string programKey(const std::string& name) { return "shaders/" + name + ".vert+shaders/" + name + ".frag+"; }

// A glow pixel: the sprite colour, red, strong enough to see; says what it read when it is not.
::testing::AssertionResult glowsRed(const cocos2d::Color4B& c) {
  if (c.r > 60 && c.g < 20 && c.b < 20) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "read (" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a)
                                       << "), want red above 60 with green and blue below 20";
}

class HighlightPixelTest : public maptest::MapPixelFixture {
 protected:
  // The program cache outlives a test and keeps programs by file name, whichever search path the
  // files came from: without a cold cache the simple case would draw with the full program an
  // earlier case built, and pass or fail on that program's pixels.
  void SetUp() override {
    maptest::MapPixelFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    cocos2d::GLProgramCache::destroyInstance();
  }
  void TearDown() override {
    cocos2d::GLProgramCache::destroyInstance();
    maptest::MapPixelFixture::TearDown();
  }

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

  // The sprite draws with the outline program built from the named shader pair, not the
  // engine's plain one.
  static ::testing::AssertionResult drawsWith(HighlightShaderSprite* sprite, const std::string& name) {
    if (sprite == nullptr) return ::testing::AssertionFailure() << "no sprite";
    cocos2d::GLProgramState* state = sprite->getHighlightProgramState();
    if (state == nullptr) return ::testing::AssertionFailure() << "no outline program built";
    if (sprite->getGLProgramState() != state) return ::testing::AssertionFailure() << "drawn with another program";
    if (state->getGLProgram() != cocos2d::GLProgramCache::getInstance()->getGLProgram(programKey(name))) {
      return ::testing::AssertionFailure() << "not the program of " << name;
    }
    return ::testing::AssertionSuccess();
  }

  void expectOutline(HighlightShaderSprite* sprite) {
    drawFrame(cocos2d::Color4F(0, 0, 0, 1), {sprite});
    // Over the unit: nothing drawn (the background shows).
    EXPECT_TRUE(rendertest::colorNear(pixel(48, 32), cocos2d::Color4B(0, 0, 0, 255), 8)) << "centre";
    // The opaque square covers window pixels 40 to 55 each way. Each probe's centre lies 1.25
    // texels outside its edge: mid-band in the full program's steps of two texels and well inside
    // the simple program's glow, so a sample's texel-edge rounding cannot move it out of the glow.
    struct Probe {
      const char* side;
      int x;
      int y;
    };
    for (const Probe& at :
         {Probe{"left of", 37, 32}, Probe{"right of", 58, 32}, Probe{"below", 48, 21}, Probe{"above", 48, 42}}) {
      EXPECT_TRUE(glowsRed(pixel(at.x, at.y))) << at.side << " the unit at " << at.x << "," << at.y;
    }
    // Well beyond the border width: clear.
    EXPECT_TRUE(rendertest::colorNear(pixel(48 - 31, 32 - 31), cocos2d::Color4B(0, 0, 0, 255), 8)) << "corner";
  }
};

TEST_F(HighlightPixelTest, AnOutlineAroundTheFrameAndNothingInside) {
  HighlightShaderSprite* sprite = highlighted();
  ASSERT_TRUE(drawsWith(sprite, "unit_highlight"));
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
  ASSERT_TRUE(drawsWith(sprite, "unit_highlight2"));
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
