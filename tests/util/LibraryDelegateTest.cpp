/*
 * Drives LibraryDelegate by direct calls and by platform messages posted to InterstitialManager,
 * then checks the gold, the saved profile, the game events and the sound pause count that result.
 * The director is stepped by hand, so a posted message takes effect when a test runs a frame. The
 * second fixture replaces posted messages with a scripted ad network and runs a whole request,
 * show and reward. Managers, delegate and profile are process-wide singletons, which is why so
 * much of the fixtures is about purging them in order.
 */
#include "util/LibraryDelegate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "WritableDir.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"
#include "headless/HeadlessDriver.h"
#include "platform/FileUtils.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzutil/AdManager.h"
#include "qzutil/DialogManager.h"
#include "qzutil/Framework.h"
#include "qzutil/InterstitialManager.h"
#include "ui/PauseOverlay.h"
#include "ads/AdsStandIn.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/InterstitialBackendUnityAds.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "wrapper/UserDefaults.h"
#include "wrapper/WrapperHooks.h"

namespace {

using qzutil::InterstitialManager;

// Messages are addressed to modules by these names, and Answers compares against kDefault to leave
// the other modules out of its counts.
constexpr const char* kDefault = "DefaultInterstitials";
constexpr const char* kRewarded = "UnityAdsRewardedInterstitial";
constexpr const char* kDaily = "UnityAdsDailyRewardInterstitial";

// Every event the delegate sends, as "event first second".
class EventLog : public IGameEventReceiver {
 public:
  // The fixture creates the log after the delegate and the manager, so events sent while those
  // start are not recorded.
  EventLog() {
    for (GameEvent event : kEvents) GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, 0);
  }
  // The dispatcher is shared and outlives the log, so it would be left with a dangling pointer
  // without this.
  ~EventLog() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    heard.push_back(std::to_string(message.getEventID()) + " " + std::to_string(message.getArg1()) + " " +
                    std::to_string(message.getArg2()));
  }
  std::vector<std::string> heard;

 private:
  // These are the numbers that open the expected strings: 101 is the gold change, 112 interstitial
  // done, 113 an ad received, 114 dismissed, 115 failed and 156 a rewarded ad finished.
  static constexpr GameEvent kEvents[] = {EVENT_GOLD_CHANGED, EVENT_INTERSTITIAL_DONE, EVENT_AD_RECEIVED,
                                          EVENT_AD_DISMISSED, EVENT_AD_FAILED,         EVENT_REWARDED_AD_FINISHED};
};

// Counts what the default module answers the global delegates.
class Answers : public qzutil::InterstitialDelegate {
 public:
  void onInterstitialReceived(const std::string&) override {}
  void onRewardedInterstitialReceived(const std::string&, int) override {}
  void onRewardedInterstitialFinished(const std::string&, int) override {}
  // Nothing in the plain fixture can supply a default ad, so a request that goes out comes back as
  // one failure and this counter doubles as a count of requests.
  void onFailedToReceiveInterstitial(const std::string& m, qzutil::InterstitialError) override {
    if (m == kDefault) ++failures;
  }
  void onPresentInterstitial(const std::string&) override {}
  void onInterstitialDismissed(const std::string& m) override {
    if (m == kDefault) ++dismissals;
  }
  void onLeaveApplication(const std::string&) override {}
  int failures = 0;
  int dismissals = 0;
};

// Counts clicks so that a test can show that none reached a delegate of a replaced dialog manager.
class Clicks : public qzutil::DialogDelegate {
 public:
  void onDialogButtonClicked(const std::string&, int32_t) override { ++heard; }
  int heard = 0;
};

