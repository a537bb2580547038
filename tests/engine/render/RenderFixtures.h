#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "base/Types.h"

namespace cocos2d {
class GLViewSDL;
class Texture2D;
}  // namespace cocos2d

namespace rendertest {

// Size of the shared offscreen window every pixel test draws into.
constexpr int kViewWidth = 96;
constexpr int kViewHeight = 64;

// The process-wide offscreen GLES2 window (8-8-8-8), created on first use.
// Null when no GL is available, so pixel tests can skip.
cocos2d::GLViewSDL* sharedView();

cocos2d::Color4B premultiplied(cocos2d::Color4B straight);

// A texture of one colour (straight RGBA, premultiplied on upload like an image).
cocos2d::Texture2D* solidTexture(int width, int height, cocos2d::Color4B color);
// A texture whose pixel (x, y), y counted from the top row, has colour fn(x, y).
cocos2d::Texture2D* patternTexture(int width, int height, cocos2d::Color4B (*fn)(int x, int y));

// Pixel tests: a GL window, a cleared frame, and no GL error left at the end.
class PixelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Clears the window to colour and resets the director's matrices.
  void clearTo(const cocos2d::Color4F& color);
  // Renders everything queued.
  void flush();
  // Pixel at GL coordinates (origin bottom left).
  cocos2d::Color4B pixel(int x, int y) const;

 private:
  // Debug builds log GL errors where they happen (and clear them); catch those too.
  std::unique_ptr<dftest::LogCapture> _logs;
};

// Colours match when every channel is within tolerance.
::testing::AssertionResult colorNear(const cocos2d::Color4B& actual, const cocos2d::Color4B& expected,
                                     int tolerance = 2);

}  // namespace rendertest
