#include <gtest/gtest.h>

#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "platform/HeadlessGLView.h"

namespace {

using namespace cocos2d;

// Under the fixed-height policy the design height stays 320 and, on a frame at least as wide
// as 3:2, the width follows the frame's aspect ratio: ceil(frame width x 320 / frame height).
TEST(DesignResolution, FixedHeightWidensWithTheFramesAspect) {
  struct Case {
    float frameWidth, frameHeight;
    float designWidth;
    float scale;
  };
  const Case cases[] = {
      {480, 320, 480, 1.0f},                               // 3:2, the only shape that gives 480
      {960, 640, 480, 2.0f},                               // 3:2 at HD
      {1280, 720, 569, 2.25f},                             // 16:9, 568.9 rounds up
      {1920, 1080, 569, 3.375f}, {2560, 1600, 512, 5.0f},  // 16:10
      {1366, 768, 570, 2.4f},                              // 569.17
      {624, 416, 480, 1.3f},                               // 3:2 with an inexact scale: still exactly 480
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frameWidth << "x" << c.frameHeight);
    HeadlessDriver driver(c.frameWidth, c.frameHeight);
    GLView* view = driver.view();
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(view->getDesignResolutionSize(), Size(c.designWidth, 320));
    EXPECT_FLOAT_EQ(view->getScaleX(), c.scale);
    EXPECT_FLOAT_EQ(view->getScaleY(), c.scale);
    EXPECT_EQ(driver.director()->getWinSize(), Size(c.designWidth, 320));
    EXPECT_EQ(driver.director()->getVisibleSize(), Size(c.designWidth, 320));
    // The viewport covers the frame, give or take the rounded-up part of a point.
    EXPECT_NEAR(view->getViewPortRect().size.height, c.frameHeight, 1e-3);
    EXPECT_GE(view->getViewPortRect().size.width, c.frameWidth);
    EXPECT_LT(view->getViewPortRect().size.width, c.frameWidth + c.scale);
  }
}

// A frame narrower than 3:2 would cut the 480-point design width: the whole design area is
// fitted to the frame's width instead and centred, with equal bars above and below.
TEST(DesignResolution, NarrowFramesFitTheWholeDesignAreaAndCentreIt) {
  struct Case {
    float frameWidth, frameHeight;
    float scale;
  };
  const Case cases[] = {
      {320, 480, 2.0f / 3.0f},  // portrait
      {1024, 768, 1024.0f / 480.0f},
      {800, 600, 800.0f / 480.0f},  // 4:3
      {479, 320, 479.0f / 480.0f},  // a pixel short of 3:2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frameWidth << "x" << c.frameHeight);
    HeadlessDriver driver(c.frameWidth, c.frameHeight);
    GLView* view = driver.view();
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(driver.director()->getWinSize(), Size(480, 320));
    EXPECT_FLOAT_EQ(view->getScaleX(), c.scale);
    EXPECT_FLOAT_EQ(view->getScaleY(), c.scale);
    const Rect& viewport = view->getViewPortRect();
    EXPECT_NEAR(viewport.origin.x, 0.0f, 1e-3);
    EXPECT_NEAR(viewport.size.width, c.frameWidth, 1e-3);
    EXPECT_NEAR(viewport.size.height, 320 * c.scale, 1e-3);
    EXPECT_NEAR(viewport.origin.y, (c.frameHeight - 320 * c.scale) / 2.0f, 1e-3);
    // The centre of the frame is the centre of the design area.
    const Vec2 centre = view->frameToView(c.frameWidth / 2.0f, c.frameHeight / 2.0f);
    EXPECT_NEAR(centre.x, 240.0f, 1e-3);
    EXPECT_NEAR(centre.y, 160.0f, 1e-3);
  }
  // Back to a wide frame, the width widens from the design's own 480 again.
  HeadlessDriver driver(320, 480);
  driver.view()->setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
  driver.resize(1280, 720);
  driver.step();
  EXPECT_EQ(driver.director()->getWinSize(), Size(569, 320));
}

TEST(DesignResolution, BeforeAPolicyTheDesignSizeIsTheFrameSize) {
  HeadlessDriver driver(800, 600);
  EXPECT_EQ(driver.director()->getWinSize(), Size(800, 600));
  EXPECT_EQ(driver.view()->getScaleX(), 1.0f);
}

TEST(DesignResolution, ResizeKeepsThePolicy) {
  HeadlessDriver driver(480, 320);
  driver.view()->setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
  driver.resize(1280, 720);
  driver.step();
  EXPECT_EQ(driver.director()->getWinSize(), Size(569, 320));
  EXPECT_FLOAT_EQ(driver.view()->getScaleX(), 2.25f);
}

TEST(DesignResolution, OtherPoliciesFallBackToFixedHeightWithALogLine) {
  HeadlessDriver driver(1280, 720);
  driver.view()->setDesignResolutionSize(480, 320, ResolutionPolicy::SHOW_ALL);
  EXPECT_EQ(driver.view()->getResolutionPolicy(), ResolutionPolicy::FIXED_HEIGHT);
  EXPECT_EQ(driver.director()->getWinSize(), Size(569, 320));
  EXPECT_TRUE(driver.logContains("not supported"));

  driver.view()->setDesignResolutionSize(0, 320, ResolutionPolicy::FIXED_HEIGHT);
  EXPECT_TRUE(driver.logContains("refused design resolution"));
  EXPECT_EQ(driver.director()->getWinSize(), Size(569, 320));
}

TEST(DesignResolution, ScissorInPointsMapsToFramePixels) {
  HeadlessDriver driver(960, 640);
  driver.view()->setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
  driver.view()->setScissorInPoints(10, 20, 100, 50);
  EXPECT_EQ(driver.view()->getScissorRect(), Rect(10, 20, 100, 50));
}

TEST(DesignResolution, HeadlessViewRefusesAnEmptyFrame) {
  HeadlessDriver driver;
  EXPECT_EQ(HeadlessGLView::create(0, 320), nullptr);
  EXPECT_TRUE(driver.logContains("refused frame size"));
  EXPECT_FALSE(driver.view()->isOpenGLReady());
}

}  // namespace
