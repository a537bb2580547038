// The finger tapping a unit of level 90001, drawn into an offscreen window at the phone's 1x and
// HD frame sizes. DF_FINGER_CAPTURE=<prefix> also writes the frames as <prefix>-1x.png and
// <prefix>-hd.png.
#include <cstdlib>
#include <string>

#include "2d/Sprite.h"
#include "CutsceneMatch.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "platform/GLView.h"
#include "platform/sdl/GLViewSDL.h"
#include "scripts/ScriptManager.h"

namespace {

using namespace level90001;

struct Frame {
  int width, height;
  const char* suffix;
};

// One window for the process, kept to its end: closing it would unload the GL driver mid-run,
// and a second one would find the sheets already loaded into the first one's context. The test
// runner starts each case in a process of its own.
cocos2d::GLViewSDL* windowOf(const Frame& frame) {
  static cocos2d::GLViewSDL* window = nullptr;
  static int windowHeight = 0;
  if (window != nullptr && windowHeight != frame.height) return nullptr;
  if (window == nullptr) {
    windowHeight = frame.height;
    cocos2d::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 0;
    attrs.stencilBits = 0;
    cocos2d::GLView::setGLContextAttrs(attrs);
    window = cocos2d::GLViewSDL::create("finger", frame.width, frame.height, cocos2d::GLViewSDL::Mode::OFFSCREEN);
    if (window != nullptr) {
      window->retain();
      window->setKeepLastFrame(true);
    }
  }
  return window;
}

class FingerCapture : public CutsceneMatch, public testing::WithParamInterface<Frame> {
 protected:
  void SetUp() override {
    window_ = windowOf(GetParam());
    if (window_ == nullptr) GTEST_SKIP() << "no offscreen GL window of this size in this process";
    options_.view = window_;
    options_.hd = GetParam().height >= 640;
    CutsceneMatch::SetUp();
  }

  // The frame pixel (RGB summed) under a point of the node, from the last drawn frame.
  int brightnessAt(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode) const {
    const cocos2d::Vec2 world = node->convertToWorldSpace(pointInNode);
    const float height = cocos2d::Director::getInstance()->getWinSize().height;
    const cocos2d::Vec2 at = run_->driver()->viewToFrame(cocos2d::Vec2(world.x, height - world.y));
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    if (!window_->hasLastFrame() || x < 0 || y < 0 || x >= window_->getLastFrameWidth() ||
        y >= window_->getLastFrameHeight()) {
      return -1;
    }
    const size_t offset = (static_cast<size_t>(y) * static_cast<size_t>(window_->getLastFrameWidth()) +
                           static_cast<size_t>(x)) * 4;
    const auto& pixels = window_->getLastFrame();
    return pixels[offset] + pixels[offset + 1] + pixels[offset + 2];
  }

  cocos2d::GLViewSDL* window_ = nullptr;
};

TEST_P(FingerCapture, TheFingerTapsTheTankWithItsRings) {
  lua("ScriptManager:showFingerAtUnit(" + std::to_string(kTank) + ", 0)");
  cocos2d::Node* finger = host()->getFinger();
  ASSERT_NE(finger, nullptr);
  // The hand's middle, in its own space.
  const cocos2d::Vec2 hand(finger->getContentSize().width * 0.5f, finger->getContentSize().height * 0.6f);
  step(1);
  const int unseen = brightnessAt(finger, hand);
  advance(1.0f);
  lua("ScriptManager:clickFinger()");
  // Half-way down, with the first ring out.
  advance(0.33f);
  const int shown = brightnessAt(finger, hand);
  ASSERT_GE(unseen, 0);
  ASSERT_GE(shown, 0);
  EXPECT_GT(std::abs(shown - unseen), 60) << "unseen " << unseen << ", shown " << shown;
  if (const char* prefix = std::getenv("DF_FINGER_CAPTURE")) {
    EXPECT_TRUE(window_->saveLastFrame(std::string(prefix) + "-" + GetParam().suffix + ".png"));
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, FingerCapture, testing::Values(Frame{480, 320, "1x"}, Frame{960, 640, "hd"}),
                         [](const testing::TestParamInfo<Frame>& info) { return std::string(info.param.suffix); });

}  // namespace
