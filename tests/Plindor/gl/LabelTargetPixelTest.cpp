/*
 * Checks two kinds of drawing by reading the window back: a bitmap label drawn straight into it,
 * and a widget that catches drawing in a texture and shows it later. Each check clears the window
 * to a known colour first, so that leftover background can be told from drawn content. The draw
 * helper does not clear, which leaves the backdrop and the moment of clearing to the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "2d/LayerColor.h"
#include "RenderFixtures.h"
#include "TreePaths.h"
#include "base/Director.h"
#include "plindor/cocos/BitmapFont.h"
#include "plindor/cocos/BitmapLabel.h"
#include "plindor/ui/CCPtr.h"
#include "plindor/ui/PostProcessRendererWidget.h"
#include "plindor/ui/WidgetFactory.h"
#include "renderer/Renderer.h"
#include "renderer/TextureCache.h"

namespace plindortest {
namespace {

using plindor::ui::CCPtr;
using rendertest::colorNear;

class PlindorTargetPixels : public rendertest::PixelTest {
 protected:
  cocos2d::Renderer* renderer() const { return cocos2d::Director::getInstance()->getRenderer(); }

  void draw(cocos2d::Node* node) {
    node->visit(renderer(), cocos2d::Mat4::IDENTITY, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
    flush();
  }

  // The brightest channel sum over a rectangle of the window.
  int brightest(int x0, int y0, int x1, int y1) const {
    int best = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const cocos2d::Color4B c = pixel(x, y);
        best = std::max(best, c.r + c.g + c.b);
      }
    }
    return best;
  }
};

TEST_F(PlindorTargetPixels, ALabelDrawsItsGlyphsInOneBatchAndTakesItsColourAtTheNextDraw) {
  // The font takes the path without an extension, while the texture is loaded from the same path
  // with .png added.
  const std::string sheet = dftest::resourceDir() + "/gfx/testGlyphs";
  cocos2d::Texture2D* texture = cocos2d::Director::getInstance()->getTextureCache()->addImage(sheet + ".png");
  CCPtr<plindor::BitmapFont> font = plindor::BitmapFont::create(sheet, texture);
  ASSERT_NE(font, nullptr);
  font->setCharacterSpacing(1);
  CCPtr<plindor::BitmapLabel> label = plindor::BitmapLabel::create("1234", font.get(), "p");
  label->setScale(2);
  label->setPosition(4, 4);

  clearTo(cocos2d::Color4F(0, 0, 0, 1));
  // Resetting just before the draw makes the count cover this label alone.
  renderer()->resetStats();
  draw(label.get());
  EXPECT_EQ(renderer()->getDrawCalls(), 1u);
  // Four glyphs of 8 points and three spacings, doubled: 70 pixels from x = 4.
  EXPECT_GT(brightest(4, 4, 74, 28), 60);
  // The text is (4 * 8 + 3 * 1) * 2 = 70 pixels wide and ends at x = 74, so nothing may be lit
  // from 76 on.
  EXPECT_EQ(brightest(76, 0, 96, 64), 0);
  EXPECT_EQ(brightest(0, 30, 96, 64), 0);

  // Black glyphs on black leave nothing to see, so any light left would come from the old colour.
  label->setColor(cocos2d::Color3B(0, 0, 0));
  clearTo(cocos2d::Color4F(0, 0, 0, 1));
  draw(label.get());
  EXPECT_EQ(brightest(4, 4, 74, 28), 0);
}

TEST_F(PlindorTargetPixels, APostProcessWidgetShowsWhatWasDrawnIntoIt) {
  CCPtr<plindor::ui::PostProcessRendererWidget> widget = plindor::ui::Create<plindor::ui::PostProcessRendererWidget>();
  // The layout gives the widget its size, and the render texture is expected to exist after it.
  widget->layout(cocos2d::Rect(0, 0, rendertest::kViewWidth, rendertest::kViewHeight));
  ASSERT_NE(widget->getRenderTexture(), nullptr);
  cocos2d::LayerColor* half = cocos2d::LayerColor::create(cocos2d::Color4B(255, 0, 0, 255), 48, 64);
  CCPtr<cocos2d::Node> keep(half);

  clearTo(cocos2d::Color4F(0, 0, 1, 1));
  // What is visited between these two calls goes to the widget's texture. The commands run at the
  // flush, so the window can be checked only after that.
  widget->onBeginRendering();
  half->visit(renderer(), cocos2d::Mat4::IDENTITY, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
  widget->onEndRendering();
  flush();
  // Nothing reached the window itself.
  EXPECT_TRUE(colorNear(pixel(10, 10), cocos2d::Color4B(0, 0, 255, 255)));

  // Green differs from both the red layer and the black clear colour, so a sample that missed the
  // texture would show.
  clearTo(cocos2d::Color4F(0, 1, 0, 1));
  draw(widget.get());
  EXPECT_TRUE(colorNear(pixel(10, 10), cocos2d::Color4B(255, 0, 0, 255)));
  EXPECT_TRUE(colorNear(pixel(10, 55), cocos2d::Color4B(255, 0, 0, 255)));
  // Cleared to opaque black where nothing was drawn.
  EXPECT_TRUE(colorNear(pixel(80, 10), cocos2d::Color4B(0, 0, 0, 255)));
}

}  // namespace
}  // namespace plindortest
