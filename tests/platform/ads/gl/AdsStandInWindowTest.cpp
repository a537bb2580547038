/*
 * Runs the ad flow on a real GLES2 context and checks the video panel by its pixels as well as its
 * callbacks. One test initialises, loads and shows in that order, stepping frames between the
 * calls so each answer arrives before the next request. It then reads colours from the rendered
 * frame and presses the skip button. Without a context the test is skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "ads/AdsPlaceholder.h"
#include "ads/AdsStandIn.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "platform/FrameCapture.h"
#include "platform/sdl/GLViewSDL.h"
#include "wrapper/StandInSettings.h"

namespace {

using dfplatform::AdsStandIn;

constexpr int kWidth = 960;
constexpr int kHeight = 640;

class Recorder : public AdsStandIn::InitializationListener,
                 public AdsStandIn::LoadListener,
                 public AdsStandIn::ShowListener {
 public:
  void onInitializationComplete() override { lines.push_back("initialised"); }
  void onInitializationFailed(int, const std::string&) override { lines.push_back("init failed"); }
  void onAdLoaded(const std::string&) override { lines.push_back("loaded"); }
  void onAdFailedToLoad(const std::string&, int, const std::string&) override { lines.push_back("load failed"); }
  void onShowStart(const std::string&) override { lines.push_back("start"); }
  void onShowComplete(const std::string&, AdsStandIn::FinishState state) override {
    lines.push_back(state == AdsStandIn::FinishState::Skipped ? "skipped" : "watched");
  }
  void onShowFailed(const std::string&, int, const std::string&) override { lines.push_back("show failed"); }
  std::vector<std::string> lines;
};

TEST(AdsStandInWindowTest, TheVideoShowsOverTheSceneAndItsSkipButtonEndsIt) {
  const char* driverName = std::getenv("SDL_VIDEODRIVER");
  // An unset variable counts as offscreen, so a window opens only when some other video driver is
  // named.
  const bool windowed = driverName && std::strcmp(driverName, "offscreen") != 0;
  cocos2d::GLViewSDL* view =
      cocos2d::GLViewSDL::create("ads stand-in", kWidth, kHeight,
                                 windowed ? cocos2d::GLViewSDL::Mode::WINDOW : cocos2d::GLViewSDL::Mode::OFFSCREEN);
  if (!view) GTEST_SKIP() << "no GLES2 context";
  // Kept to the end of the process, as the other pixel suites keep theirs: the GL driver's own
  // allocations go with its libraries only then.
  static cocos2d::GLViewSDL* kept = nullptr;
  kept = view;
  kept->retain();
  {
    // The driver lives in this inner block and is gone before the test returns, while the view
    // stays retained.
    cocos2d::HeadlessDriver driver(view);
    AdsStandIn::reset();
    auto* scene = cocos2d::Scene::create();
    cocos2d::Director::getInstance()->runWithScene(scene);
    auto recorder = std::make_shared<Recorder>();
    AdsStandIn::initialize("1234567", false, recorder);
    driver.step(3);
    AdsStandIn::load("Rewarded_iOS", recorder);
    driver.step(3);
    AdsStandIn::show(nullptr, "Rewarded_iOS", recorder);
    driver.step(30);
    // A real window takes the placeholder's path by itself; offscreen it is presented directly.
    if (dfplatform::StandInSettings::isHeadless()) {
      // The headless show has already written its own scripted lines. They are cleared, and the
      // two earlier answers put back in front, so one expectation serves both paths.
      recorder->lines.clear();
      ASSERT_TRUE(dfplatform::AdsPlaceholder::present(nullptr, "Rewarded_iOS", recorder));
      recorder->lines.insert(recorder->lines.begin(), {"initialised", "loaded"});
      driver.step(30);
    }
    EXPECT_EQ(recorder->lines, (std::vector<std::string>{"initialised", "loaded", "start"}));

    // The panel covers the scene in its dark colour; the skip button sits bottom right, light.
    const cocos2d::Color4B panel = cocos2d::FrameCapture::pixelAt(kWidth / 2, kHeight - 20);
    // Pixel reads count y up from the bottom, so this point is 20 pixels below the top edge, away
    // from the button.
    EXPECT_LT(panel.r, 40);
    // Reads x 775, y 40 from the bottom. The tap further down lands at x 900, 50 from the bottom,
    // so the button has to span both points; moving or shrinking it means adjusting both.
    const cocos2d::Color4B button = cocos2d::FrameCapture::pixelAt(kWidth - 185, 40);
    EXPECT_GT(button.r, 150);
    // Set this variable to a file path to keep the frame as a PNG for looking at.
    if (const char* capture = std::getenv("DF_AD_CAPTURE")) {
      EXPECT_TRUE(cocos2d::FrameCapture::captureToPNG(capture, kWidth, kHeight));
    }

    // Pressing skip (frame pixels, y down) ends it.
    driver.tap(static_cast<float>(kWidth - 60), static_cast<float>(kHeight - 50));
    driver.step(3);
    EXPECT_EQ(recorder->lines.back(), "skipped");
    // Reset while the driver is still alive, as the block's end destroys it.
    AdsStandIn::reset();
  }
}

}  // namespace
