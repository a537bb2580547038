/*
 * Opens at most one offscreen window per process through a global test environment, then lets each
 * test draw a node into it and inspect the frame as bytes. The pointer g_view is the shared state:
 * the environment fills it before the first test, and the fixture skips while it is null. render()
 * copies the frame into _pixels, and at() and litPixels() read that copy, so a test has to render
 * before it samples.
 */
#include "TextPixelFixture.h"

#include <algorithm>
#include <string>

#include "2d/Node.h"
#include "base/Director.h"
#include "math/Mat4.h"
#include "platform/FrameCapture.h"
#include "platform/GLCheck.h"
#include "platform/sdl/GLViewSDL.h"
#include "renderer/Renderer.h"

namespace texttest {
namespace {

cocos2d::GLViewSDL* g_view = nullptr;

bool pixelTestsWillRun() {
  const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
  for (int i = 0; i < unit->total_test_suite_count(); ++i) {
    const ::testing::TestSuite* suite = unit->GetTestSuite(i);
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test
    // on the suite name.
    if (std::string(suite->name()).rfind("TextPixels", 0) == 0 && suite->should_run()) {
      return true;
    }
  }
  return false;
}

// The window exists before the first test of a process that draws, so everything the engine builds
// (programs, textures) is built with a context, as in the game; other processes never open one.
class WindowEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!pixelTestsWillRun()) {
      return;
    }
    cocos2d::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 0;
    attrs.stencilBits = 0;
    cocos2d::GLView::setGLContextAttrs(attrs);
    g_view = cocos2d::GLViewSDL::create("text tests", kWidth, kHeight, cocos2d::GLViewSDL::Mode::OFFSCREEN);
    if (g_view) {
      g_view->retain();
      cocos2d::Director::getInstance()->setOpenGLView(g_view);
    }
  }
  void TearDown() override {
    if (!g_view) {
      return;
    }
    // The director is detached first, while the reference taken in SetUp still holds the view.
    cocos2d::Director::getInstance()->setOpenGLView(nullptr);
    g_view->release();
    g_view = nullptr;
  }
};

// Static initialisation registers the environment before RUN_ALL_TESTS can start; GoogleTest then
// owns the object.
const bool g_registered = [] {
  ::testing::AddGlobalTestEnvironment(new WindowEnvironment());
  return true;
}();

}  // namespace

void TextPixelTest::SetUp() {
  (void)g_registered;
  if (!g_view) {
    GTEST_SKIP() << "no offscreen GLES2 context";
  }
  cocos2d::Director* director = cocos2d::Director::getInstance();
  director->setOpenGLView(g_view);
  director->setProjection(cocos2d::Director::Projection::_2D);
  // Errors raised before this test are thrown away here, or the check in TearDown would blame this
  // test for them.
  cocos2d::glcheck::drain();
}

void TextPixelTest::TearDown() {
  // GoogleTest calls TearDown even when SetUp has skipped.
  if (!g_view) {
    return;
  }
  cocos2d::Director::getInstance()->getRenderer()->clean();
  EXPECT_EQ(cocos2d::glcheck::drain(), static_cast<unsigned>(GL_NO_ERROR));
}

void TextPixelTest::render(cocos2d::Node* node) {
  cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
  renderer->setClearColor(cocos2d::Color4F(0, 0, 0, 1));
  renderer->clear();
  node->visit(renderer, cocos2d::Mat4::IDENTITY, 0);
  // Visiting only queues draw commands; they have to be executed here before the pixels are read.
  renderer->render();
  _pixels.clear();
  ASSERT_TRUE(cocos2d::FrameCapture::readPixels(0, 0, kWidth, kHeight, &_pixels));
}

cocos2d::Color4B TextPixelTest::at(int x, int y) const {
  // Rows arrive top first.
  const std::size_t row = static_cast<std::size_t>(kHeight - 1 - y);
  // Four bytes per pixel: at(0, 0) is row 63, so it starts at byte 63 * 128 * 4 = 32256. Neither
  // coordinate is checked here.
  const unsigned char* p = &_pixels[(row * kWidth + static_cast<std::size_t>(x)) * 4];
  return cocos2d::Color4B(p[0], p[1], p[2], p[3]);
}

int TextPixelTest::litPixels(int x0, int y0, int x1, int y1, int threshold) const {
  int lit = 0;
  for (int y = std::max(0, y0); y < std::min(kHeight, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(kWidth, x1); ++x) {
      const cocos2d::Color4B c = at(x, y);
      if (c.r > threshold || c.g > threshold || c.b > threshold) {
        ++lit;
      }
    }
  }
  return lit;
}

}  // namespace texttest
