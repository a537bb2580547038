/*
 * Checks the conversions between cocos2d's byte and float colours and the GL factors behind the
 * named blend functions. Float colours go to bytes by rounding and clamping, and the byte to float
 * to byte trip must be lossless.
 */
#include <gtest/gtest.h>

#include "base/Types.h"

using cocos2d::BlendFunc;
using cocos2d::Color3B;
using cocos2d::Color4B;
using cocos2d::Color4F;

namespace {

TEST(Color, FloatToByteRoundsAndClamps) {
  // Each channel is scaled by 255 and rounded: 0.5 gives 127.5 and so 128, 0.25 gives 63.75 and so
  // 64, 0.002 gives 0.51 and so 1. Values outside 0 to 1 clamp to 0 or 255.
  const struct {
    Color4F from;
    Color4B to;
  } cases[] = {
      {{0, 0, 0, 0}, {0, 0, 0, 0}},
      {{1, 1, 1, 1}, {255, 255, 255, 255}},
      {{0.5f, 0.25f, 0.75f, 1}, {128, 64, 191, 255}},
      {{-0.5f, 2.0f, 1.0001f, 0.999f}, {0, 255, 255, 255}},
      {{0.001f, 0.002f, 0.003f, 0.5f}, {0, 1, 1, 128}},
  };
  for (const auto& c : cases) {
    const Color4B b(c.from);
    // The int casts make a failure print numbers; a byte would print as a character.
    EXPECT_EQ(b, c.to) << int(b.r) << " " << int(b.g) << " " << int(b.b) << " " << int(b.a);
  }
}

TEST(Color, EveryByteSurvivesTheTripThroughFloat) {
  for (int v = 0; v < 256; ++v) {
    const auto byte = static_cast<GLubyte>(v);
    const Color4B original(byte, byte, byte, byte);
    EXPECT_EQ(Color4B(Color4F(original)), original) << v;
  }
}

TEST(Color, ThreeAndFourChannelForms) {
  EXPECT_EQ(Color4B(Color3B::RED, 128), Color4B(255, 0, 0, 128));
  EXPECT_EQ(Color3B(Color4B::BLACK), Color3B::BLACK);
  EXPECT_EQ(Color4F(Color3B::WHITE), Color4F::WHITE);
  EXPECT_EQ(Color4F(Color3B::RED, 0.5f), Color4F(1, 0, 0, 0.5f));
}

TEST(BlendFunc, NamedFactorsAreTheGLOnes) {
  EXPECT_EQ(BlendFunc::ALPHA_PREMULTIPLIED, (BlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}));
  EXPECT_EQ(BlendFunc::ALPHA_NON_PREMULTIPLIED, (BlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
  EXPECT_EQ(BlendFunc::ADDITIVE, (BlendFunc{GL_SRC_ALPHA, GL_ONE}));
  EXPECT_EQ(BlendFunc::DISABLE, (BlendFunc{GL_ONE, GL_ZERO}));
  EXPECT_TRUE(BlendFunc::DISABLE < BlendFunc::ALPHA_PREMULTIPLIED ||
              BlendFunc::ALPHA_PREMULTIPLIED < BlendFunc::DISABLE);
  // A strict ordering must not put a value before itself, or sorted containers and sorts break.
  EXPECT_FALSE(BlendFunc::ADDITIVE < BlendFunc::ADDITIVE);
}

}  // namespace
