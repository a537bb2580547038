/*
 * Follows backends through creation, setup, disposal and reconfiguration, using the C entry
 * functions that the connectors call. The fake backends write a journal line when they are
 * reached, so an empty journal means that a call is still queued or found no backend. Most work
 * waits for the next frame; cloud storage disposal is done during the call. Interstitial setup
 * additionally depends on the tracking status, which the tests replace with their own functions.
 */
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "LogCapture.h"
#include "qzinternal/manager/AdManager/AdManager.h"
#include "qzinternal/manager/AdManager/AdManagerEntryFunctions.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "qzinternal/manager/BillingManager/BillingManager.h"
#include "qzinternal/manager/BillingManager/BillingManagerEntryFunctions.h"
#include "qzinternal/manager/CloudStorageManager/CloudStorageManagerEntryFunctions.h"
#include "qzinternal/manager/InterstitialManager/InterstitialManagerEntryFunctions.h"
#include "qzinternal/manager/InterstitialManager/TrackingAuthorization.h"
#include "qzinternal/manager/MultiplayerManager/MultiplayerManagerEntryFunctions.h"
#include "wrapper/BackendDictionary.h"
#include "wrapper/FrameworkWrapper.h"

namespace dftest {
namespace {

using BridgesLifecycleTest = BridgeTest;
using Lines = std::vector<std::string>;

TEST_F(BridgesLifecycleTest, AnUnknownClassIsRefusedWithOneErrorAndTheTableIsUnchanged) {
  ASSERT_TRUE(AdManager_createModule("Banner", "FakeAdBackend"));
  LogCapture log;
  // The name Banner is already taken by a working backend. The failed attempt must leave that one
  // in place, which the request further down confirms.
  EXPECT_FALSE(AdManager_createModule("Banner", "AdBackendNowhere"));
  EXPECT_FALSE(AdManager_createModule("Other", "AdBackendNowhere"));
  EXPECT_EQ(log.lines(), (Lines{"Error: Failed to create backend AdBackendNowhere",
                                "Error: Failed to create backend AdBackendNowhere"}));
  // Still the one entry for Banner: neither failure removed it or added an empty entry for Other.
  EXPECT_EQ(qzbridge::AdManager::sBackends.size(), 1u);
  AdManager_requestAd("Banner");
  AdManager_requestAd("Other");
  step();
  EXPECT_EQ(journal(), (Lines{"Banner requestAd"}));
}

// A registered class of another kind would not answer this bridge's requests; a factory that
// answers null is a failed creation too.
TEST_F(BridgesLifecycleTest, ABackendOfAnotherKindOrANullFactoryIsAFailedCreation) {
  qzbridge::BackendRegistry::registerClass("NullBackend", [](const std::string&, const qzbridge::BackendData&) {
    return std::shared_ptr<qzbridge::Backend>();
  });
  LogCapture log;
  // FakeAdBackend is a registered class, but not a billing backend. It is refused with the same
  // error line as an unknown name.
  EXPECT_FALSE(BillingManager_createModule("Store", "FakeAdBackend"));
  EXPECT_FALSE(BillingManager_createModule("Store", "NullBackend"));
  EXPECT_EQ(log.lines(),
            (Lines{"Error: Failed to create backend FakeAdBackend", "Error: Failed to create backend NullBackend"}));
  EXPECT_TRUE(qzbridge::BillingManager::sBackends.empty());
  // The registry is shared, so the class is removed again for the tests that follow.
  qzbridge::BackendRegistry::unregisterClass("NullBackend");
}

TEST_F(BridgesLifecycleTest, TwoModulesOfOneClassGetTheirOwnBackendsIdsAndSettings) {
  const struct {
    const char* module;
    const char* value;
  } modules[] = {{"Left", "1"}, {"Right", "2"}};
  for (const auto& m : modules) {
    // Settings are collected in one shared dictionary and picked up by the next creation, so it is
    // started afresh for each module.
    FrameworkWrapper_initDictionary();
    FrameworkWrapper_insertInDictionary("appstore.debug.logs", m.value);
    ASSERT_TRUE(BillingManager_createModule(m.module, "FakeBillingBackend"));
    // The bridge releases the settings once the backend has them.
    EXPECT_TRUE(dfplatform::BackendDictionary::current().empty());
  }
  // Whole maps are compared, so a setting leaking from one module into the other would fail.
  EXPECT_EQ(BackendJournal::get().data["Left"], (qzbridge::BackendData{{"appstore.debug.logs", "1"}}));
  EXPECT_EQ(BackendJournal::get().data["Right"], (qzbridge::BackendData{{"appstore.debug.logs", "2"}}));
  EXPECT_NE(qzbridge::BillingManager::find("Left"), qzbridge::BillingManager::find("Right"));
  BillingManager_requestPurchase("Right", "gold");
  BillingManager_requestPurchase("Left", "gems");
  step();
  EXPECT_EQ(journal(), (Lines{"Right requestPurchase 'gold'", "Left requestPurchase 'gems'"}));
}

TEST_F(BridgesLifecycleTest, SetupRunsAfterTheFrameOfInit) {
  ASSERT_TRUE(AdManager_createModule(kModule, "FakeAdBackend"));
  AdManager_initModule(kModule);
  // Initialising a module that does not exist has no effect; the journal below holds the setup of
  // M1 alone.
  AdManager_initModule("Missing");
  EXPECT_TRUE(journal().empty());
  step();
  EXPECT_EQ(journal(), (Lines{"M1 setup"}));
}

// Reconfiguring disposes the backends it drops, so none outlives its module unnoticed.
TEST_F(BridgesLifecycleTest, ConfiguringAgainDisposesAndForgetsEveryBackend) {
  ASSERT_TRUE(BillingManager_createModule("A", "FakeBillingBackend"));
  ASSERT_TRUE(BillingManager_createModule("B", "FakeBillingBackend"));
  // The receiver id is the same as before: configuring drops the backends even when nothing else
  // changes. The purchase that follows therefore finds no module A.
  BillingManager_configure(receiverId_);
  BillingManager_requestPurchase("A", "gold");
  step();
  EXPECT_EQ(journal(), (Lines{"A dispose", "B dispose"}));
  EXPECT_TRUE(qzbridge::BillingManager::sBackends.empty());
}

// A disposed module is out of reach at once, although its backend hears of the disposal a frame
// later. A request posted before the disposal still arrives.
TEST_F(BridgesLifecycleTest, ARequestInTheFrameOfADisposeFindsNothingAndDisposeRunsOnce) {
  createAll(kModule);
  AdManager_disposeModule(kModule);
  AdManager_requestAd(kModule);
  // The module is already gone, so this second call must not queue another disposal.
  AdManager_disposeModule(kModule);
  EXPECT_EQ(AdManager_getAdWidth(kModule), 0);
  MultiplayerManager_login(kModule);
  MultiplayerManager_disposeModule(kModule);
  EXPECT_TRUE(journal().empty());
  step();
  // The first line is the ad backend, which got no request after its disposal. The other two are
  // the match backend, whose login was posted first and so runs first.
  EXPECT_EQ(journal(), (Lines{"M1 dispose", "M1 login", "M1 dispose"}));
  journal().clear();
  // Two further frames show that no second disposal was merely late.
  step(2);
  EXPECT_TRUE(journal().empty());
}

TEST_F(BridgesLifecycleTest, CloudStorageDisposesBeforeTheCallReturns) {
  ASSERT_TRUE(CloudStorageManager_createModule(kModule, "FakeCloudStorageBackend"));
  CloudStorageManager_disposeModule(kModule);
  EXPECT_EQ(journal(), (Lines{"M1 dispose"}));
  EXPECT_FALSE(CloudStorageManager_isCloudStorageAvailable(kModule));
  step();
  // The step adds nothing, so the disposal is not queued in addition to the immediate one.
  EXPECT_EQ(journal(), (Lines{"M1 dispose"}));
}

TEST_F(BridgesLifecycleTest, InterstitialsAreSetUpAtOnceWhenTrackingIsAuthorised) {
  int asked = 0;
  // The first function supplies the status, the second stands for asking the user and here just
  // counts. With the status already authorised the count has to stay 0.
  qzbridge::TrackingAuthorization::setForTesting([] { return qzbridge::TrackingAuthorization::kAuthorised; },
                                                 [&asked](qzbridge::TrackingAuthorization::Completion) { ++asked; });
  ASSERT_TRUE(InterstitialManager_createModule(kModule, "FakeInterstitialBackend"));
  InterstitialManager_initModule(kModule);
  step();
  EXPECT_EQ(journal(), (Lines{"M1 setup"}));
  EXPECT_EQ(asked, 0);
}

// The desktop wrapper reports tracking as authorised, so the game sets up without asking.
TEST_F(BridgesLifecycleTest, TheWrapperAnswersAuthorised) {
  EXPECT_EQ(qzbridge::TrackingAuthorization::status(), qzbridge::TrackingAuthorization::kAuthorised);
}

TEST_F(BridgesLifecycleTest, InterstitialsWaitForTheTrackingAnswer) {
  qzbridge::TrackingAuthorization::Completion pending;
  // The completion is stored instead of called, which leaves the question open for as long as the
  // test wants.
  qzbridge::TrackingAuthorization::setForTesting(
      [] { return qzbridge::TrackingAuthorization::kNotDetermined; },
      [&pending](qzbridge::TrackingAuthorization::Completion completion) { pending = std::move(completion); });
  ASSERT_TRUE(InterstitialManager_createModule(kModule, "FakeInterstitialBackend"));
  InterstitialManager_initModule(kModule);
  // However many frames pass, setup must wait for the answer and not for time.
  step(2);
  EXPECT_TRUE(journal().empty());
  // Fatal, because the completion is called right below and must have been handed over by then.
  ASSERT_TRUE(pending);
  // Whatever the answer, the module is set up on the main queue.
  pending(qzbridge::TrackingAuthorization::kDenied);
  // The answer itself does not run the setup; it queues it for the next frame.
  EXPECT_TRUE(journal().empty());
  step();
  EXPECT_EQ(journal(), (Lines{"M1 setup"}));
}

}  // namespace
}  // namespace dftest
