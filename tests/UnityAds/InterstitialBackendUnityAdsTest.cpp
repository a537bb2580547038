#include <algorithm>
#include <string>
#include <vector>

#include "InterstitialFixture.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "qzinternal/manager/InterstitialManager/InterstitialManagerEntryFunctions.h"
#include "wrapper/UserDefaults.h"

namespace dftest {
namespace {

using Lines = std::vector<std::string>;
using InterstitialBackendUnityAdsTest = InterstitialBackendFixture;

void setDefault(const char* key, const std::string& value) {
  dfplatform::UserDefaults::standard().setString(key, value);
}

TEST_F(InterstitialBackendUnityAdsTest, ARequestBeforeSetUpIsReplayedThereAndFailsWhileTheNetworkIsNotInitialised) {
  // Uses create rather than start, because start would already run initModule and the request
  // could no longer come before it.
  ASSERT_TRUE(create(kRewarded));
  // Queued before the set-up: the backend remembers it and runs it when set-up finishes, a
  // frame before the network reports its initialisation.
  InterstitialManager_requestInterstitial(kRewarded);
  InterstitialManager_initModule(kRewarded);
  step(4);
  EXPECT_EQ(reports(), Lines{"UnityAdsRewardedInterstitial failed 3"});

  // Once initialised, a request goes through.
  clearReports();
  InterstitialManager_requestInterstitial(kRewarded);
  step(4);
  EXPECT_EQ(reports(), Lines{"UnityAdsRewardedInterstitial rewarded-received 200"});
}

TEST_F(InterstitialBackendUnityAdsTest, ALoadAnswerIsReportedOnceWithTheMappedCodeAndANewRequestMayFollow) {
  struct Case {
    const char* load;
    const char* report;
  };
  const Case cases[] = {
      {"fill", "UnityAdsRewardedInterstitial rewarded-received 200"},
      {"nofill", "UnityAdsRewardedInterstitial failed 1"},
      {"2", "UnityAdsRewardedInterstitial failed 2"},
      {"0", "UnityAdsRewardedInterstitial failed 3"},
      {"1", "UnityAdsRewardedInterstitial failed 3"},
      {"4", "UnityAdsRewardedInterstitial failed 3"},
  };
  start(kRewarded);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    setDefault("standin.ads.load", c.load);
    clearReports();
    InterstitialManager_requestInterstitial(kRewarded);
    step(30);
    EXPECT_EQ(reports(), Lines{c.report});
    // Whatever came, the module is no longer pending: a filled request after it is answered.
    setDefault("standin.ads.load", "fill");
    clearReports();
    InterstitialManager_requestInterstitial(kRewarded);
    step(4);
    EXPECT_EQ(reports(), Lines{"UnityAdsRewardedInterstitial rewarded-received 200"});
    // Spend the ready ad so the next case loads again.
    InterstitialManager_showInterstitial(kRewarded);
    step(4);
  }
}

TEST_F(InterstitialBackendUnityAdsTest, ASecondRequestWhilePendingIsIgnored) {
  start(kRewarded);
  // The one-second latency keeps the first load open when the second request comes two frames
  // later. Had that request started its own load, two lines would be reported by the end of the
  // wait.
  dfplatform::UserDefaults::standard().setDouble("standin.ads.latency", 1.0);
  InterstitialManager_requestInterstitial(kRewarded);
  step(2);
  InterstitialManager_requestInterstitial(kRewarded);
  wait(2.0f);
  EXPECT_EQ(reports(), Lines{"UnityAdsRewardedInterstitial rewarded-received 200"});
}

TEST_F(InterstitialBackendUnityAdsTest, AReadyModuleReportsItsAdAgainWithoutLoading) {
  start(kRewarded);
  InterstitialManager_requestInterstitial(kRewarded);
  step(4);
  // A load now would never be answered: only the kept ad can answer.
  setDefault("standin.ads.load", "silent");
  clearReports();
  InterstitialManager_requestInterstitial(kRewarded);
  step(2);
  EXPECT_EQ(reports(), Lines{"UnityAdsRewardedInterstitial rewarded-received 200"});
  EXPECT_TRUE(InterstitialManager_isInterstitialReady(kRewarded));
}

TEST_F(InterstitialBackendUnityAdsTest, NoAnswerWithinTwentySecondsFailsWithZeroAndALateLoadLeavesTheModuleIdle) {
  start(kRewarded);
  // The answer is due at 25 seconds, after the limit of 20. At 19.5 nothing is reported, at 20.5
  // the request has failed with 0, and at 26.5 the late load has come without a report or a ready
  // ad.
  dfplatform::UserDefaults::standard().setDouble("standin.ads.latency", 25.0);
  InterstitialManager_requestInterstitial(kRewarded);
  wait(19.5f);
  EXPECT_TRUE(reports().empty());
  wait(1.0f);
  EXPECT_EQ(reports(), Lines{"UnityAdsRewardedInterstitial failed 0"});
  clearReports();
  wait(6.0f);
  EXPECT_TRUE(reports().empty());
  EXPECT_FALSE(InterstitialManager_isInterstitialReady(kRewarded));
}

TEST_F(InterstitialBackendUnityAdsTest, TheDailyLoadSetsTheSharedFlagButTheGeneralModuleStaysNotReady) {
  start(kDaily);
  start(kRewarded);
  InterstitialManager_requestInterstitial(kDaily);
  step(4);
  EXPECT_EQ(reports(), Lines{"UnityAdsDailyRewardInterstitial rewarded-received 1"});
  EXPECT_TRUE(InterstitialManager_isInterstitialReady(kDaily));
  // Readiness is answered per module: the daily ad makes only its own module ready. Showing the
  // other one therefore ends in a dismissal with no "present" before it.
  EXPECT_FALSE(InterstitialManager_isInterstitialReady(kRewarded));
  clearReports();
  InterstitialManager_showInterstitial(kRewarded);
  step(2);
  EXPECT_EQ(reports(), Lines{"UnityAdsRewardedInterstitial dismissed"});
}

// Only a video watched to its end pays; a skipped or failed show ends without reward, so
// nobody who waits for it is left waiting and nothing is paid for nothing.
TEST_F(InterstitialBackendUnityAdsTest, OnlyAVideoWatchedToItsEndPaysInTheCycleOrder) {
  const struct {
    const char* outcome;
    Lines reported;
    const char* logged;
  } cases[] = {
      {"complete",
       {"UnityAdsRewardedInterstitial rewarded-received 200", "UnityAdsRewardedInterstitial present",
        "UnityAdsRewardedInterstitial rewarded-finished 200"},
       nullptr},
      {"skip",
       {"UnityAdsRewardedInterstitial rewarded-received 200", "UnityAdsRewardedInterstitial present",
        "UnityAdsRewardedInterstitial dismissed"},
       "video UnityAdsRewardedInterstitial was skipped before its end: no reward"},
      {"fail",
       {"UnityAdsRewardedInterstitial rewarded-received 200", "UnityAdsRewardedInterstitial dismissed"},
       "failed to show UnityAdsRewardedInterstitial (placement Rewarded_iOS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    setDefault("standin.ads.show", c.outcome);
    start(kRewarded);
    clearReports();
    // Cleared after start, so the search below sees only what the request and the show wrote, not
    // entries from set-up.
    entries.clear();
    InterstitialManager_requestInterstitial(kRewarded);
    step(4);
    InterstitialManager_showInterstitial(kRewarded);
    step(6);
    EXPECT_EQ(reports(), c.reported);
    if (c.logged) {
      const std::string logged = c.logged;
      EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                              [&](const std::string& entry) { return entry.find(logged) != std::string::npos; }));
    }
    EXPECT_FALSE(InterstitialManager_isInterstitialReady(kRewarded));
    // The next case creates a module under the same id, so this one is disposed of first.
    InterstitialManager_disposeModule(kRewarded);
    step(2);
  }
}

