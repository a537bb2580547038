// What the skeleton looks like, read back from an offscreen GLES2 window: draw order, a hidden
// slot, and an attached sprite below or above the skeleton.
#include <gtest/gtest.h>

#include <vector>

#include "2d/Sprite.h"
#include "SkeletonFixture.h"
#include "base/Director.h"
#include "platform/FrameCapture.h"
#include "platform/GLCheck.h"
#include "platform/Image.h"
#include "platform/sdl/GLViewSDL.h"
#include "renderer/FrameStats.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "spine/CCSpineSkeletonNode.h"

namespace {

using cocos2d::Color4B;

// The red and green regions share a place, so the pixel there tells which slot is drawn last;
// front:-1 swaps them. The blue region sits 30 to the right with alpha 00. No slot uses mover, so
// animating it shifts only what is attached to it.
const char* kDuo = R"(bone root
bone mover parent=root
slot back bone=root show=red
attach back red
slot front bone=root show=green
attach front green
slot ghost bone=root show=blue colour=ffffff00
attach ghost blue x=30
animation swap
  draworder 0.5 front:-1
animation move
  translate mover 0:0,0 1:20,0
)";

cocos2d::GLViewSDL* offscreenView() {
  // Created once per process and reused. A failed attempt is remembered as null too, so each test
  // then skips without trying again.
  static cocos2d::GLViewSDL* view = [] {
    cocos2d::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 0;
    attrs.stencilBits = 0;
    // The attributes have to be set before the view is created, because they shape its context.
    cocos2d::GLView::setGLContextAttrs(attrs);
    cocos2d::GLViewSDL* v = cocos2d::GLViewSDL::create("skeleton pixels", 96, 64, cocos2d::GLViewSDL::Mode::OFFSCREEN);
    if (v) {
      v->retain();
      cocos2d::Director::getInstance()->setOpenGLView(v);
    }
    return v;
  }();
  return view;
}

cocos2d::Sprite* solidSprite(Color4B colour) {
  std::vector<unsigned char> pixels(8 * 8 * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = colour.r;
    pixels[i + 1] = colour.g;
    pixels[i + 2] = colour.b;
    pixels[i + 3] = colour.a;
  }
  auto* image = new cocos2d::Image();
  // The pixels are declared premultiplied, which holds for the opaque colours used here, since at
  // alpha 255 both forms are the same.
  image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 8, 8, 8, true);
  auto* texture = new cocos2d::Texture2D();
  texture->initWithImage(image);
  image->release();
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithTexture(texture);
  // The sprite holds its own reference to the texture, so this gives up just the one from new.
  texture->release();
  return sprite;
}

::testing::AssertionResult near(Color4B actual, Color4B expected) {
  // Allows each channel to be off by up to 3 for rounding, so 252 passes for 255 and 251 doesn't.
  // Alpha isn't compared.
  const int d[3] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b};
  for (int v : d) {
    if (v > 3 || v < -3) {
      return ::testing::AssertionFailure()
             << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ") expected ("
             << int(expected.r) << "," << int(expected.g) << "," << int(expected.b) << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

const Color4B kBlack(0, 0, 0, 255), kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kYellow(255, 255, 0, 255);

class SkeletonPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    // TearDown still runs after a skip, with node and renderer both null, hence its checks.
    if (!offscreenView()) GTEST_SKIP() << "no offscreen GLES2 context";
    ASSERT_TRUE(files.write("duo", kDuo, "red 16x16\ngreen 16x16\nblue 16x16\n",
                            {{"red", "#ff0000"}, {"green", "#00ff00"}, {"blue", "#0000ff"}}))
        << files.error();
    node = files.node("duo");
    ASSERT_NE(node, nullptr);
    node->retain();
    // Puts the root at (30, 32), the point from which the sampled pixels below are worked out.
    node->setPosition(30, 32);
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->setProjection(cocos2d::Director::Projection::_2D);
    renderer = director->getRenderer();
    renderer->clean();
    cocos2d::glcheck::drain();
  }
  void TearDown() override {
    if (node) node->release();
    if (renderer) renderer->clean();
  }

  void drawFrame() {
    renderer->setClearColor(cocos2d::Color4F(0, 0, 0, 1));
    renderer->clear();
    // Reset before the visit, so the draw call count covers this frame alone.
    renderer->resetStats();
    node->visit(renderer, cocos2d::Mat4::IDENTITY, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
    renderer->render();
  }
  // Reads the frame just rendered, so drawFrame() has to come first after any change.
  Color4B at(int x, int y) const { return cocos2d::FrameCapture::pixelAt(x, y); }

  spinetest::SkeletonFixture files;
  spine::CCSpineSkeletonNode* node = nullptr;
  cocos2d::Renderer* renderer = nullptr;
};

TEST_F(SkeletonPixels, TheFrontRegionShowsAndADrawOrderKeyBringsTheOtherForward) {
  drawFrame();
  EXPECT_TRUE(near(at(30, 32), kGreen));
  // Both regions of the one page went out in one draw.
  EXPECT_EQ(renderer->getStats().drawCalls, 1u);
  node->setAnimation("swap", false);
  // Goes past the key at 0.5, which moves the green slot behind the red one.
  node->update(0.6f);
  drawFrame();
  EXPECT_TRUE(near(at(30, 32), kRed));
}

TEST_F(SkeletonPixels, ASlotAtAlphaZeroShowsNothing) {
  drawFrame();
  // The middle of the hidden region: node x 30 plus its offset of 30.
  EXPECT_TRUE(near(at(60, 32), kBlack));
  // A point in the gap: the 16-wide regions centred at 30 and 60 end at 38 and start at 52.
  EXPECT_TRUE(near(at(45, 32), kBlack));
}

TEST_F(SkeletonPixels, AnAttachedSpriteFollowsItsBoneBelowTheSkeletonAtMinusOneAndAboveAtOne) {
  cocos2d::Sprite* below = solidSprite(kYellow);
  ASSERT_TRUE(node->attachToBone("mover", below, -1));
  drawFrame();
  // The 8x8 sprite lies wholly within the 16x16 green region, so from behind it can't show at all.
  EXPECT_TRUE(near(at(30, 32), kGreen));
  // The z is given when attaching, so changing it means detaching and attaching again.
  node->detachFromBones(below);
  ASSERT_TRUE(node->attachToBone("mover", below, 1));
  drawFrame();
  EXPECT_TRUE(near(at(30, 32), kYellow));
  node->setAnimation("move", false);
  node->update(1.0f);
  drawFrame();
  // At 1.0 mover has gone 20 to the right, taking the sprite to 50. It now covers about 46 to 54,
  // so the green region shows again at 30.
  EXPECT_TRUE(near(at(50, 32), kYellow));
  EXPECT_TRUE(near(at(30, 32), kGreen));
}

}  // namespace