// The delegate on a stepped director with the shipped service configuration, a profile in a
// temporary writable folder and a wall clock the test moves.
class LibraryDelegateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_ = std::make_unique<cocos2d::HeadlessDriver>(960.0f, 640.0f, cocos2d::HeadlessDriver::DEFAULT_DT, false);
    // Framework messages are processed from the director's update through this hook; without it a
    // posted message would stay queued however many frames run.
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    qzinternal::NativeMessageHandler::startup();
    qzinternal::installConfigurationReaders();
    // Drops a profile left by an earlier test. The temporary folder is a fixture member and so
    // exists before SetUp, ready for the profile built next.
    dunefront::PlayerProfile::purgeInstance();
    dunefront::Utility::resetSoundPauseCount();
    dunefront::Utility::getApplicationContext()->setInt("game.tutorial", 0);
    // The lambda captures the fixture, so TearDown has to take it out again before the fixture is
    // destroyed.
    LibraryDelegate::setWallClock([this] { return LibraryDelegate::WallTime{clock_, 0}; });
  }

  void TearDown() override {
    // The log goes before the managers, so nothing sent while they are torn down is recorded.
    events_.reset();
    // The manager lists both the delegate and answers_, so it is purged before the delegate and
    // while the fixture still exists. The hasInstance checks matter because a test may never have
    // created some of these singletons.
    if (InterstitialManager::hasInstance()) InterstitialManager::purgeInstance();
    if (LibraryDelegate::hasInstance()) LibraryDelegate::purgeInstance();
    if (qzutil::DialogManager::hasInstance()) qzutil::DialogManager::purgeInstance();
    if (qzutil::AdManager::hasInstance()) qzutil::AdManager::purgeInstance();
    dunefront::PlayerProfile::purgeInstance();
    // Runs work that is still queued while the hook and the driver are in place.
    step();
    LibraryDelegate::setWallClock(nullptr);
    PauseOverlay::setIgnoreFlag(false);
    dunefront::Utility::getApplicationContext()->setInt("game.tutorial", 0);
    dunefront::Utility::resetSoundPauseCount();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    driver_.reset();
  }

  // Creating the delegate is enough to set up the interstitial manager, and the delegate registers
  // itself there first. The test's own listener and the event log join afterwards, in that order,
  // so the delegate is the first to hear a module's answer. Call this before posting anything.
  LibraryDelegate* start() {
    LibraryDelegate* library = LibraryDelegate::sharedInstance();
    InterstitialManager::sharedInstance()->addDelegate(&answers_, "");
    events_ = std::make_unique<EventLog>();
    return library;
  }

  void step(int frames = 1) { driver_->step(frames); }
  // A module's answer as the platform would send it, delivered.
  void post(int messageId, const std::string& module, const std::vector<std::string>& arguments = {}) {
    InterstitialManager::postMessage(messageId, module, arguments);
    step();
  }
  std::vector<std::string>& events() { return events_->heard; }
  // Sends what is queued for the next frames.
  void drainEvents() {
    // Handling a queued event may queue another, so the queue is updated repeatedly; the limit of
    // eight rounds keeps a self-feeding event from hanging the test.
    for (int i = 0; i < 8 && GameEventDispatcher::sharedInstance()->queuedMessageCount() > 0; ++i) {
      GameEventDispatcher::sharedInstance()->update(0);
    }
  }
  std::string savedProfile() const { return writable_.path() + "/user.sav"; }

  // Read anew at each clock query, so adding to it moves the delegate's time on without waiting.
  int64_t clock_ = 1000000;
  Answers answers_;

 private:
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
  std::unique_ptr<EventLog> events_;
  dftest::WritableDir writable_;
};

TEST_F(LibraryDelegateTest, InitCopiesTheProfilesWeightsAndStartsTheManager) {
  // Has to be in the profile before start, since the weights are copied while the delegate is
  // being set up. The copy splits the key at the module name: the 3 stored under
  // "DefaultInterstitials.AdmobInterstitials.weight" is found in that module's data as
  // "AdmobInterstitials.weight" with the text "3".
  dunefront::PlayerProfile::sharedInstance()->addInterstitialWeight("DefaultInterstitials.AdmobInterstitials.weight",
                                                                    3);
  start();
  InterstitialManager* manager = InterstitialManager::sharedInstance();
  EXPECT_TRUE(manager->isInitialized());
  EXPECT_EQ(manager->getBackendData(kDefault).at("AdmobInterstitials.weight"), "3");
  const auto listeners = manager->getDelegates("");
  // The cast picks the InterstitialDelegate part of the delegate, the address the manager's list
  // holds.
  EXPECT_EQ(listeners.front(), static_cast<qzutil::InterstitialDelegate*>(LibraryDelegate::sharedInstance()));
  EXPECT_TRUE(qzutil::DialogManager::sharedInstance()->isInitialized());
}

