/*
 * Drives InterstitialManager from both ends: requests and shows go in through its methods, and
 * native messages come in through NativeMessageHandler or postMessage. Answers are queued, so a
 * test steps at least one frame before it looks at what a listener heard. Some tests run on the
 * shipped configuration, others declare a platform module and read the bridge calls it causes. The
 * last test uses no fixture and looks at the shipped bridge tables themselves.
 */
#include <gtest/gtest.h>

#include "InterstitialFixture.h"
#include "LogCapture.h"
#include "qzinternal/PluginConfiguration.h"

namespace dftest {
namespace {

using qzutil::InterstitialManager;

class InterstitialManagerTest : public InterstitialTest {
 protected:
  // The shipped configuration, listened to by one global delegate.
  InterstitialManager* startShipped() {
    InterstitialManager* manager = InterstitialManager::sharedInstance();
    // The empty module id makes this a global delegate, which hears the modules that have no
    // delegate of their own. It is added before init() so that no answer can come too early for
    // it.
    manager->addDelegate(&global, "");
    manager->init();
    return manager;
  }

  // A member rather than a local of each test, because the manager keeps its address until
  // TearDown purges the manager.
  InterstitialListener global;
};

TEST_F(InterstitialManagerTest, ADefaultRequestFailsOnceWithErrorOneAFrameLater) {
  InterstitialManager* manager = startShipped();
  manager->requestInterstitial("DefaultInterstitials");
  EXPECT_TRUE(global.heard.empty()) << "answered before the frame";
  // One frame would deliver the answer; the further ones would show a second failure if the
  // request were answered twice.
  step(3);
  EXPECT_EQ(global.heard, std::vector<std::string>({"failed DefaultInterstitials 1"}));
  EXPECT_FALSE(manager->isInterstitialReady("DefaultInterstitials"));
}

TEST_F(InterstitialManagerTest, ADefaultShowIsDismissedWithoutAPresentation) {
  InterstitialManager* manager = startShipped();
  manager->showInterstitial("DefaultInterstitials");
  step(3);
  // A caller that waits for the dismissal to go on is served even without an interstitial, and the
  // missing "present" line tells that nothing was shown.
  EXPECT_EQ(global.heard, std::vector<std::string>({"dismissed DefaultInterstitials"}));
}

TEST_F(InterstitialManagerTest, EachMessageReachesItsOperationWithItsNumber) {
  InterstitialManager* manager = startShipped();
  const int receiver = manager->getReceiverId();
  struct Case {
    int id;
    std::vector<std::string> arguments;
    const char* heard;  // null: ignored
  };
  // Numbers are read more strictly here than in key maps: "12x" gives 0, not 12, though leading
  // spaces and a minus sign are accepted. A missing argument also gives 0, and the message is
  // delivered all the same. Ids outside 0 to 6 reach no delegate.
  const Case cases[] = {
      {0, {}, "received M"},
      {1, {"200"}, "rewarded M 200"},
      {1, {"12x"}, "rewarded M 0"},
      {1, {}, "rewarded M 0"},
      {2, {"  40"}, "finished M 40"},
      {2, {"-5"}, "finished M -5"},
      {3, {"2"}, "failed M 2"},
      {3, {"two"}, "failed M 0"},
      {4, {}, "present M"},
      {5, {}, "dismissed M"},
      {6, {}, "leave M"},
      {7, {"1"}, nullptr},
      {-1, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The listener adds to its list, so it is emptied for each row; otherwise an ignored id would
    // seem to have been heard.
    global.heard.clear();
    // Addresses the manager by its receiver id, as the native side does; the call merely queues
    // the message, and step() delivers it.
    qzinternal::NativeMessageHandler::fireNativeCallback(receiver, c.id, "M", c.arguments, 0, nullptr);
    step();
    if (c.heard) {
      EXPECT_EQ(global.heard, std::vector<std::string>({c.heard}));
    } else {
      EXPECT_TRUE(global.heard.empty());
    }
  }
}

TEST_F(InterstitialManagerTest, AModuleWithItsOwnDelegateReachesOnlyItUntilItIsRemoved) {
  InterstitialManager* manager = startShipped();
  InterstitialListener own;
  const std::string daily = "UnityAdsDailyRewardInterstitial";
  manager->addDelegate(&own, daily);
  // Both messages are delivered in the same frame, yet each listener hears just one: a delegate
  // for the module takes the place of the global one instead of being added to it.
  InterstitialManager::postMessage(InterstitialManager::kMessageRewardedFinished, daily, {"1"});
  InterstitialManager::postMessage(InterstitialManager::kMessageReceived, "DefaultInterstitials", {});
  step();
  EXPECT_EQ(own.heard, std::vector<std::string>({"finished " + daily + " 1"}));
  EXPECT_EQ(global.heard, std::vector<std::string>({"received DefaultInterstitials"}));

  // With its own delegate gone, the module falls back to the global one. The removal is also
  // needed for lifetime, as own is a local that ends before TearDown purges the manager.
  manager->removeDelegate(&own, daily);
  own.heard.clear();
  global.heard.clear();
  InterstitialManager::postMessage(InterstitialManager::kMessageDismissed, daily, {});
  step();
  EXPECT_TRUE(own.heard.empty());
  EXPECT_EQ(global.heard, std::vector<std::string>({"dismissed " + daily}));
}

TEST_F(InterstitialManagerTest, AnUnconfiguredModuleLogsTheLookupAndDoesNothing) {
  InterstitialManager* manager = startShipped();
  LogCapture log;
  // Unlike a dummy module, which answers a request with a failure, an id without a module gives no
  // answer at all. A caller must not wait for one.
  manager->requestInterstitial("RewardedInterstitial");
  manager->showInterstitial("RewardedInterstitial");
  EXPECT_FALSE(manager->isInterstitialReady("RewardedInterstitial"));
  step(2);
  EXPECT_TRUE(log.contains("Error: Module RewardedInterstitial not found in module list"));
  EXPECT_TRUE(global.heard.empty());
  // The type of a module that does not exist is the text "null", not an empty string.
  EXPECT_EQ(manager->getModuleType("RewardedInterstitial"), "null");
}

TEST_F(InterstitialManagerTest, RequestsBeforeInitReachNothing) {
  // The module is declared, but modules are made in init(), which this test leaves out. Until then
  // a declared module behaves like an unknown one, and its calls do not reach the bridge.
  declare<InterstitialManager>({{"Video", kPlatformType, {}}});
  InterstitialManager* manager = InterstitialManager::sharedInstance();
  manager->addDelegate(&global, "");
  manager->requestInterstitial("Video");
  manager->showInterstitial("Video");
  EXPECT_FALSE(manager->isInterstitialReady("Video"));
  EXPECT_EQ(manager->getModuleType("Video"), "null");
  step(2);
  EXPECT_TRUE(modulesCalled("InterstitialManager_requestInterstitial").empty());
  EXPECT_TRUE(global.heard.empty());
}

TEST_F(InterstitialManagerTest, APlatformModuleForwardsItsThreeOperations) {
  declare<InterstitialManager>({{"Video", kPlatformType, {{"unityads.reward.amount", "200"}}}});
  // Sets what the recording bridge returns for this function and module, so the true below has
  // come from the bridge.
  bridge.answer("InterstitialManager_isInterstitialReady", "Video", 1);
  InterstitialManager* manager = InterstitialManager::sharedInstance();
  manager->init();
  manager->requestInterstitial("Video");
  EXPECT_TRUE(manager->isInterstitialReady("Video"));
  manager->showInterstitial("Video");
  // The first three lines come from init(): the receiver id is handed over first, then the module
  // is created and initialised. After that each call on the manager gives exactly one bridge call,
  // in the order made.
  EXPECT_EQ(bridge.lines("InterstitialManager_"),
            std::vector<std::string>(
                {"InterstitialManager_configure " + std::to_string(manager->getReceiverId()),
                 "InterstitialManager_createModule Video InterstitialBackendTest",
                 "InterstitialManager_initModule Video", "InterstitialManager_requestInterstitial Video",
                 "InterstitialManager_isInterstitialReady Video", "InterstitialManager_showInterstitial Video"}));
  EXPECT_EQ(bridge.dictionary("Video").at("unityads.reward.amount"), "200");
}

// The shipped "unityads" row stands in the table but registers only over a bound bridge, so
// until the rewarded-video backend lands both placements are dummies and no video is offered.
TEST_F(InterstitialManagerTest, TheShippedVideoTypeIsUnityAdsOnlyWhenItsBackendWasCreated) {
  const qzinternal::BackendTypeRegistration* row = nullptr;
  const auto rows = qzinternal::backendTypeRegistrations();
  for (const auto& r : rows) {
    // Points into rows, which is why the table is held in a named local and walked by reference;
    // the address of a copied element would not outlive its turn of the loop.
    if (r.backendType == "unityads") row = &r;
  }
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->available()) << "the recording table is bound";

  struct Case {
    bool created;
    const char* type;
  };
  for (const Case c : {Case{true, "unityads"}, Case{false, "dummy"}}) {
    SCOPED_TRACE(c.created);
    // The modules are fixed once init() has run, so the second case needs a new manager, with
    // readers and types set up again before it.
    if (InterstitialManager::hasInstance()) InterstitialManager::purgeInstance();
    qzinternal::installConfigurationReaders();
    qzinternal::registerBackendTypes(qzinternal::backendTypeRegistrations());
    // Has to be set before init(), which creates the modules. With 1 the placements keep the type
    // "unityads"; with 0 the backend was refused, and a dummy takes the place of each.
    bridge.answer("InterstitialManager_createModule", c.created ? 1 : 0);
    InterstitialManager* manager = InterstitialManager::sharedInstance();
    manager->init();
    EXPECT_EQ(manager->getModuleType("UnityAdsRewardedInterstitial"), c.type);
    EXPECT_EQ(manager->getModuleType("UnityAdsDailyRewardInterstitial"), c.type);
    EXPECT_EQ(manager->getModuleType("DefaultInterstitials"), "dummy");
  }
  const auto created = modulesCalled("InterstitialManager_createModule");
  // The recorded calls add up over both cases, one creation attempt in each, and the refused
  // attempt counts too. The default module is a dummy from the start and does not ask the bridge.
  EXPECT_EQ(count(created, "UnityAdsRewardedInterstitial"), 2u);
  EXPECT_EQ(count(created, "DefaultInterstitials"), 0u);
  for (const BridgeCall& call : bridge.calls()) {
    if (call.function == "InterstitialManager_createModule") {
      EXPECT_EQ(call.line(), "InterstitialManager_createModule " + call.moduleId + " InterstitialBackendUnityAds");
    }
  }
}

// The rewarded videos have a platform backend; the offer walls have none, so no type of
// theirs may register over an empty table.
TEST(InterstitialBridgeTest, TheShippedVideoTableIsBoundAndTheOfferWallTableIsNot) {
  // A plain TEST, so no recording bridge has been installed here and current() gives the tables
  // the program itself uses.
  EXPECT_TRUE(qzinternal::InterstitialBridge::current().isBound());
  EXPECT_FALSE(qzinternal::VirtualCurrencyBridge::current().isBound());
  bool listed = false;
  for (const auto& row : qzinternal::backendTypeRegistrations()) {
    if (row.backendType == "unityads") {
      listed = true;
      EXPECT_TRUE(row.available());
    }
  }
  // Without this the loop would pass just as well with no "unityads" row in the table.
  EXPECT_TRUE(listed);
}

}  // namespace
}  // namespace dftest
