/*
 * Checks how a post-process widget derives its render texture from the rect it is laid out in, and
 * how a shader reaches the sprite that shows that texture. The fixture sets up a view whose points
 * and pixels differ by a factor of two, so a mix-up of the two units shows in the numbers. The
 * tests call layout directly and read the texture and sprite back, without a scene or a running
 * frame.
 */
#include <gtest/gtest.h>

#include "2d/RenderTexture.h"
#include "2d/Sprite.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "platform/GLView.h"
#include "plindor/ui/PostProcessRendererWidget.h"
#include "plindor/ui/WidgetFactory.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"

namespace plindortest {
namespace {

using cocos2d::Rect;
using plindor::ui::CCPtr;
using plindor::ui::Create;
using plindor::ui::PostProcessRendererWidget;

class CountingRenderer : public PostProcessRendererWidget {
 public:
  int changes = 0;

 protected:
  // Counts replacements of the texture, not layouts, so a layout that reuses the texture must
  // leave the number alone.
  void onRenderTextureChanged(cocos2d::RenderTexture*) override { ++changes; }
};

cocos2d::GLProgramState* programState(const char* name) {
  // The engine caches one state per program, so asking twice for a name gives the same pointer and
  // the tests can compare by address.
  return cocos2d::GLProgramState::getOrCreateWithGLProgram(cocos2d::GLProgramCache::getInstance()->getGLProgram(name));
}

// A 960 x 640 frame showing a 480 x 320 design at content scale 2.
class PlindorPostProcess : public ::testing::Test {
 protected:
  PlindorPostProcess() : driver(960, 640) {
    cocos2d::Director* director = cocos2d::Director::getInstance();
    // With the height fixed, 640 / 320 gives a view scale of 2, and the visible width becomes 960
    // / 2 = 480 points.
    director->getOpenGLView()->setDesignResolutionSize(480, 320, cocos2d::ResolutionPolicy::FIXED_HEIGHT);
    director->setContentScaleFactor(2.0f);
  }
  cocos2d::HeadlessDriver driver;
};

TEST_F(PlindorPostProcess, TheTextureCoversTheWidgetInFramePixelsAndOnlyGrows) {
  CCPtr<CountingRenderer> widget = Create<CountingRenderer>();
  EXPECT_EQ(widget->getRenderTexture(), nullptr);
  widget->layout(Rect(0, 0, 480, 320));
  cocos2d::RenderTexture* first = widget->getRenderTexture();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getPixelsWide(), 960);
  EXPECT_EQ(first->getPixelsHigh(), 640);
  EXPECT_EQ(widget->getSprite()->getScaleX(), 1.0f);
  EXPECT_EQ(widget->getSprite()->getScaleY(), 1.0f);
  EXPECT_EQ(widget->getSprite()->getParent(), widget.get());
  EXPECT_EQ(widget->changes, 1);

  widget->layout(Rect(0, 0, 240, 160));
  // 240 x 160 points need 480 x 320 pixels, which fit in the 960 x 640 already there.
  EXPECT_EQ(widget->getRenderTexture(), first);
  EXPECT_EQ(widget->changes, 1);

  cocos2d::Sprite* oldSprite = widget->getSprite();
  // 500 points need 1000 pixels, more than the 960 available, so both the texture and its sprite
  // are replaced.
  widget->layout(Rect(0, 0, 500, 320));
  EXPECT_NE(widget->getRenderTexture(), first);
  EXPECT_EQ(widget->getRenderTexture()->getPixelsWide(), 1000);
  EXPECT_EQ(widget->changes, 2);
  EXPECT_NE(widget->getSprite(), oldSprite);
  EXPECT_EQ(widget->getSprite()->getParent(), widget.get());
}

TEST_F(PlindorPostProcess, AShaderWaitsForTheTextureThenAppliesAtOnce) {
  CCPtr<PostProcessRendererWidget> widget = Create<PostProcessRendererWidget>();
  cocos2d::GLProgramState* early = programState(cocos2d::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
  // There is no texture yet, so the widget has to remember the shader until the layout below
  // creates the sprite.
  widget->setShader(early);
  widget->layout(Rect(0, 0, 100, 100));
  EXPECT_EQ(widget->getSprite()->getGLProgramState(), early);

  cocos2d::GLProgramState* later = programState(cocos2d::GLProgram::SHADER_NAME_POSITION_COLOR);
  widget->setShader(later);
  EXPECT_EQ(widget->getSprite()->getGLProgramState(), later);

  // The engine cannot draw a sprite without a program: clearing keeps the last one.
  widget->setShader(nullptr);
  EXPECT_EQ(widget->getSprite()->getGLProgramState(), later);
}

}  // namespace
}  // namespace plindortest