// The pending flag swallows the second call, so two requests end in one failure. As the failure
// leaves the flag set, the third call sends nothing either and the count stays at 1.
TEST_F(LibraryDelegateTest, RequestingTheDefaultTwiceSendsOneRequestAndAFailureBlocksTheRest) {
  LibraryDelegate* library = start();
  library->requestDefaultInterstitial();
  library->requestDefaultInterstitial();
  EXPECT_TRUE(library->isPendingInterstitialRequest());
  step(3);
  EXPECT_EQ(answers_.failures, 1);
  EXPECT_TRUE(library->isPendingInterstitialRequest()) << "a failed request stays pending for the run";
  library->requestDefaultInterstitial();
  step(3);
  EXPECT_EQ(answers_.failures, 1);
}

// The wait starts at the first check made with an ad ready and the comparison is strict. With a
// refresh time of 10 and that check at 1000000, 1000010 is still refused and 1000011 is allowed.
TEST_F(LibraryDelegateTest, TheDefaultCanBeShownOnceReadyAndTheRefreshTimeHasPassed) {
  LibraryDelegate* library = start();
  dunefront::PlayerProfile::sharedInstance()->setInterstitialRefreshTime(10);
  EXPECT_FALSE(library->canShowDefaultInterstitial()) << "nothing ready";
  post(InterstitialManager::kMessageReceived, kDefault);
  EXPECT_FALSE(library->canShowDefaultInterstitial()) << "the first check starts the waiting time";
  clock_ += 10;
  EXPECT_FALSE(library->canShowDefaultInterstitial()) << "not more than the refresh time yet";
  clock_ += 1;
  EXPECT_TRUE(library->canShowDefaultInterstitial());
}

TEST_F(LibraryDelegateTest, OnlyADismissalOfTheShownDefaultSendsInterstitialDone) {
  LibraryDelegate* library = start();
  post(InterstitialManager::kMessageReceived, kDefault);
  // Nobody called showDefaultInterstitial, so this dismissal reaches the listeners but causes no
  // event.
  post(InterstitialManager::kMessageDismissed, kDefault);
  EXPECT_TRUE(events().empty()) << "not started by showDefaultInterstitial";

  library->showDefaultInterstitial();
  EXPECT_TRUE(PauseOverlay::getIgnoreFlag());
  step(2);  // the dummy dismisses it, and the new request fails
  EXPECT_EQ(events(), std::vector<std::string>({"112 1 0"}));
  // One dismissal was posted by the test and the other came from the dummy that ended the real
  // showing.
  EXPECT_EQ(answers_.dismissals, 2);
  EXPECT_EQ(answers_.failures, 1) << "the dismissal asked for the next one";
  // The dismissal used up the ready ad and the request that followed failed, so there is nothing
  // to show.
  EXPECT_FALSE(library->canShowDefaultInterstitial());
}

// A positive amount is raised to at least 150: 100 pays 150, 400 pays 400. Zero and negative
// amounts add nothing, yet they still save the profile and send both events. The gold event goes
// out during the call, while the finished event is queued and shows up only after the queue is
// drained.
TEST_F(LibraryDelegateTest, AFinishedRewardedVideoPaysAtLeast150AndAlwaysSaves) {
  struct Case {
    int amount;
    int added;
  };
  LibraryDelegate* library = start();
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  for (const Case c : {Case{100, 150}, Case{400, 400}, Case{0, 0}, Case{-3, 0}}) {
    SCOPED_TRACE(c.amount);
    const int before = profile->getGold();
    // Removes the previous round's save, so the file found below must come from this call.
    std::remove(savedProfile().c_str());
    events().clear();
    library->onRewardedInterstitialFinished(kRewarded, c.amount);
    const int total = before + c.added;
    EXPECT_EQ(profile->getGold(), total);
    EXPECT_TRUE(cocos2d::FileUtils::getInstance()->isFileExist(savedProfile()));
    // Both arguments carry the new total, not the amount added.
    EXPECT_EQ(events(), std::vector<std::string>({"101 " + std::to_string(total) + " " + std::to_string(total)}));
    drainEvents();
    EXPECT_EQ(events().back(), "156 0 0");
  }
}

TEST_F(LibraryDelegateTest, DuringTheTutorialGoldIsPaidWithoutEvents) {
  LibraryDelegate* library = start();
  // The flag lives in the application context, which outlasts the test, so the fixture resets it
  // at both ends.
  dunefront::Utility::getApplicationContext()->setInt("game.tutorial", 1);
  const int before = dunefront::PlayerProfile::sharedInstance()->getGold();
  library->onRewardedInterstitialFinished(kRewarded, 200);
  // Drained first so that an event that was merely queued would be caught as well.
  drainEvents();
  EXPECT_EQ(dunefront::PlayerProfile::sharedInstance()->getGold(), before + 200);
  EXPECT_TRUE(events().empty());
}

