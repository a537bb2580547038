// The banner front over a recording banner module and the shipped billing configuration: what a
// player with ads and one without get, the size cache, and the remove-ads press.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingBridge.h"
#include "WritableDir.h"
#include "base/Director.h"
#include "gamedata/Analytics.h"
#include "gamedata/AnalyticsSink.h"
#include "gamedata/PlayerProfile.h"
#include "headless/HeadlessDriver.h"
#include "qzinternal/AdBridge.h"
#include "qzinternal/AdConnectorObjC.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/BillingBridge.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzutil/AdManager.h"
#include "qzutil/BillingManager.h"
#include "qzutil/FrameworkConstants.h"
#include "util/AdBannerManager.h"

namespace {

// Keeps each event as "event parameter" in the order of arrival and drops the numeric argument.
// View changes are ignored, so the list holds logged events alone and its size can be compared
// directly.
class Parameters : public dunefront::AnalyticsSink {
 public:
  void enterView(const std::string&) override {}
  void logEvent(const std::string& event, const std::string& parameter, int) override {
    heard.push_back(event + " " + parameter);
  }
  std::vector<std::string> heard;
};

// Runs the managers under a headless director whose update hook processes the framework's
// messages. That is why tests which fire a bridge message step the driver before they look at its
// effect. The managers and the profile are process-wide singletons, so they are purged around each
// test to keep one test's state out of the next.
class AdBannerManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_ = std::make_unique<cocos2d::HeadlessDriver>(480.0f, 320.0f, cocos2d::HeadlessDriver::DEFAULT_DT, false);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    qzinternal::NativeMessageHandler::startup();
    dunefront::PlayerProfile::purgeInstance();
    dunefront::Analytics::setSink(&analytics_);
  }
  void TearDown() override {
    // The sink is a member of this fixture; a pointer left in Analytics would dangle once the
    // fixture is destroyed.
    dunefront::Analytics::setSink(nullptr);
    // The ad and billing managers hold the front as their delegate, so they go first.
    purge<qzutil::AdManager>();
    purge<qzutil::BillingManager>();
    purge<AdBannerManager>();
    // Takes out the reader that withRecordedModules may have set, before the shipped readers go
    // back in for the tests that follow.
    qzutil::AdManager::setConfigurationReader(nullptr);
    qzinternal::installConfigurationReaders();
    dunefront::PlayerProfile::purgeInstance();
    driver_->step(2);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    driver_.reset();
  }
  template <class Singleton>
  static void purge() {
    // A test that never used a manager has no instance to purge.
    if (Singleton::hasInstance()) Singleton::purgeInstance();
  }
  // A banner module over the recording bridge, and the shipped store.
  void withRecordedModules() {
    // The order matters: bridges first, then the backend types, then the declarations that name
    // them, and init last, because init works from all of these. Calls made along the way are
    // cleared at the end, so a test counts only what it causes itself.
    bridge_.install<qzinternal::AdBridge>();
    bridge_.install<qzinternal::BillingBridge>();
    qzinternal::installConfigurationReaders();
    std::vector<qzinternal::BackendTypeRegistration> rows;
    // Keeps just the store rows of the shipped table and adds one banner type in place of the
    // rest. Its name, "front.banner", must match the one in the declaration below, which ties the
    // module "MyAds" to it.
    for (const auto& row : qzinternal::backendTypeRegistrations()) {
      if (row.backendType == "appstore") rows.push_back(row);
    }
    rows.push_back(
        qzinternal::bridgeBackendType<qzutil::AdManager, qzinternal::AdConnectorObjC>("front.banner", "BannerTest"));
    qzinternal::registerBackendTypes(rows);
    // Comes after installConfigurationReaders, so this declaration is the one in force when the ad
    // manager is initialised.
    qzutil::AdManager::setConfigurationReader(
        [](qzutil::AdManager* m) { qzinternal::applyDeclarations(m, {{"MyAds", "front.banner", {}}}); });
    qzutil::AdManager::sharedInstance()->init();
    qzutil::BillingManager::sharedInstance()->init();
    AdBannerManager::sharedInstance();
    bridge_.clearCalls();
  }
  // Each recorded line is one question to the module, so the count shows whether a size came from
  // the cache or was asked for.
  size_t heightQueries() const { return bridge_.lines("AdManager_getAdHeight").size(); }

  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
  dftest::RecordingBridge bridge_;
  dftest::WritableDir writable_;
  Parameters analytics_;
};

// Runs without withRecordedModules, so no recording banner module stands behind the manager. The
// repetition shows that a first call does not change what later ones return.
TEST_F(AdBannerManagerTest, TheDummyBannerIsNeverShownAndMeasuresNothing) {
  qzutil::AdManager::sharedInstance()->init();
  AdBannerManager::sharedInstance();
  for (int call = 0; call < 3; ++call) {
    EXPECT_EQ(AdBannerManager::getBannerSize(), cocos2d::Size(0.0f, 0.0f));
    EXPECT_FALSE(AdBannerManager::isBannerVisible());
  }
}

