/*
 * Feeds store reports through a recording bridge into BillingManager and checks what
 * PurchaseDelegate makes of them: gold, the list of open purchases, the saved profile, game events
 * and the calls sent back to the store. The store counts as unavailable until a test delivers its
 * yes. A fired report is handled in the next stepped frame, so the helpers fire and then step.
 * Saves are checked by reading the file into a second profile. The last tests block the writable
 * path and follow the repeated saves frame by frame.
 */
#include "util/PurchaseDelegate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "RecordingBridge.h"
#include "WritableDir.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "headless/HeadlessDriver.h"
#include "platform/FileUtils.h"
#include "qzinternal/AdBridge.h"
#include "qzinternal/AdConnectorObjC.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/BillingBridge.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzutil/AdManager.h"
#include "qzutil/BillingManager.h"
#include "qzutil/DialogManager.h"
#include "qzutil/Framework.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/InterstitialManager.h"
#include "ui/PauseOverlay.h"
#include "util/LibraryDelegate.h"

namespace {

namespace constants = qzutil::FrameworkConstants;
using qzutil::BillingManager;

constexpr int kSuccess = qzinternal::kBillingPurchaseSuccess;
constexpr int kFailure = qzinternal::kBillingPurchaseFailure;
constexpr int kRestored = qzinternal::kBillingPurchaseRestored;

// The purchase events, as "event first second", a gold change with "player" when it names the
// profile's player.
class PurchaseEvents : public IGameEventReceiver {
 public:
  PurchaseEvents() {
    for (GameEvent event : {EVENT_GOLD_CHANGED, EVENT_PRODUCT_INFO_RECEIVED, EVENT_PURCHASE_FINISHED}) {
      GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, 0);
    }
  }
  // The shared dispatcher outlives this object and must not keep its address.
  ~PurchaseEvents() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    std::string line = std::to_string(message.getEventID()) + " " + std::to_string(message.getArg1()) + " " +
                       std::to_string(message.getArg2());
    // The message arrives as a base reference. A plain Message gives null here and gets no suffix,
    // so a gold change that names the profile's player reads like "101 25000 25000 player".
    const auto* player = dynamic_cast<const PlayerMessage*>(&message);
    if (player && player->getPlayer() == dunefront::Utility::getProfilePlayer()) line += " player";
    heard.push_back(line);
  }
  std::vector<std::string> heard;
};

// Does nothing with clicks. Its presence in the delegate list is what tells an old dialog manager
// from a rebuilt one.
class DialogMarker : public qzutil::DialogDelegate {
 public:
  void onDialogButtonClicked(const std::string&, int32_t) override {}
};