// The message takes the full route through the manager, but for this module the delegate leaves
// gold and events alone; otherwise the reward would be paid twice, as the daily popup pays for it.
TEST_F(LibraryDelegateTest, TheDailyRewardVideoGrantsNothingHere) {
  start();
  const int before = dunefront::PlayerProfile::sharedInstance()->getGold();
  post(InterstitialManager::kMessageRewardedFinished, kDaily, {"1"});
  drainEvents();
  EXPECT_EQ(dunefront::PlayerProfile::sharedInstance()->getGold(), before);
  EXPECT_TRUE(events().empty());
}

// Five messages give four events. A plain arrival carries 0 and a rewarded one its amount, 200;
// the failure code "2" is not passed on, and the failure of a module other than the rewarded ones
// is not reported here at all.
TEST_F(LibraryDelegateTest, TheRewardedModulesAnswersBecomeAdEvents) {
  start();
  post(InterstitialManager::kMessageReceived, kRewarded);
  post(InterstitialManager::kMessageRewardedReceived, kDaily, {"200"});
  post(InterstitialManager::kMessageFailed, kRewarded, {"2"});
  post(InterstitialManager::kMessageDismissed, kRewarded);
  post(InterstitialManager::kMessageFailed, "AdmobInterstitials", {"1"});
  EXPECT_EQ(events(), std::vector<std::string>({"113 0 0", "113 200 0", "115 0 0", "114 0 0"}));
}

// The sound pause count is lowered only for a raise the delegate made itself.
TEST_F(LibraryDelegateTest, TheSoundStaysPausedByOthersAndIsFreedOncePerShowing) {
  LibraryDelegate* library = start();
  // Stands for a second holder of the pause, so the count is 1 before the delegate does anything.
  dunefront::Utility::incrementSoundPauseCount();  // the game went to the background
  library->requestDefaultInterstitial();
  step(3);
  ASSERT_EQ(answers_.failures, 1);
  EXPECT_TRUE(dunefront::Utility::isSoundPaused()) << "a failed request lowered what it never raised";

  // Presenting raises the count from 1 to 2. Finishing and dismissal both follow, but together
  // they may take back just that one raise, leaving 1 and the sound still paused; a second
  // lowering would reach 0 here.
  post(InterstitialManager::kMessagePresent, kRewarded);
  post(InterstitialManager::kMessageRewardedFinished, kRewarded, {"200"});
  post(InterstitialManager::kMessageDismissed, kRewarded);
  EXPECT_TRUE(dunefront::Utility::isSoundPaused()) << "finish and dismissal lowered the count twice";
  dunefront::Utility::decrementSoundPauseCount();  // back in the foreground
  EXPECT_FALSE(dunefront::Utility::isSoundPaused());

  // The same sequence with no other holder: the count goes from 0 to 1 and back to 0.
  post(InterstitialManager::kMessagePresent, kRewarded);
  EXPECT_TRUE(dunefront::Utility::isSoundPaused());
  post(InterstitialManager::kMessageRewardedFinished, kRewarded, {"200"});
  post(InterstitialManager::kMessageDismissed, kRewarded);
  EXPECT_FALSE(dunefront::Utility::isSoundPaused());
}

// The update replaces the whole manager, so the old pointer must not be used after it and the new
// one has to be fetched again. Delegates are not carried over, which also means that the local
// Clicks object is no longer listed when the test ends.
TEST_F(LibraryDelegateTest, UpdatingTheDialogPoolDropsTheOldManagersDelegates) {
  start();
  qzutil::DialogManager* old = qzutil::DialogManager::sharedInstance();
  Clicks clicks;
  old->addDelegate(&clicks, "");
  LibraryDelegate::sharedInstance()->updateDialogPool();
  qzutil::DialogManager* fresh = qzutil::DialogManager::sharedInstance();
  EXPECT_TRUE(fresh->isInitialized());
  EXPECT_TRUE(fresh->getDelegates("").empty());
  EXPECT_EQ(fresh->getModuleType("InfoDialog"), "dummy") << "no dialog backend on this platform";
  // Sends a button click to the new manager's receiver; the frames below deliver it, and the old
  // delegate must not hear it.
  qzinternal::NativeMessageHandler::fireNativeCallback(fresh->getReceiverId(), 0, "InfoDialog", {"1"}, 0, nullptr);
  step(2);
  EXPECT_EQ(clicks.heard, 0);
}

