/*
 * Checks the frame round a banner ad: the offline image it picks, how it reads its strip colour,
 * where anchor and border place it, and how touches and the spinner behave. Image and colour
 * choices go through static calls, while the other frame tests build one on the running scene and
 * query it. A touch has its effect elsewhere, as a bridge delivery or a recorded URL, so the touch
 * test steps frames before it looks. Screen size and recorded URLs are static state, reset round
 * each test.
 */
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "2d/Scene.h"
#include "actions/Action.h"
#include "base/Director.h"
#include "qzinternal/manager/AdManager/AdManager.h"
#include "qzinternal/manager/AdManager/shared/AdBorder.h"
#include "qzinternal/manager/AdManager/shared/QZOfflineBanner.h"
#include "qzinternal/manager/AdManager/shared/RemoveAdButton.h"
#include "qzinternal/manager/AdManager/shared/BannerImage.h"
#include "wrapper/ScreenFacts.h"
#include "wrapper/WrapperHooks.h"
#include "wrapper/UrlOpener.h"

namespace dftest {
namespace {

using qzbridge::AdBorder;

// Frames on a phone-sized screen of 568 × 320 points at 2×, on the running scene.
class AdBorderTest : public BridgeTest {
 protected:
  // The screen is set after the base fixture is up, because expected frames are computed from 568
  // × 320. runWithScene only schedules the scene; the step lets the director make it the running
  // one before a test builds a frame.
  void SetUp() override {
    BridgeTest::SetUp();
    dfplatform::ScreenFacts::setForTesting({568.0f, 320.0f}, 2.0f);
    cocos2d::Director::getInstance()->runWithScene(cocos2d::Scene::create());
    step();
    dfplatform::UrlOpener::clearRecorded();
  }
  void TearDown() override {
    dfplatform::ScreenFacts::setForTesting({}, 1.0f);
    dfplatform::UrlOpener::clearRecorded();
    BridgeTest::TearDown();
  }
  static AdBorder* frame(const std::string& anchor, int border, const std::string& color = "0xFF000000") {
    return AdBorder::createWithSize(cocos2d::Size(320.0f, 50.0f), anchor, color, border, std::nullopt, kModule);
  }
  size_t presses() const {
    size_t count = 0;
    for (const Delivery& delivery : deliveries())
      count += delivery.message == qzbridge::AdManager::kRemoveAdButtonPressed;
    return count;
  }
};

TEST_F(AdBorderTest, TheOfflineImageIsTheStockedSizeNearestTheBanner) {
  struct Case {
    float width, height;
    const char* image;
  };
  // 480 × 62 differs from 468 × 60 by 12 and 2, but from 320 × 50 by 160 and 12. 394 × 55 lies 74
  // and 5 from both of those sizes, hence the tie.
  const Case cases[] = {
      {320, 50, "offline_banner_320x50.png"},   {728, 90, "offline_banner_728x90.png"},
      {480, 62, "offline_banner_468x60.png"},   {394, 55, "offline_banner_320x50.png"},  // a tie keeps the earlier
      {1000, 200, "offline_banner_728x90.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AdBorder::getOfflineBannerImage(cocos2d::Size(c.width, c.height)), c.image) << c.width;
  }
}

TEST_F(AdBorderTest, TheStripColourIsReadAsArgbWithEachColourAtLeastOneHundredth) {
  struct Case {
    const char* text;
    float r, g, b, a;
  };
  // 0x80FF0000 splits into alpha 80, red FF, green 00 and blue 00, so alpha is 128/255 and the two
  // zeros rise to 0.01. The 0x prefix is optional, and alpha has no lower limit of its own.
  const Case cases[] = {
      {"0x80FF0000", 1.0f, 0.01f, 0.01f, 128.0f / 255.0f},
      {"FF336699", 0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1.0f},
      {"no colour", 0.01f, 0.01f, 0.01f, 0.0f},
      {"", 0.01f, 0.01f, 0.01f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const cocos2d::Color4F color = AdBorder::colorFromText(c.text);
    EXPECT_FLOAT_EQ(color.r, c.r);
    EXPECT_FLOAT_EQ(color.g, c.g);
    EXPECT_FLOAT_EQ(color.b, c.b);
    EXPECT_FLOAT_EQ(color.a, c.a);
  }
}

TEST_F(AdBorderTest, TheAnchorPlacesTheFrameAndABorderWidensItWithTheButtonAtItsMargin) {
  struct Case {
    const char* anchor;
    int border;
    cocos2d::Rect frame;
    float buttonX;  // -1: at the right margin
    bool buttonAtTop;
  };
  const float m = 815.0f / 160.0f;
  // Without a border the frame is the 320 × 50 banner: centred x is (568 − 320) / 2 = 124, bottom
  // y is 320 − 50 = 270, and "left" alone centres y at 135. A border of 16 stretches it to the
  // full width and adds 16 to the height, so bottom y is 320 − 66 = 254. The two button columns
  // are read only when the border is positive.
  const Case cases[] = {
      {"top|center", 0, {124, 0, 320, 50}, 0, true},     {"BOTTOM|Right", 0, {248, 270, 320, 50}, 0, false},
      {"left", 0, {0, 135, 320, 50}, 0, false},          {"top|center", 16, {0, 0, 568, 66}, -1, true},
      {"bottom|right", 16, {0, 254, 568, 66}, m, false}, {"top|left", 16, {0, 0, 568, 66}, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.anchor) + " " + std::to_string(c.border));
    AdBorder* border = frame(c.anchor, c.border);
    ASSERT_NE(border, nullptr);
    EXPECT_TRUE(border->getFrame().equals(c.frame))
        << border->getFrame().origin.x << "," << border->getFrame().origin.y << " " << border->getFrame().size.width
        << "x" << border->getFrame().size.height;
    EXPECT_FALSE(border->isVisible());
    EXPECT_FALSE(border->isTouchEnabled());
    EXPECT_EQ(border->getBackgroundColor().has_value(), c.border > 0);
    EXPECT_EQ(border->getRemoveAdButton() != nullptr, c.border > 0);
    if (c.border > 0) {
      const cocos2d::Rect button = border->getRemoveAdButtonFrame();
      // The button keeps to the right margin unless the banner itself is anchored right; then it
      // moves to the left one.
      const float x = c.buttonX < 0 ? c.frame.size.width - button.size.width - m : c.buttonX;
      EXPECT_FLOAT_EQ(button.origin.x, x);
      EXPECT_FLOAT_EQ(button.origin.y, c.buttonAtTop ? m : c.frame.size.height - button.size.height - m);
    }
    border->removeFromParent();
  }
}

TEST_F(AdBorderTest, TheBannerSitsAtItsAnchorInsideTheFrame) {
  AdBorder* border = frame("bottom|center", 16);
  // The origin 7, 9 passed in is ignored. In the 568 × 66 frame x is (568 − 320) / 2 = 124 and y
  // is 66 − 50 = 16, which leaves the strip above the banner.
  const cocos2d::Rect banner = border->getBannerPosition(cocos2d::Rect(7, 9, 320, 50));
  EXPECT_TRUE(banner.equals(cocos2d::Rect(124, 16, 320, 50)));
  AdBorder* plain = frame("top|right", 0);
  // With no border the anchor is not applied: right alignment in the 320-wide frame would have
  // given x = 310.
  EXPECT_TRUE(plain->getBannerPosition(cocos2d::Rect(0, 0, 10, 10)).equals(cocos2d::Rect(0, 0, 10, 10)));
}

TEST_F(AdBorderTest, TheSpinnerStopsHiddenOrWithTheButtonBack) {
  for (const bool reenable : {false, true}) {
    SCOPED_TRACE(reenable);
    AdBorder* border = frame("top|center", 16);
    qzbridge::RemoveAdButton* button = border->getRemoveAdButton();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getButtonImage(), nullptr);
    ASSERT_NE(button->getSpinnerImage(), nullptr);
    border->startRemoveAdButtonAnimation();
    EXPECT_TRUE(button->getSpinnerImage()->isVisible());
    EXPECT_FALSE(button->getButtonImage()->isVisible());
    EXPECT_TRUE(button->isAnimating());
    EXPECT_FALSE(button->isTouchEnabled());
    EXPECT_NE(button->getActionByTag(qzbridge::RemoveAdButton::kRotationTag), nullptr);
    step(30);
    EXPECT_NE(button->getRotation(), 0.0f) << "it spins";
    // Stopping undoes the start in both cases: no rotation action, angle 0, images swapped back,
    // touch enabled. The argument decides only whether the button is visible afterwards.
    border->stopRemoveAdButtonAnimation(reenable);
    EXPECT_FALSE(button->isAnimating());
    EXPECT_EQ(button->getRotation(), 0.0f);
    EXPECT_EQ(button->getActionByTag(qzbridge::RemoveAdButton::kRotationTag), nullptr);
    EXPECT_EQ(button->isVisible(), reenable);
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_TRUE(button->getButtonImage()->isVisible());
    EXPECT_FALSE(button->getSpinnerImage()->isVisible());
    border->removeFromParent();
  }
}

TEST_F(AdBorderTest, TouchesOnTheStripReportAPressAndTheOfflineBannerOpensItsPage) {
  AdBorder* border = frame("top|center", 16);
  // The banner covers x 124 to 444 and y 0 to 50 of the 568 × 66 frame, so the first point hits
  // the strip and the second the offline banner.
  const cocos2d::Vec2 strip(10.0f, 60.0f);
  const cocos2d::Vec2 offline(200.0f, 20.0f);
  // Hidden, it takes nothing.
  EXPECT_FALSE(border->touchBegan(strip));
  border->setVisible(true);
  ASSERT_TRUE(border->touchBegan(strip));
  border->touchEnded(strip);
  step(2);
  EXPECT_EQ(presses(), 1u);

  ASSERT_TRUE(border->touchBegan(offline));
  border->touchEnded(offline);
  step(2);
  EXPECT_EQ(presses(), 1u);
  EXPECT_EQ(dfplatform::UrlOpener::recorded(), std::vector<std::string>{qzbridge::QZOfflineBanner::kDefaultUrl});

  // A touch beginning elsewhere and ending outside the frame reports nothing.
  ASSERT_TRUE(border->touchBegan(strip));
  border->touchEnded(cocos2d::Vec2(10.0f, 300.0f));
  step(2);
  EXPECT_EQ(presses(), 1u);
}

TEST_F(AdBorderTest, AMissingImageIsLoggedOnceAndLeavesTheOfflineBannerEmptyAtItsSize) {
  std::vector<std::string> logged;
  dfplatform::WrapperHooks::setLogSink([&logged](int, const char* text) { logged.push_back(text); });
  EXPECT_EQ(qzbridge::loadBannerImage("no_such_banner.png"), nullptr);
  EXPECT_EQ(qzbridge::loadBannerImage("no_such_banner.png"), nullptr);
  EXPECT_EQ(logged, std::vector<std::string>{"Banner image no_such_banner.png is missing"});

  auto* banner = qzbridge::QZOfflineBanner::createWithImage("no_such_banner.png", cocos2d::Size(468.0f, 60.0f),
                                                            std::string("https://games.example/"));
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->getContentSize().width, 468.0f);
  EXPECT_EQ(banner->getChildrenCount(), 0);
  banner->onTouched();
  EXPECT_EQ(dfplatform::UrlOpener::recorded(), std::vector<std::string>{"https://games.example/"});
  // The sink writes into the local vector by reference, so it is replaced before that vector goes
  // out of scope.
  dfplatform::WrapperHooks::setLogSink({});
}

}  // namespace
}  // namespace dftest
