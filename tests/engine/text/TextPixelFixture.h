#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "base/Types.h"

namespace cocos2d {
class Node;
}

namespace texttest {

constexpr int kWidth = 128;
constexpr int kHeight = 64;

// Draws nodes into an offscreen GLES2 window (8-8-8-8, one per process) and reads the frame back.
// Skips when this machine gives no GL context; fails when a test leaves a GL error behind.
class TextPixelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Clears to black, draws the node as the root of the frame and reads every pixel.
  void render(cocos2d::Node* node);
  // GL coordinates: origin bottom-left.
  cocos2d::Color4B at(int x, int y) const;
  // Pixels brighter than the threshold in any colour channel.
  int litPixels(int x0, int y0, int x1, int y1, int threshold = 40) const;
  int litPixels() const { return litPixels(0, 0, kWidth, kHeight); }

 private:
  std::vector<unsigned char> _pixels;
};

}  // namespace texttest
