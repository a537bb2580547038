/*
 * Checks that a presented frame can be saved as a PNG with its rows in the right order, and that
 * capture refuses to work without a GL context. The frame is kept during swapBuffers() and written
 * out later by saveLastFrame().
 */
#include <gtest/gtest.h>

#include "2d/LayerColor.h"
#include "LogCapture.h"
#include "RenderFixtures.h"
#include "TempDir.h"
#include "base/Director.h"
#include "platform/FrameCapture.h"
#include "platform/Image.h"
#include "platform/sdl/GLViewSDL.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"

using namespace cocos2d;

namespace {

class FrameCaptureTest : public rendertest::PixelTest {};

TEST_F(FrameCaptureTest, LastFrameIsWrittenAsPngTopRowFirst) {
  GLViewSDL* view = rendertest::sharedView();
  // Has to be on before the swap; the kept frame can still be saved once it is off again.
  view->setKeepLastFrame(true);
  // Bottom half red, top half blue.
  LayerColor* bottom = LayerColor::create(Color4B(255, 0, 0, 255), rendertest::kViewWidth, rendertest::kViewHeight / 2);
  LayerColor* top = LayerColor::create(Color4B(0, 0, 255, 255), rendertest::kViewWidth, rendertest::kViewHeight / 2);
  top->setPositionY(rendertest::kViewHeight / 2.0f);
  Renderer* renderer = Director::getInstance()->getRenderer();
  bottom->visit(renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  top->visit(renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  flush();
  view->swapBuffers();
  view->setKeepLastFrame(false);

  dftest::TempDir dir;
  const std::string path = dir.file("shot.png");
  ASSERT_TRUE(view->saveLastFrame(path));
  auto* image = new Image();
  ASSERT_TRUE(image->initWithImageFile(path));
  EXPECT_EQ(image->getWidth(), rendertest::kViewWidth);
  EXPECT_EQ(image->getHeight(), rendertest::kViewHeight);
  // The decoded PNG may come without alpha, which changes the size of a row.
  const int channels = image->hasAlpha() ? 4 : 3;
  const unsigned char* first = image->getData();
  // First pixel of the last row: blue on top and red here proves the rows are not flipped.
  const unsigned char* last = image->getData() + (image->getHeight() - 1) * image->getWidth() * channels;
  EXPECT_EQ(first[2], 255);
  EXPECT_EQ(first[0], 0);
  EXPECT_EQ(last[0], 255);
  EXPECT_EQ(last[2], 0);
  image->release();
}

TEST(FrameCaptureNoGL, RefusesWithoutAContext) {
  if (GLContext::isAvailable()) GTEST_SKIP() << "a window from an earlier test is still up";
  dftest::LogCapture logs;
  std::vector<uint8_t> pixels;
  EXPECT_FALSE(FrameCapture::readPixels(0, 0, 4, 4, &pixels));
  // Pixels is still empty after the refused read, so there is nothing to write.
  EXPECT_FALSE(FrameCapture::writePNG("/nonexistent/x.png", pixels, 4, 4));
  EXPECT_TRUE(logs.contains("FrameCapture"));
}

}  // namespace
