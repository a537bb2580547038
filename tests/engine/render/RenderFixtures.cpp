/*
 * Opens one offscreen window per process, builds textures from colour functions and gives pixel
 * tests their set-up, read-back and comparison. A test visits nodes to queue commands, calls flush
 * to draw them and then reads pixels. All tests share the director's renderer, so SetUp and
 * TearDown both clean it and drain GL errors to keep one test's leftovers out of the next.
 */
#include "RenderFixtures.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "LogCapture.h"
#include "base/Director.h"
#include "platform/FrameCapture.h"
#include "platform/GLCheck.h"
#include "platform/Image.h"
#include "platform/sdl/GLViewSDL.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"

using namespace cocos2d;

namespace rendertest {

namespace {

GLViewSDL* g_view = nullptr;
// Kept apart from g_view so that a failed creation is remembered as well: later calls return null
// at once instead of trying again.
bool g_tried = false;

// The window lives until the process ends, like the game's own: tearing the
// GL driver down mid-process would unload it before the leak checker can
// attribute what it keeps.
}  // namespace

// Adding 127 before the division rounds to nearest: 255 at alpha 128 gives 32767 / 255 = 128. The
// product is computed as int, so it does not overflow a byte.
Color4B premultiplied(Color4B c) {
  // Images arrive premultiplied, as the loader stores them.
  const auto mul = [&c](GLubyte v) { return static_cast<GLubyte>((v * c.a + 127) / 255); };
  return Color4B(mul(c.r), mul(c.g), mul(c.b), c.a);
}

GLViewSDL* sharedView() {
  if (g_tried) return g_view;
  g_tried = true;
  GLContextAttrs attrs;
  attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
  attrs.depthBits = 0;
  attrs.stencilBits = 0;
  // The attributes must be set before create, which makes the context from them.
  GLView::setGLContextAttrs(attrs);
  g_view = GLViewSDL::create("render tests", kViewWidth, kViewHeight, GLViewSDL::Mode::OFFSCREEN);
  if (!g_view) return nullptr;
  // This reference belongs to g_view and is not released here, which keeps the pointer valid for
  // later tests.
  g_view->retain();
  Director::getInstance()->setOpenGLView(g_view);
  return g_view;
}

namespace {

// Straight-alpha colours in, premultiplied on upload like an image file's.
Texture2D* textureFrom(int width, int height, const std::function<Color4B(int x, int y)>& colorAt) {
  std::vector<unsigned char> pixels(static_cast<size_t>(width * height) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Color4B c = premultiplied(colorAt(x, y));
      unsigned char* p = &pixels[static_cast<size_t>((y * width + x) * 4)];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
  auto* image = new Image();
  // The final true marks the pixels as already premultiplied, matching the loop above.
  image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), width, height, 8, true);
  auto* texture = new Texture2D();
  texture->initWithImage(image);
  // The caller gets an autoreleased texture and must retain it to keep it beyond the pool's next
  // drain.
  texture->autorelease();
  image->release();
  return texture;
}

}  // namespace

Texture2D* solidTexture(int width, int height, Color4B color) {
  return textureFrom(width, height, [color](int, int) { return color; });
}

Texture2D* patternTexture(int width, int height, Color4B (*fn)(int x, int y)) { return textureFrom(width, height, fn); }

void PixelTest::SetUp() {
  if (!sharedView()) GTEST_SKIP() << "no offscreen GLES2 context";
  Director* director = Director::getInstance();
  director->setProjection(Director::Projection::_2D);
  director->getRenderer()->clean();
  // Drops errors raised earlier, so that TearDown counts only those of this test.
  glcheck::drain();
  _logs = std::make_unique<dftest::LogCapture>();
  clearTo(Color4F(0.0f, 0.0f, 0.0f, 1.0f));
}

void PixelTest::TearDown() {
  // TearDown also runs after a skipped SetUp, when there is no context to make GL calls on.
  if (!g_view) return;
  Director::getInstance()->getRenderer()->clean();
  glDisable(GL_SCISSOR_TEST);
  EXPECT_EQ(glcheck::drain(), static_cast<unsigned>(GL_NO_ERROR));
  if (_logs) {
    EXPECT_FALSE(_logs->contains("GL error"));
  }
  _logs.reset();
}

void PixelTest::clearTo(const Color4F& color) {
  Renderer* renderer = Director::getInstance()->getRenderer();
  renderer->setClearColor(color);
  renderer->clear();
}

void PixelTest::flush() { Director::getInstance()->getRenderer()->render(); }

Color4B PixelTest::pixel(int x, int y) const { return FrameCapture::pixelAt(x, y); }

::testing::AssertionResult colorNear(const Color4B& actual, const Color4B& expected, int tolerance) {
  // The bytes promote to int, so a difference can be negative and needs abs below.
  const int d[4] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b, actual.a - expected.a};
  for (int v : d) {
    if (std::abs(v) > tolerance) {
      return ::testing::AssertionFailure()
             << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << "," << int(actual.a)
             << ") expected (" << int(expected.r) << "," << int(expected.g) << "," << int(expected.b) << ","
             << int(expected.a) << ") within " << tolerance;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace rendertest