// The delegate with the shipped billing configuration over the recording bridge, a banner
// module over it too, a profile in a temporary writable folder and a stepped director.
class PurchaseDelegateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_ = std::make_unique<cocos2d::HeadlessDriver>(960.0f, 640.0f, cocos2d::HeadlessDriver::DEFAULT_DT, false);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    qzinternal::NativeMessageHandler::startup();
    // The bridges are in place before any manager is initialised, so that the managers talk to the
    // recorder from their first call.
    bridge_.install<qzinternal::BillingBridge>();
    bridge_.install<qzinternal::AdBridge>();
    qzinternal::installConfigurationReaders();
    std::vector<qzinternal::BackendTypeRegistration> rows;
    // Keeps just the store's rows, so the other services get no backend registered here. The
    // banner row added below brings ads in over the recording bridge as well.
    for (const auto& row : qzinternal::backendTypeRegistrations()) {
      if (row.backendType == "appstore") rows.push_back(row);
    }
    rows.push_back(qzinternal::bridgeBackendType<qzutil::AdManager, qzinternal::AdConnectorObjC>("purchase.banner",
                                                                                                 "AdBackendTest"));
    qzinternal::registerBackendTypes(rows);
    // Takes the place of the ad reader installed above, so it must come after it. It declares one
    // module, "MyAds", under the backend type registered just before; that is why the expected ad
    // calls name it.
    qzutil::AdManager::setConfigurationReader(
        [](qzutil::AdManager* m) { qzinternal::applyDeclarations(m, {{"MyAds", "purchase.banner", {}}}); });
    dunefront::PlayerProfile::purgeInstance();
    dunefront::Utility::getApplicationContext()->setInt("game.tutorial", 0);
    PauseOverlay::setIgnoreFlag(false);

    qzutil::AdManager::sharedInstance()->init();
    BillingManager* billing = BillingManager::sharedInstance();
    billing->init();
    // The manager keeps this pointer, which fixes the order of purging in TearDown.
    billing->addDelegate(PurchaseDelegate::sharedInstance(), "");
    // Created last, so events from the start-up are not in the log.
    events_ = std::make_unique<PurchaseEvents>();
  }

  void TearDown() override {
    events_.reset();
    // The billing manager holds the delegate, so it goes first.
    purge<BillingManager>();
    purge<PurchaseDelegate>();
    purge<qzutil::InterstitialManager>();
    purge<LibraryDelegate>();
    purge<qzutil::DialogManager>();
    purge<qzutil::AdManager>();
    // Removes the fixture's own declaration and brings back the usual readers, so that later tests
    // do not find "MyAds".
    qzutil::AdManager::setConfigurationReader(nullptr);
    qzinternal::installConfigurationReaders();
    dunefront::PlayerProfile::purgeInstance();
    // Lets work that is still queued run out while the hook and the driver exist.
    step(5);
    PauseOverlay::setIgnoreFlag(false);
    dunefront::Utility::getApplicationContext()->setInt("game.tutorial", 0);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    driver_.reset();
  }

  // Tests create different sets of singletons; the check skips those that a test never used.
  template <class Singleton>
  static void purge() {
    if (Singleton::hasInstance()) Singleton::purgeInstance();
  }

  PurchaseDelegate* delegate() { return PurchaseDelegate::sharedInstance(); }
  void step(int frames = 1) { driver_->step(frames); }

  // The store's availability answer, delivered.
  void answerAvailability(const std::string& answer) {
    bridge_.fire("BillingManager", qzinternal::kBillingInAppPurchaseAvailable, "MyBilling", {answer});
    step();
  }
  // The yes makes the manager ask the store for item information. Clearing the record leaves a
  // test with the calls it causes itself.
  void makeAvailable() {
    answerAvailability("1");
    bridge_.clearCalls();
  }
  // A store report, delivered.
  void report(int message, const std::string& item, const std::string& value = "1") {
    bridge_.fire("BillingManager", message, "MyBilling", {item, value});
    step();
  }

  // The profile as the next start would read it.
  std::unique_ptr<dunefront::PlayerProfile> profileOnDisk() const {
    // A separate profile is loaded from the folder, so a value that exists in the shared profile's
    // memory alone cannot pass for a saved one. The achievement table is there just because
    // loading needs one.
    auto read = std::make_unique<dunefront::PlayerProfile>(dunefront::ProfileEnvironment::systemDefaults());
    dunefront::AchievementManager table;
    read->loadFrom(writable_.path(), table);
    return read;
  }
  dunefront::PlayerProfile* profile() { return dunefront::PlayerProfile::sharedInstance(); }
  std::vector<std::string>& events() { return events_->heard; }
  std::vector<std::string> lines(const std::string& prefix) const { return bridge_.lines(prefix); }
  dftest::RecordingBridge& bridge() { return bridge_; }
  void clearCalls() { bridge_.clearCalls(); }
  const std::string& writablePath() const { return writable_.path(); }
  static cocos2d::FileUtils* files() { return cocos2d::FileUtils::getInstance(); }

 private:
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
  dftest::RecordingBridge bridge_;
  std::unique_ptr<PurchaseEvents> events_;
  dftest::WritableDir writable_;
};

