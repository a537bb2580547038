#include <string>
#include <vector>

#include "LogCapture.h"
#include "ManagerFixture.h"
#include "base/Ref.h"

namespace {

using qzutil::AdManager;

constexpr const char* kScaleKey = "admanager.internal.cocos2d.scalefactor";

// Writes down every ad callback it hears, as "operation module [code]".
class AdListener : public qzutil::AdDelegate, public cocos2d::Ref {
 public:
  void onAdReceived(const std::string& id) override { heard.push_back("received " + id); }
  void onAdFailed(const std::string& id, qzutil::AdError error) override {
    heard.push_back("failed " + id + " " + std::to_string(error));
  }
  void onPresentAd(const std::string& id) override { heard.push_back("present " + id); }
  void onAdDismissed(const std::string& id) override { heard.push_back("dismissed " + id); }
  void onLeaveApplication(const std::string& id) override { heard.push_back("leave " + id); }
  void onRemoveAdButtonPressed(const std::string& id) override { heard.push_back("removeAd " + id); }
  std::vector<std::string> heard;
};

class AdManagerTest : public dftest::ManagerTest {
 protected:
  // One module over the bridge, with a listener for every module.
  AdManager* bridged() {
    declare<AdManager>({{"Banner", kPlatformType, {}}});
    AdManager* manager = AdManager::sharedInstance();
    manager->init();
    manager->addDelegate(listener, "");
    bridge.clearCalls();
    return manager;
  }
  void TearDown() override {
    ManagerTest::TearDown();
    listener->release();
  }
  AdListener* listener = new AdListener();
};

TEST_F(AdManagerTest, VisibilityIsKeptBeforeInitWithoutReachingAModule) {
  declare<AdManager>({{"Banner", kPlatformType, {}}});
  AdManager* manager = AdManager::sharedInstance();
  EXPECT_FALSE(manager->getAdVisibility(""));
  manager->setAdVisibility(true, "");
  EXPECT_TRUE(manager->getAdVisibility("anything"));
  EXPECT_TRUE(bridge.calls().empty());
  manager->init();
  bridge.clearCalls();
  manager->setAdVisibility(false, "Banner");
  EXPECT_FALSE(manager->getAdVisibility(""));
  EXPECT_EQ(bridge.lines(), std::vector<std::string>{"AdManager_setAdVisiblity Banner 0"});
}

TEST_F(AdManagerTest, RequestsReachTheBridgeWithTheModuleIdFirst) {
  AdManager* manager = bridged();
  manager->requestAd("");
  manager->setAdVisibility(true, "Banner");
  manager->startRemoveAdButtonAnimation("");
  manager->stopRemoveAdButtonAnimation(false, "");
  manager->stopRemoveAdButtonAnimation(true, "Banner");
  EXPECT_EQ(bridge.lines(), (std::vector<std::string>{
                                "AdManager_requestAd Banner",
                                "AdManager_setAdVisiblity Banner 1",
                                "AdManager_startRemoveAdButtonAnimation Banner",
                                "AdManager_stopRemoveAdButtonAnimation Banner 0",
                                "AdManager_stopRemoveAdButtonAnimation Banner 1",
                            }));
  dftest::LogCapture log;
  manager->requestAd("Elsewhere");
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Error: Module Elsewhere not found in module list"});
}

TEST_F(AdManagerTest, TheBannerSizeIsMeasuredInDesignPoints) {
  AdManager* manager = bridged();
  bridge.answer("AdManager_getAdWidth", 640);
  bridge.answer("AdManager_getAdHeight", 100);
  const cocos2d::Size size = manager->getAdDimension("");
  EXPECT_FLOAT_EQ(size.width, 320.0f);
  EXPECT_FLOAT_EQ(size.height, 50.0f);
  EXPECT_EQ(bridge.lines(), (std::vector<std::string>{"AdManager_getAdWidth Banner", "AdManager_getAdHeight Banner"}));
  EXPECT_FLOAT_EQ(AdManager::getScaleFactor(), 2.0f);
}

TEST_F(AdManagerTest, WithoutAUsableViewTheBannerHasNoSizeAndTheScaleIsOne) {
  AdManager* manager = bridged();
  bridge.answer("AdManager_getAdWidth", 640);
  bridge.answer("AdManager_getAdHeight", 100);
  // As under the driver without GL.
  cocos2d::Director::getInstance()->setOpenGLView(nullptr);
  EXPECT_EQ(manager->getAdDimension(""), cocos2d::Size(0.0f, 0.0f));
  EXPECT_FLOAT_EQ(AdManager::getScaleFactor(), 1.0f);

  AdManager::purgeInstance();
  AdManager::sharedInstance()->init();
  EXPECT_EQ(bridge.dictionary("Banner").at(kScaleKey), "1");
  cocos2d::Director::getInstance()->setOpenGLView(driver().view());
}

TEST_F(AdManagerTest, ScaleFactorTextIsTheShortestGeneralForm) {
  const struct {
    float frameHeight;
    const char* text;
  } cases[] = {{640.0f, "2"}, {480.0f, "1.5"}, {320.0f, "1"}, {100.0f, "0.3125"}, {322.5f, "1.00781"}};
  for (const auto& c : cases) {
    driver().view()->setFrameSize(c.frameHeight * 1.5f, c.frameHeight);
    declare<AdManager>({{"Banner", kPlatformType, {}}});
    AdManager::sharedInstance()->init();
    EXPECT_EQ(bridge.dictionary("Banner").at(kScaleKey), c.text) << c.frameHeight;
    AdManager::purgeInstance();
  }
}

TEST_F(AdManagerTest, TheScaleKeyStaysInEveryModulesSettings) {
  declare<AdManager>({{"First", kPlatformType, {{"x", "1"}}}, {"Second", kPlatformType, {}}});
  AdManager* manager = AdManager::sharedInstance();
  manager->init();
  // "Second" is created first; "First"'s creation leaves its settings alone.
  EXPECT_EQ(bridge.dictionary("Second").at(kScaleKey), "2");
  EXPECT_EQ(bridge.dictionary("First").at(kScaleKey), "2");
  EXPECT_EQ(manager->getBackendData("Second"), (AdManager::Settings{{kScaleKey, "2"}}));
  EXPECT_EQ(manager->getBackendData("First"), (AdManager::Settings{{kScaleKey, "2"}, {"x", "1"}}));
}

TEST_F(AdManagerTest, TheShippedDummyIsSilentAndHasNoSize) {
  AdManager* manager = AdManager::sharedInstance();
  dftest::LogCapture log;
  manager->init();
  EXPECT_EQ(manager->getModuleIdentifiers(), std::vector<std::string>{"MyAds"});
  EXPECT_EQ(manager->getModuleType(""), "dummy");
  manager->addDelegate(listener, "");
  manager->requestAd("");
  manager->setAdVisibility(true, "");
  manager->startRemoveAdButtonAnimation("");
  manager->stopRemoveAdButtonAnimation(true, "");
  EXPECT_EQ(manager->getAdDimension(""), cocos2d::Size(0.0f, 0.0f));
  step(2);
  EXPECT_TRUE(bridge.calls().empty());
  EXPECT_TRUE(listener->heard.empty());
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(manager->getBackendData("MyAds").at(kScaleKey), "2");
}

TEST_F(AdManagerTest, BeforeInitTheBannerHasNoSize) {
  declare<AdManager>({{"Banner", kPlatformType, {}}});
  bridge.answer("AdManager_getAdWidth", 640);
  EXPECT_EQ(AdManager::sharedInstance()->getAdDimension(""), cocos2d::Size(0.0f, 0.0f));
  EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(AdManagerTest, EachMessageReachesItsDelegateOperationOneFrameLater) {
  bridged();
  const struct {
    int id;
    std::vector<std::string> arguments;
    const char* heard;
  } cases[] = {
      {0, {}, "received Banner"},      {1, {"12"}, "failed Banner 12"}, {1, {"-3"}, "failed Banner -3"},
      {1, {"12x"}, "failed Banner 0"}, {1, {"12 "}, "failed Banner 0"}, {1, {""}, "failed Banner 0"},
      {1, {}, "failed Banner 0"},      {2, {}, "present Banner"},       {3, {}, "dismissed Banner"},
      {4, {}, "leave Banner"},         {5, {}, "removeAd Banner"},
  };
  for (const auto& c : cases) {
    listener->heard.clear();
    bridge.fire("AdManager", c.id, "Banner", c.arguments);
    EXPECT_TRUE(listener->heard.empty()) << c.heard;
    step();
    EXPECT_EQ(listener->heard, std::vector<std::string>{c.heard});
  }
}

TEST_F(AdManagerTest, OtherMessagesAreIgnoredAndTheirDataFreed) {
  bridged();
  dftest::LogCapture log;
  for (int id : {6, -1, 100}) bridge.fire("AdManager", id, "Banner", {"1"}, {'a', 'd', 's'});
  step();
  EXPECT_TRUE(listener->heard.empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AdManagerTest, AModulesOwnDelegatesHearItInsteadOfTheGlobalOnes) {
  declare<AdManager>({{"Banner", kPlatformType, {}}, {"Other", kPlatformType, {}}});
  AdManager* manager = AdManager::sharedInstance();
  manager->init();
  auto* own = new AdListener();
  manager->addDelegate(listener, "");
  manager->addDelegate(own, "Banner");
  bridge.fire("AdManager", 0, "Banner", {});
  bridge.fire("AdManager", 0, "Other", {});
  step();
  EXPECT_EQ(own->heard, std::vector<std::string>{"received Banner"});
  EXPECT_EQ(listener->heard, std::vector<std::string>{"received Other"});
  own->release();
}

}  // namespace