// Two calls without an answer make two queries. The third call gets the module's 50 by 320 and is
// query number three. The fourth returns the kept size, so the count stays at 3.
TEST_F(AdBannerManagerTest, TheSizeIsAskedForUntilOneArrivesThenKept) {
  withRecordedModules();
  EXPECT_EQ(AdBannerManager::getBannerSize().height, 0.0f);
  EXPECT_EQ(AdBannerManager::getBannerSize().height, 0.0f);
  EXPECT_EQ(heightQueries(), 2u) << "a zero size is asked again";
  bridge_.answer("AdManager_getAdHeight", 50);
  bridge_.answer("AdManager_getAdWidth", 320);
  const float height = AdBannerManager::getBannerSize().height;
  // Only the sign is checked, since the height may be scaled from the module's units on its way to
  // the caller.
  EXPECT_GT(height, 0.0f);
  EXPECT_EQ(AdBannerManager::getBannerSize().height, height);
  EXPECT_EQ(heightQueries(), 3u) << "kept once it arrived";

  // A player who bought the removal of ads gets no room for a banner, whatever was kept.
  dunefront::PlayerProfile::sharedInstance()->setHasAds(false);
  // The size is already cached at this point, so a zero proves that the player's state is looked
  // at before the cache.
  EXPECT_EQ(AdBannerManager::getBannerSize(), cocos2d::Size(0.0f, 0.0f));
  dunefront::PlayerProfile::sharedInstance()->setHasAds(true);
}

TEST_F(AdBannerManagerTest, APlayerWithoutAdsGetsNoBannerButAHideStillGoesThrough) {
  const struct {
    bool hasAds;
    bool visible;
    size_t requests;
  } cases[] = {{true, true, 1}, {false, false, 0}};
  withRecordedModules();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hasAds);
    bridge_.clearCalls();
    // Both cases begin with a hidden banner, so the visibility checked below is the result of
    // requestAds and not left over from the case before.
    AdBannerManager::hideBanner();
    dunefront::PlayerProfile::sharedInstance()->setHasAds(c.hasAds);
    AdBannerManager::requestAds(true);
    EXPECT_EQ(bridge_.lines("AdManager_requestAd").size(), c.requests);
    EXPECT_EQ(AdBannerManager::isBannerVisible(), c.visible);
    // An explicit show must not get round the profile: for the player without ads the banner stays
    // hidden here too.
    AdBannerManager::showBanner();
    EXPECT_EQ(AdBannerManager::isBannerVisible(), c.visible);
    AdBannerManager::hideBanner();
    EXPECT_FALSE(AdBannerManager::isBannerVisible());
    EXPECT_FALSE(bridge_.lines("AdManager_setAdVisiblity").empty()) << "the hide reaches the module";
  }
}

// The press only asks the store; what is logged is the store's answer, so a cancelled purchase
// never counts as a bought one.
TEST_F(AdBannerManagerTest, TheRemoveAdsPressBuysTheRemovalAndLogsTheStoresAnswer) {
  const struct {
    const char* what;
    int message;
    std::string value;
    const char* logged;
  } cases[] = {{"bought", qzinternal::kBillingPurchaseSuccess, "1", "Remove_Ads"},
               {"cancelled", qzinternal::kBillingPurchaseFailure, "0", "Remove_Ads_Failed"}};
  withRecordedModules();
  // Announces that purchases are available, before the first press asks for one.
  bridge_.fire("BillingManager", qzinternal::kBillingInAppPurchaseAvailable, "MyBilling", {"1"});
  driver_->step();
  const std::string removeAds = qzutil::FrameworkConstants::PURCHASE_ID_REMOVE_ADS;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bridge_.clearCalls();
    analytics_.heard.clear();
    // Calls the front's handler directly with the declared module name, as no real button exists
    // here.
    AdBannerManager::sharedInstance()->onRemoveAdButtonPressed("MyAds");
    EXPECT_EQ(bridge_.lines("BillingManager_requestPurchase"),
              std::vector<std::string>{"BillingManager_requestPurchase MyBilling " + removeAds});
    EXPECT_EQ(bridge_.lines("AdManager_startRemoveAdButtonAnimation").size(), 1u);
    driver_->step(2);
    EXPECT_TRUE(analytics_.heard.empty()) << "nothing is logged before the store answers";
    bridge_.fire("BillingManager", c.message, "MyBilling", {removeAds, c.value});
    driver_->step(2);
    ASSERT_EQ(analytics_.heard.size(), 1u);
    const std::string& heard = analytics_.heard[0];
    // Finding " Remove_Ads" is not enough, because " Remove_Ads_Failed" contains it as well. The
    // next check compares the end of the line: the last ten characters of a failed entry are
    // "Ads_Failed", so the two outcomes cannot be confused.
    EXPECT_NE(heard.find(std::string(" ") + c.logged), std::string::npos) << heard;
    EXPECT_EQ(heard.substr(heard.size() - std::string(c.logged).size()), c.logged) << heard;
    // Another purchase's answer is not the press's.
    bridge_.fire("BillingManager", qzinternal::kBillingPurchaseSuccess, "MyBilling", {removeAds, "1"});
    driver_->step(2);
    EXPECT_EQ(analytics_.heard.size(), 1u);
  }
}

}  // namespace