// The first request is remembered although the store is not available and nothing is sent. Open
// purchases are not merged by id: after the second request the list holds the same pack twice.
TEST_F(PurchaseDelegateTest, ARequestIsRememberedAndReachesTheStoreOnlyOnceAvailable) {
  delegate()->requestPurchase(constants::PURCHASE_ID_GOLD_PACK_01);
  // The flag is raised by the request itself, before the store has answered anything.
  EXPECT_TRUE(PauseOverlay::getIgnoreFlag());
  EXPECT_TRUE(delegate()->isPurchasePending(constants::PURCHASE_ID_GOLD_PACK_01));
  EXPECT_TRUE(lines("BillingManager_requestPurchase").empty()) << "purchases not yet available";

  makeAvailable();
  delegate()->requestPurchase(constants::PURCHASE_ID_GOLD_PACK_01);
  EXPECT_EQ(lines("BillingManager_requestPurchase"),
            std::vector<std::string>{"BillingManager_requestPurchase MyBilling " + constants::PURCHASE_ID_GOLD_PACK_01});
  EXPECT_EQ(delegate()->getPendingPurchases(),
            (std::vector<std::string>{constants::PURCHASE_ID_GOLD_PACK_01, constants::PURCHASE_ID_GOLD_PACK_01}));
  EXPECT_FALSE(delegate()->isPurchasePending(constants::PURCHASE_ID_GOLD_PACK_02));
}

// The answer "0" leads to no call and "1" to exactly one request for the item records. When the
// store reports those complete, the game hears it as event 111.
TEST_F(PurchaseDelegateTest, AnAvailabilityAnswerAsksForTheItemRecordsWhichTheManagerLetsThroughOnlyOnYes) {
  answerAvailability("0");
  EXPECT_TRUE(lines("BillingManager_requestItemInformation").empty());
  answerAvailability("1");
  EXPECT_EQ(lines("BillingManager_requestItemInformation"),
            std::vector<std::string>{"BillingManager_requestItemInformation MyBilling"});
  bridge().fire("BillingManager", qzinternal::kBillingItemInformationComplete, "MyBilling", {});
  step();
  EXPECT_EQ(events(), std::vector<std::string>{"111 0 0"});
}

TEST_F(PurchaseDelegateTest, EachGoldPackGrantsItsValueSavesAndTellsTheGame) {
  struct Case {
    // Refers to the constant itself, which outlives the table.
    const std::string& item;
    int gold;
    int message;
  };
  // Bought and restored packs are mixed to show that both reports grant the same way.
  const Case cases[] = {
      {constants::PURCHASE_ID_GOLD_PACK_01, 25000, kSuccess},  {constants::PURCHASE_ID_GOLD_PACK_02, 60000, kRestored},
      {constants::PURCHASE_ID_GOLD_PACK_03, 125000, kSuccess}, {constants::PURCHASE_ID_GOLD_PACK_04, 325000, kSuccess},
      {constants::PURCHASE_ID_GOLD_PACK_05, 700000, kRestored},
  };
  makeAvailable();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Gold adds up over the rounds, so the expected total is taken afresh: after the first pack's
    // 25000 the second brings the sum granted to 85000.
    const int total = profile()->getGold() + c.gold;
    events().clear();
    clearCalls();
    report(c.message, c.item);
    EXPECT_EQ(profile()->getGold(), total);
    EXPECT_EQ(profileOnDisk()->getGold(), total);
    const std::string number = std::to_string(total);
    // The gold change comes before the finished event, 116, and carries the new total in both
    // arguments.
    EXPECT_EQ(events(), (std::vector<std::string>{"101 " + number + " " + number + " player", "116 0 0"}));
    // The pack is handed back to the store as consumed, once per report.
    EXPECT_EQ(lines("BillingManager_consumePurchase"),
              std::vector<std::string>{"BillingManager_consumePurchase MyBilling " + c.item});
  }
}

// Entries stand for single requests, so a success removes one of two equal ids and the second
// success removes the other.
TEST_F(PurchaseDelegateTest, TwoRequestsForOnePackAndOneSuccessLeaveOneOpen) {
  makeAvailable();
  delegate()->requestPurchase(constants::PURCHASE_ID_GOLD_PACK_01);
  delegate()->requestPurchase(constants::PURCHASE_ID_GOLD_PACK_01);
  report(kSuccess, constants::PURCHASE_ID_GOLD_PACK_01);
  EXPECT_EQ(delegate()->getPendingPurchases(), std::vector<std::string>{constants::PURCHASE_ID_GOLD_PACK_01});
  report(kSuccess, constants::PURCHASE_ID_GOLD_PACK_01);
  EXPECT_TRUE(delegate()->getPendingPurchases().empty());
}