TEST_F(InterstitialBackendUnityAdsTest, AShowWithoutAnAdIsDismissed) {
  start(kRewarded);
  InterstitialManager_showInterstitial(kRewarded);
  step(2);
  EXPECT_EQ(reports(), Lines{"UnityAdsRewardedInterstitial dismissed"});
}

TEST_F(InterstitialBackendUnityAdsTest, AFailingInitialisationFailsEveryRequestWithThree) {
  // Set before start, because start already runs the initialisation that has to fail.
  dfplatform::UserDefaults::standard().setBool("standin.ads.fail", true);
  start(kDaily);
  InterstitialManager_requestInterstitial(kDaily);
  step(4);
  EXPECT_EQ(reports(), Lines{"UnityAdsDailyRewardInterstitial failed 3"});
}

TEST_F(InterstitialBackendUnityAdsTest, MissingIdentifiersRefuseTheModuleWithOneErrorEntry) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<std::string> missing;
  };
  // The fragments are matched literally, including the two spaces after "use" in the first. The
  // last case expects both complaints within a single entry.
  const Case cases[] = {
      {{{"unityads.ad.unit.id", "Rewarded_iOS"}}, {"Missing Unity Ads Android Game ID, use  unityads.game.id"}},
      {{{"unityads.game.id", "1234567"}}, {"Missing Unity Ads Ad Unit ID, use unityads.ad.unit.id"}},
      {{}, {"Missing Unity Ads Android Game ID", "Missing Unity Ads Ad Unit ID"}},
  };
  for (const Case& c : cases) {
    entries.clear();
    EXPECT_FALSE(createWith("Broken", c.settings));
    // Stops the test here when nothing was logged, since front() on an empty vector is undefined.
    ASSERT_FALSE(entries.empty());
    const std::string& entry = entries.front();
    EXPECT_EQ(entry.rfind("InterstitialBackendUnityAds(Broken): ctor()\n    ERROR initializing the plugin\n", 0), 0u)
        << entry;
    for (const std::string& line : c.missing) EXPECT_NE(entry.find(line), std::string::npos) << entry;
  }
}

TEST_F(InterstitialBackendUnityAdsTest, DebugEntriesAreWrittenOnlyWhenTheModuleAsksForThem) {
  for (const char* setting : {"none", "true"}) {
    SCOPED_TRACE(setting);
    entries.clear();
    ASSERT_TRUE(createWith(
        "Logged",
        {{"unityads.game.id", "1234567"}, {"unityads.ad.unit.id", "Logged_iOS"}, {"unityads.debug.logs", setting}}));
    InterstitialManager_initModule("Logged");
    step(3);
    // rfind with position 0 can match only at the start of the entry, so it tests a prefix. The
    // thread line may stand anywhere after it.
    const bool logged = std::any_of(entries.begin(), entries.end(), [](const std::string& entry) {
      return entry.rfind("InterstitialBackendUnityAds(Logged): init()\n    Android Game ID: 1234567\n", 0) == 0 &&
             entry.find("\n    Thread: UI Thread") != std::string::npos;
    });
    EXPECT_EQ(logged, std::string(setting) == "true");
    InterstitialManager_disposeModule("Logged");
    step(2);
  }
}

}  // namespace
}  // namespace dftest
