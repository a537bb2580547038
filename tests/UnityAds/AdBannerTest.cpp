/*
 * Exercises the Unity Ads banner backend through the ad manager's entry functions, as a game would
 * call them. Settings go into the framework's dictionary, createModule reads them, and initModule
 * and requestAd bring a banner up over the following steps. What the bridge sends back is recorded
 * as deliveries, which reports turns into short text lines. User defaults choose the banner's
 * answer and its delay, so they are cleared before and after each test.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "ads/AdsBannerView.h"
#include "ads/AdsStandIn.h"
#include "base/Director.h"
#include "2d/Scene.h"
#include "qzinternal/AdBackendUnityAds.h"
#include "qzinternal/AdsDelegate.h"
#include "qzinternal/manager/AdManager/AdManager.h"
#include "qzinternal/manager/AdManager/AdManagerEntryFunctions.h"
#include "qzinternal/manager/AdManager/shared/AdBorder.h"
#include "qzinternal/manager/AdManager/shared/QZOfflineBanner.h"
#include "qzinternal/manager/AdManager/shared/RemoveAdButton.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "wrapper/FrameworkWrapper.h"
#include "wrapper/ScreenFacts.h"
#include "wrapper/UserDefaults.h"
#include "wrapper/WrapperHooks.h"

namespace dftest {
namespace {

using qzbridge::AdBackendUnityAds;
using Lines = std::vector<std::string>;
using Settings = std::vector<std::pair<std::string, std::string>>;

// The banner backend registered as a build that ships it would, on a fixed screen, with the
// ad bridge's answers recorded.
class AdBannerTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    for (const char* key : {"standin.ads.banner", "standin.ads.latency"})
      dfplatform::UserDefaults::standard().remove(key);
    qzbridge::BackendRegistry::registerClass(AdBackendUnityAds::kClassName, &AdBackendUnityAds::create);
    // 568 x 320 points at scale 2, so 1136 x 640 device pixels; the expected sizes below build on
    // this.
    screen(568.0f, 320.0f, 2.0f);
    cocos2d::Director::getInstance()->runWithScene(cocos2d::Scene::create());
    step();
    // Installed last, so entries holds nothing from the setup itself.
    dfplatform::WrapperHooks::setLogSink([this](int, const char* text) { entries.push_back(text); });
  }
  void TearDown() override {
    configureAll(0);
    step(2);
    // The delegate and its banner view are shared between modules and would otherwise carry over
    // into the next test.
    AdBackendUnityAds::resetShared();
    dfplatform::AdsStandIn::reset();
    dfplatform::ScreenFacts::setForTesting({}, 1.0f);
    qzbridge::BackendRegistry::unregisterClass(AdBackendUnityAds::kClassName);
    for (const char* key : {"standin.ads.banner", "standin.ads.latency"})
      dfplatform::UserDefaults::standard().remove(key);
    BridgeTest::TearDown();
  }
  static void screen(float width, float height, float scale) {
    dfplatform::ScreenFacts::setForTesting({width, height}, scale);
  }
  // Returns false when the backend refuses the settings. The dictionary has to be filled before
  // createModule, which takes its settings from there.
  static bool create(const Settings& settings) {
    FrameworkWrapper_initDictionary();
    for (const auto& [key, value] : settings) FrameworkWrapper_insertInDictionary(key.c_str(), value.c_str());
    return AdManager_createModule(kModule, AdBackendUnityAds::kClassName);
  }
  // Extra settings go in after the two defaults. A failed assertion in here returns from this
  // helper only, not from the test that called it.
  void start(const Settings& extra = {}) {
    Settings settings{{"unityads.game.id", "1234567"}, {"unityads.ad.unit.id", "Banner_iOS"}};
    settings.insert(settings.end(), extra.begin(), extra.end());
    ASSERT_TRUE(create(settings));
    AdManager_initModule(kModule);
    step(3);
  }
  // Null when the module does not exist or belongs to another backend. The pointer does not own
  // the module, so it must not be used after disposal.
  AdBackendUnityAds* backend() { return dynamic_cast<AdBackendUnityAds*>(qzbridge::AdManager::find(kModule).get()); }
  dfplatform::AdsBannerView* view() { return AdBackendUnityAds::sharedDelegate()->getAdView(); }
  // Returns what arrived since the previous call, as the message's name followed by its texts,
  // such as "failed 2". Calling it and ignoring the result discards the reports so far.
  Lines reports() {
    // Indexed by the message number, so the order must match the bridge's numbering.
    static const char* const names[] = {"received", "failed", "present", "dismiss", "leave", "remove-ads"};
    Lines lines;
    for (size_t k = seen_; k < deliveries().size(); ++k) {
      std::string line = names[deliveries()[k].message];
      for (const std::string& text : deliveries()[k].texts) line += " " + text;
      lines.push_back(line);
    }
    seen_ = deliveries().size();
    return lines;
  }

  std::vector<std::string> entries;

 private:
  // How many deliveries have already been handed out by reports.
  size_t seen_ = 0;
};

TEST_F(AdBannerTest, TheBannerIsTheLeaderboardOnlyWhereItFitsWideAndLowEnough) {
  struct Case {
    float width, height, scale;
    int marginX, marginY;
    float bannerWidth, bannerHeight;
  };
  // The margin is divided by the scale and taken off once: 300 pixels at scale 1 leave 724 points,
  // too few for 728, while at scale 2 they cost 150 and leave 874. A vertical margin of 400 leaves
  // 368 points, and a fifth of that is 73.6, under 90.
  const Case cases[] = {
      {1024, 768, 1, 0, 0, 728, 90},   {1024, 768, 2, 0, 0, 728, 90},
      {568, 320, 2, 0, 0, 320, 50},    {1024, 440, 1, 0, 0, 320, 50},    // a fifth of the height is under 90
      {1024, 768, 1, 300, 0, 320, 50}, {1024, 768, 2, 300, 0, 728, 90},  // margins are pixels
      {1024, 768, 1, 0, 400, 320, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " @" + std::to_string(c.scale));
    const cocos2d::Size size = AdBackendUnityAds::getAdSize(c.width, c.height, c.scale, c.marginX, c.marginY);
    EXPECT_EQ(size.width, c.bannerWidth);
    EXPECT_EQ(size.height, c.bannerHeight);
  }
}

TEST_F(AdBannerTest, TheSpaceTakenIsInDevicePixelsAndTheBorderWidensItToTheScreen) {
  struct Case {
    Settings settings;
    int width, height;
  };
  // With the border, the width is the screen's 568 x 2 and the height (50 + 16) x 2 = 132. Without
  // it, the banner's own 320 x 50 doubles to 640 x 100, and a border of size 0 counts as none.
  const Case cases[] = {
      {{{"unityads.border.enabled", "true"}, {"unityads.border.size", "16"}}, 1136, 132},
      {{{"unityads.border.enabled", "true"}}, 1136, 132},  // 16 unless told
      {{{"unityads.border.enabled", "true"}, {"unityads.border.size", "0"}}, 640, 100},
      {{{"unityads.border.size", "16"}}, 640, 100},  // read only with the border enabled
  };
  for (const Case& c : cases) {
    Settings settings{{"unityads.ad.unit.id", "Banner_iOS"}};
    settings.insert(settings.end(), c.settings.begin(), c.settings.end());
    // The sizes are available from creation on, before the module is initialised or an ad
    // requested.
    ASSERT_TRUE(create(settings));
    EXPECT_EQ(AdManager_getAdWidth(kModule), c.width);
    EXPECT_EQ(AdManager_getAdHeight(kModule), c.height);
  }
}

TEST_F(AdBannerTest, WithoutAPlacementOrASizeTheModuleIsRefusedWithAnErrorEntry) {
  EXPECT_FALSE(create({{"unityads.game.id", "1234567"}}));
  screen(568.0f, 320.0f, 0.0f);  // a screen whose scale cannot be read
  EXPECT_FALSE(create({{"unityads.ad.unit.id", "Banner_iOS"}}));
  // Other code may log too, so just the constructor's entries are kept, in order: first the one
  // about the placement, then the one about the size.
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [](const std::string& entry) { return entry.find("ctor()") == std::string::npos; }),
                entries.end());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_NE(entries[0].find("AdBackendUnityAds(M1): ctor()\n    ERROR initializing the plugin\n    Missing ad "
                            "identifier that fits the current screen resolution, use either unityads.banner.id, "
                            "unityads.tablet.id or unityads.leaderboard.id"),
            std::string::npos)
      << entries[0];
  EXPECT_NE(entries[1].find("Failed to determine the correct ad size"), std::string::npos) << entries[1];
}

TEST_F(AdBannerTest, ARequestShowsTheFrameAndALoadedBannerReportsReceivedAndShown) {
  start();
  qzbridge::AdBorder* frame = backend()->getAdBorder();
  ASSERT_NE(frame, nullptr);
  // Initialising builds the frame but leaves it hidden until an ad is requested.
  EXPECT_FALSE(frame->isVisible());
  AdManager_requestAd(kModule);
  step(4);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(reports(), (Lines{"received", "present"}));
  EXPECT_EQ(frame->getAdView(), view());
  EXPECT_TRUE(view()->isVisible());
  EXPECT_FALSE(frame->getOfflineBanner()->isVisible());
}

TEST_F(AdBannerTest, HidingAndShowingReloadsAndShowingWhenShownDoesNothing) {
  start();
  AdManager_requestAd(kModule);
  step(4);
  ASSERT_EQ(view()->getLoadCount(), 1);
  // Discards the first request's reports, so the final check sees those of the second showing
  // alone.
  reports();
  // The frame is already visible, so this must not start another load.
  AdManager_setAdVisiblity(kModule, true);
  step(4);
  EXPECT_EQ(view()->getLoadCount(), 1);
  AdManager_setAdVisiblity(kModule, false);
  step(4);
  EXPECT_EQ(view()->getLoadCount(), 1) << "hiding stops nothing and loads nothing";
  EXPECT_FALSE(backend()->getAdBorder()->isVisible());
  AdManager_setAdVisiblity(kModule, true);
  step(4);
  EXPECT_EQ(view()->getLoadCount(), 2);
  EXPECT_EQ(reports(), (Lines{"received", "present"}));
}

TEST_F(AdBannerTest, BannerErrorsShowTheOfflineBannerAndAreReportedMappedOnlyWhileVisible) {
  struct Case {
    const char* code;
    const char* report;
  };
  // The bridge has its own error numbers: code 3 arrives as 2 and 4 as 1, while 0 and 7 both end
  // up as 4.
  const Case cases[] = {{"3", "failed 2"}, {"4", "failed 1"}, {"5", "failed 3"}, {"0", "failed 4"}, {"7", "failed 4"}};
  start();
  qzbridge::AdBorder* frame = backend()->getAdBorder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Set before the request, because the answer is chosen from this value when the banner loads.
    dfplatform::UserDefaults::standard().setString("standin.ads.banner", c.code);
    AdManager_requestAd(kModule);
    step(4);
    EXPECT_EQ(reports(), Lines{c.report});
    EXPECT_TRUE(frame->getOfflineBanner()->isVisible());
    EXPECT_FALSE(view()->isVisible());
  }

  // An error that arrives while the frame is hidden only shows the offline banner.
  dfplatform::UserDefaults::standard().setString("standin.ads.banner", "fill");
  // A good load first, so that the offline banner is hidden again and its return below means
  // something.
  AdManager_requestAd(kModule);
  step(4);
  reports();
  dfplatform::UserDefaults::standard().setString("standin.ads.banner", "3");
  // The delay keeps the answer pending long enough to hide the frame in between.
  dfplatform::UserDefaults::standard().setDouble("standin.ads.latency", 0.5);
  // Showing a hidden frame loads again, which is how the failing load is started without a new
  // request.
  AdManager_setAdVisiblity(kModule, false);
  AdManager_setAdVisiblity(kModule, true);
  step(2);
  AdManager_setAdVisiblity(kModule, false);
  // Runs on past the delay. The offline banner then proves that the error did arrive, so the empty
  // reports mean it was held back, not late.
  step(60);
  EXPECT_TRUE(reports().empty());
  EXPECT_TRUE(frame->getOfflineBanner()->isVisible());
}

TEST_F(AdBannerTest, TheButtonAnimationReachesTheFrameAndDisposalTakesEverythingOffTheScreen) {
  start({{"unityads.border.enabled", "true"}});
  qzbridge::AdBorder* frame = backend()->getAdBorder();
  ASSERT_NE(frame->getRemoveAdButton(), nullptr);
  AdManager_startRemoveAdButtonAnimation(kModule);
  step(2);
  EXPECT_TRUE(frame->getRemoveAdButton()->isAnimating());
  AdManager_stopRemoveAdButtonAnimation(kModule, false);
  step(2);
  EXPECT_FALSE(frame->getRemoveAdButton()->isAnimating());

  AdManager_requestAd(kModule);
  step(4);
  // Disposal may drop the last other reference to the frame, and the test still has to ask it for
  // its parent.
  frame->retain();
  AdManager_disposeModule(kModule);
  step(2);
  EXPECT_EQ(frame->getParent(), nullptr);
  // The shared delegate outlives the module, so it must let go of the view when the module is
  // disposed.
  EXPECT_EQ(AdBackendUnityAds::sharedDelegate()->getAdView(), nullptr);
  frame->release();
}

}  // namespace
}  // namespace dftest