// The tutorial silences the gold event alone; the grant, the save and the finished event stay. The
// report is also sent without an availability answer, as handling one does not depend on it.
TEST_F(PurchaseDelegateTest, DuringTheTutorialGoldIsGrantedAndSavedWithoutAGoldEvent) {
  dunefront::Utility::getApplicationContext()->setInt("game.tutorial", 1);
  const int before = profile()->getGold();
  report(kSuccess, constants::PURCHASE_ID_GOLD_PACK_01);
  EXPECT_EQ(profile()->getGold(), before + 25000);
  EXPECT_EQ(profileOnDisk()->getGold(), before + 25000);
  EXPECT_EQ(events(), std::vector<std::string>{"116 0 0"});
}

// A known pack without a gold value and an unknown id take the same path: the entry is cleared and
// the finished event is sent, so that a waiting game can go on.
TEST_F(PurchaseDelegateTest, ItemsWorthNoGoldGrantNothingClearTheirEntryAndAreNamedInAWarning) {
  for (const std::string& item : {constants::PURCHASE_ID_GOLD_PACK_06, std::string("stray.item")}) {
    SCOPED_TRACE(item);
    delegate()->requestPurchase(item);
    const int before = profile()->getGold();
    events().clear();
    // Capture begins after the request, so the warning has to be the one line that the report
    // itself logs.
    dftest::LogCapture log;
    report(kSuccess, item);
    EXPECT_EQ(profile()->getGold(), before);
    EXPECT_FALSE(delegate()->isPurchasePending(item));
    EXPECT_EQ(events(), std::vector<std::string>{"116 0 0"});
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Warning: Purchase of " + item + " grants nothing"});
    EXPECT_TRUE(profile()->hasAds());
  }
}

// The grant does not look for an open request: the list is empty before and after, and the 60000
// are paid all the same.
TEST_F(PurchaseDelegateTest, AGrantNeverAskedForIsStillGranted) {
  const int before = profile()->getGold();
  report(kRestored, constants::PURCHASE_ID_GOLD_PACK_02);
  EXPECT_EQ(profile()->getGold(), before + 60000);
  EXPECT_TRUE(delegate()->getPendingPurchases().empty());
}

TEST_F(PurchaseDelegateTest, BuyingOrRestoringTheRemovalOfAdsSwitchesThemOffTheSameWay) {
  for (int message : {kSuccess, kRestored}) {
    SCOPED_TRACE(message);
    // The previous round switched the ads off, so both the profile and the banner are turned on
    // again before the restore is tried.
    profile()->setHasAds(true);
    qzutil::AdManager::sharedInstance()->setAdVisibility(true, "");
    // Local to the round, so the rebuilt dialog pool must have dropped it before the round ends.
    DialogMarker marker;
    qzutil::DialogManager::sharedInstance()->addDelegate(&marker, "");
    delegate()->requestPurchase(constants::PURCHASE_ID_REMOVE_ADS);
    const int gold = profile()->getGold();
    events().clear();
    clearCalls();
    report(message, constants::PURCHASE_ID_REMOVE_ADS);
    EXPECT_FALSE(profile()->hasAds());
    EXPECT_FALSE(profileOnDisk()->hasAds());
    EXPECT_EQ(profile()->getGold(), gold);
    // The removal button's animation is stopped with 0 here, while a failed purchase stops it with
    // 1; the banner is then hidden.
    EXPECT_EQ(lines("AdManager_"), (std::vector<std::string>{"AdManager_stopRemoveAdButtonAnimation MyAds 0",
                                                             "AdManager_setAdVisiblity MyAds 0"}));
    EXPECT_FALSE(qzutil::AdManager::sharedInstance()->getAdVisibility(""));
    ASSERT_TRUE(qzutil::DialogManager::hasInstance());
    EXPECT_TRUE(qzutil::DialogManager::sharedInstance()->isInitialized());
    EXPECT_TRUE(qzutil::DialogManager::sharedInstance()->getDelegates("").empty()) << "the pool was not rebuilt";
    EXPECT_FALSE(delegate()->isPurchasePending(constants::PURCHASE_ID_REMOVE_ADS));
    EXPECT_EQ(events(), std::vector<std::string>{"116 0 0"});
    EXPECT_EQ(lines("BillingManager_consumePurchase"),
              std::vector<std::string>{"BillingManager_consumePurchase MyBilling " + constants::PURCHASE_ID_REMOVE_ADS});
  }
}