// The two rewarded modules on their real backend over the ad-network stand-in, run headless
// from the stand-in's script, through the bridges to the delegate.
class InterstitialLibraryDelegateTest : public LibraryDelegateTest {
 protected:
  void SetUp() override {
    LibraryDelegateTest::SetUp();
    // The script keys live in the user defaults, outside the fixture, so leftovers are removed
    // before and after each test.
    for (const char* key : kStandInKeys) dfplatform::UserDefaults::standard().remove(key);
    // Work meant for the platform's main queue is sent to the GL thread's queue instead, so the
    // network's answers arrive during stepped frames.
    dfplatform::WrapperHooks::setMainQueue(
        [](std::function<void()> function) { qzutil::Framework::runOnGLThread(std::move(function)); });
    qzbridge::InterstitialBackendUnityAds::resetShared();
    dfplatform::AdsStandIn::reset();
    qzbridge::registerBackendClasses();
    // Has to happen before a test calls start, which initialises the manager that uses these
    // types.
    qzinternal::registerBackendTypes(qzinternal::backendTypeRegistrations());
  }
  void TearDown() override {
    qzbridge::InterstitialBackendUnityAds::resetShared();
    dfplatform::AdsStandIn::reset();
    LibraryDelegateTest::TearDown();
    // Reset after the base TearDown, whose last frame may still run work that came through the
    // main queue hook.
    dfplatform::WrapperHooks::reset();
    for (const char* key : kStandInKeys) dfplatform::UserDefaults::standard().remove(key);
  }
  static constexpr const char* kStandInKeys[] = {"standin.ads.fail", "standin.ads.show"};
};

TEST_F(InterstitialLibraryDelegateTest, AScriptedVideoEndsAsTheDelegateExpects) {
  struct Case {
    const char* module;
    bool networkFails;
    std::vector<std::string> events;
    int gold;
  };
  // Gold starts at 1000 in each round. The general offer's 200 is above the minimum of 150 and is
  // paid as it is, hence the total of 1200 in the event.
  const Case cases[] = {
      // The daily reward's popup pays for its own video: the delegate only hears it arrive.
      {kDaily, false, {"113 1 0"}, 0},
      {kRewarded, false, {"113 200 0", "101 1200 1200", "156 0 0"}, 200},
      // A network that cannot start fails the request; only the general offer reports it.
      {kDaily, true, {}, 0},
      {kRewarded, true, {"115 0 0"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.module) + (c.networkFails ? " failing" : ""));
    dfplatform::UserDefaults::standard().setBool("standin.ads.fail", c.networkFails);
    LibraryDelegate* library = start();
    dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
    profile->setGold(1000);
    // Lets the start-up finish, after which its events are cleared and the log holds just what the
    // request and the showing cause.
    step(4);
    events().clear();
    const bool daily = std::string(c.module) == kDaily;
    if (daily) {
      library->requestAdColonyDailyRewardInterstitial();
    } else {
      library->requestAdColonyRewardInterstitial();
    }
    step(4);
    // With a failing network nothing becomes ready, so these rounds end with the request.
    if (!c.networkFails) {
      EXPECT_TRUE(daily ? library->isAdColonyDailyRewardInterstitialReady()
                        : library->isAdColonyRewardInterstitialReady());
      if (daily) {
        library->showAdColonyDailyRewardInterstitial();
      } else {
        library->showAdColonyRewardInterstitial();
      }
      step(6);
    }
    drainEvents();
    EXPECT_EQ(events(), c.events);
    EXPECT_EQ(profile->getGold(), 1000 + c.gold);
    EXPECT_FALSE(dunefront::Utility::isSoundPaused()) << "the show's pause is given back";
    InterstitialManager::purgeInstance();
    LibraryDelegate::purgeInstance();
    step(2);
    qzbridge::InterstitialBackendUnityAds::resetShared();
    dfplatform::AdsStandIn::reset();
  }
}

}  // namespace