// From the list pack 1, pack 2, pack 1 the failure takes the front entry, leaving pack 2, pack 1.
// The later request for the same pack stays open.
TEST_F(PurchaseDelegateTest, AFailureClearsOnlyTheFirstMatchingEntryAndGivesTheButtonBack) {
  delegate()->requestPurchase(constants::PURCHASE_ID_GOLD_PACK_01);
  delegate()->requestPurchase(constants::PURCHASE_ID_GOLD_PACK_02);
  delegate()->requestPurchase(constants::PURCHASE_ID_GOLD_PACK_01);
  const int gold = profile()->getGold();
  clearCalls();
  report(kFailure, constants::PURCHASE_ID_GOLD_PACK_01, "2");
  EXPECT_EQ(delegate()->getPendingPurchases(),
            (std::vector<std::string>{constants::PURCHASE_ID_GOLD_PACK_02, constants::PURCHASE_ID_GOLD_PACK_01}));
  EXPECT_EQ(profile()->getGold(), gold);
  EXPECT_EQ(lines(""), std::vector<std::string>{"AdManager_stopRemoveAdButtonAnimation MyAds 1"})
      << "nothing consumed";
  EXPECT_EQ(events(), std::vector<std::string>{"116 0 0"});
  EXPECT_TRUE(profile()->hasAds());
}

TEST_F(PurchaseDelegateTest, AGrantWhoseSaveFailsIsSavedOnALaterFrame) {
  const int before = profile()->getGold();
  // A writable path below a plain file cannot take the profile.
  const std::string blocker = writablePath() + "/blocker";
  // The temporary stream is closed at the end of the statement, so the plain file exists before
  // the path is moved below it.
  std::ofstream(blocker) << "x";
  files()->setWritablePath(blocker + "/");
  dftest::LogCapture log;
  report(kSuccess, constants::PURCHASE_ID_GOLD_PACK_01);
  EXPECT_TRUE(log.contains("Error: The profile could not be saved after a purchase; trying again"));
  // A failed save does not hold back the finished event, so the game does not wait for the
  // retries.
  EXPECT_EQ(events().back(), "116 0 0") << "the report goes on";
  step();  // the first retry fails too
  // Saves are retried one per frame: the frame above still met the blocked path, and the next one
  // finds a usable folder and writes the grant.
  files()->setWritablePath(writablePath() + "/");
  step();
  EXPECT_EQ(profileOnDisk()->getGold(), before + 25000);
  // Forgets the expected errors, so that any line logged in the three frames below would mean the
  // retries were still running.
  log.clear();
  step(3);
  EXPECT_TRUE(log.lines().empty()) << "a successful retry ends the retries";
}

TEST_F(PurchaseDelegateTest, AProfileThatStaysUnwritableIsTriedThreeMoreTimesThenGivenUp) {
  // Creates the profile while its folder is still usable, before the path is blocked.
  profile();
  const std::string blocker = writablePath() + "/blocker";
  std::ofstream(blocker) << "x";
  files()->setWritablePath(blocker + "/");
  dftest::LogCapture log;
  report(kSuccess, constants::PURCHASE_ID_GOLD_PACK_01);
  // More frames than there are retries, so the run also shows that nothing more is logged after
  // giving up.
  step(6);
  int retries = 0, giveUps = 0;
  for (const std::string& line : log.lines()) {
    if (line == "Error: The profile could not be saved after a purchase; trying again") ++retries;
    if (line == "Error: The profile could not be saved after a purchase; the grant is kept in memory only") ++giveUps;
  }
  // The first failed save already announces another try. With three retries the attempts end as
  // announce, announce, announce, give up: four saves, three retry lines and one final line.
  EXPECT_EQ(retries, PurchaseDelegate::kSaveRetries);
  EXPECT_EQ(giveUps, 1);
  // Gives the path back before TearDown, which still purges the profile and runs frames.
  files()->setWritablePath(writablePath() + "/");
}

}  // namespace
