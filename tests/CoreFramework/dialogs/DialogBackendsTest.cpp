/*
 * Checks the info, rate-me, like and purchase backends through the bridge's entry functions and,
 * where a test needs their state, as objects of their own. A request asks the backend whether it
 * may show, the system dialog gives a scripted answer, and the button number goes to the backend,
 * which reports it and may open a page or request a purchase. Ratings, likes and prompt times are
 * kept in the user defaults, which a backend reads when it is created, so the order of creating a
 * backend and changing the defaults matters. Tests move the clock themselves and call step()
 * before they look at reports.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "LogCapture.h"
#include "WritableDir.h"
#include "qzinternal/dialog/DialogBackendFacebookLike.h"
#include "qzinternal/dialog/DialogBackendInfo.h"
#include "qzinternal/dialog/DialogBackendPurchaseItem.h"
#include "qzinternal/dialog/DialogBackendRateMe.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "qzinternal/manager/BillingManager/BillingManagerEntryFunctions.h"
#include "qzinternal/manager/DialogManager/DialogManager.h"
#include "qzinternal/manager/DialogManager/DialogManagerEntryFunctions.h"
#include "wrapper/FrameworkWrapper.h"
#include "wrapper/StandInSettings.h"
#include "wrapper/SystemDialog.h"
#include "wrapper/UrlOpener.h"
#include "wrapper/UserDefaults.h"

namespace dftest {
namespace {

using qzbridge::BackendData;
using qzbridge::DialogBackendRateMe;
using Strings = std::vector<std::string>;

// In seconds, like the timeouts added to it: the first rate-me prompt is due at kStart + 900.
constexpr double kStart = 1'700'000'000.0;

// Holds just the keys that the info backend insists on, so erasing any one of them makes its
// creation fail. This function and the ones below return a new map on each call, so a test can
// change its copy freely.
BackendData infoSettings() {
  return {{"info.title", "Info"},
          {"info.message", "Fonts: Bebas, Merriweather"},
          {"info.back.button", "OK"},
          {"info.policy.button", "Privacy"},
          {"info.policy.url", "https://privacy.example.invalid/p"}};
}
// Gives no rateme.url, so the address is built from the application identifier; with that erased
// as well, no backend is made.
BackendData rateMeSettings() {
  return {{"rateme.title", "Rate"},
          {"rateme.message", "Like the game?"},
          {"rateme.later.button", "Later"},
          {"rateme.rate.button", "Rate now"},
          {"rateme.application.identifier", "123456"}};
}
BackendData likeSettings() {
  return {{"facebook.title", "Like"},
          {"facebook.message", "Like us"},
          {"facebook.back.button", "Back"},
          {"facebook.like.button", "Like"},
          {"facebook.like.url", "https://social.example.invalid/game"}};
}
// The module and item names come back in the button test, which recognises a purchase by a journal
// line that contains both, so the two places have to agree.
BackendData purchaseSettings() {
  return {{"purchase.title", "Gold"},
          {"purchase.message", "Buy gold?"},
          {"purchase.back.button", "Back"},
          {"purchase.store.button", "Buy"},
          {"purchase.store.module", "MyBilling"},
          {"purchase.store.item", "game.gold_pack_01"}};
}

// The dialog backends on the dialog bridge, headless, with a clock the test moves and user
// defaults of their own.
class DialogBackendsTest : public BridgeTest {
 protected:
  // The clock has to be in place before a test makes its first backend, because creation already
  // works out a prompt time from it. The user defaults, scripted answers and recorded addresses
  // are shared by the whole process, so what an earlier test left is cleared here.
  void SetUp() override {
    BridgeTest::SetUp();
    dfplatform::UserDefaults::resetStandard();
    dfplatform::SystemDialog::clearScript();
    dfplatform::UrlOpener::clearRecorded();
    DialogBackendRateMe::setClock([this] { return clockNow; });
    qzbridge::registerBackendClasses();
  }
  // The clock function captures this fixture and has to be taken out before the fixture is
  // destroyed. That happens after the base teardown, which therefore still runs with a working
  // clock.
  void TearDown() override {
    BridgeTest::TearDown();
    DialogBackendRateMe::setClock(nullptr);
    dfplatform::UserDefaults::resetStandard();
  }

  // The cast gives the tests the rate-me accessors. A null pointer stays null through it, so a
  // caller that tests whether creation worked can check the result.
  static std::shared_ptr<DialogBackendRateMe> rateMe(const BackendData& data = rateMeSettings()) {
    return std::dynamic_pointer_cast<DialogBackendRateMe>(DialogBackendRateMe::create("RateMe", data));
  }
  // Uses the fixed id "D", which the button test frees again after each case. Initialising is
  // skipped when no module was made, but step() runs either way.
  bool create(const std::string& className, const BackendData& data) {
    const bool made = qzbridge::DialogManager::createModule("D", className, data);
    if (made) DialogManager_initModule("D");
    step();
    return made;
  }
  // Button reports of the module since the last call.
  Strings reports() {
    Strings out;
    // The position is kept between calls and also moves past other messages, so calling this and
    // dropping the result discards the reports made so far. Button 1 of module "D" comes out as "D
    // 1".
    for (; read_ < deliveries().size(); ++read_) {
      const Delivery& d = deliveries()[read_];
      if (d.message == qzbridge::DialogManager::kDialogButtonPressed) out.push_back(d.moduleId + " " + d.texts.at(0));
    }
    return out;
  }

  WritableDir dataDir;
  double clockNow = kStart;

 private:
  size_t read_ = 0;
};

// Minutes become seconds in ascending order: "120;30" gives 30 * 60 = 1800 and 120 * 60 = 7200,
// the same as "30;120". Without the setting the steps are 15 minutes, one day, three days and
// seven days. An empty setting is not the same as an absent one: it yields a single timeout of 0.
TEST_F(DialogBackendsTest, RateMeTimeoutsComeFromTheSettingInMinutes) {
  struct Case {
    const char* setting;  // null: absent
    std::vector<long long> seconds;
  };
  const Case cases[] = {{nullptr, {900, 86400, 259200, 604800}},
                        {"30;120", {1800, 7200}},
                        {"120;30", {1800, 7200}},
                        {"", {0}}};
  for (const Case& c : cases) {
    BackendData data = rateMeSettings();
    if (c.setting) data["rateme.timeout"] = c.setting;
    EXPECT_EQ(rateMe(data)->timeouts(), c.seconds) << (c.setting ? c.setting : "absent");
  }
}

// Each press of button 1 moves the index on, from 0 up to 3, the last of the four default
// timeouts, where it stays. The new time counts from the moment of the press: the clock stands
// still during the loop, so the differences are 86400, 259200 and then 604800 each time, without
// adding up.
TEST_F(DialogBackendsTest, EachLaterPushesThePromptToTheNextLongerTimeoutAndStaysAtTheLast) {
  auto backend = rateMe();
  EXPECT_EQ(backend->nextNotificationTime() - kStart, 900.0) << "the first prompt is due 15 minutes after the first start";
  EXPECT_FALSE(backend->checkShowDialog(0));
  clockNow = kStart + 900;
  // The due time itself already counts as due.
  EXPECT_TRUE(backend->checkShowDialog(0));
  for (double expected : {86400.0, 259200.0, 604800.0, 604800.0, 604800.0}) {
    backend->sendDialogButtonPressed(1);
    EXPECT_EQ(backend->nextNotificationTime() - clockNow, expected);
    EXPECT_FALSE(backend->hasRated());
  }
  // The state is the user defaults': a new backend, as at the next start, carries on.
  auto restarted = rateMe();
  EXPECT_EQ(restarted->timeoutIndex(), 3);
  EXPECT_EQ(restarted->nextNotificationTime(), backend->nextNotificationTime());
}

// Type 0 shows a dialog that is unanswered and due, type 1 drops the due time but still respects a
// rating or like, and type 2 shows in spite of both. Info and purchase agree to every type tried
// here.
TEST_F(DialogBackendsTest, WhoMayShowByRequestType) {
  struct Case {
    const char* name;
    std::shared_ptr<qzbridge::DialogBackend> backend;
    bool type0, type1, type2;
  };
  // Has to be made before the defaults are changed: it answers from the state it read at creation,
  // and made any later it would count as rated.
  auto notDue = rateMe();
  dfplatform::UserDefaults::standard().setBool("dialog.rateme.has.rated", true);
  // One second in the past, so that the refusal of type 0 comes from the rating and not from the
  // time.
  dfplatform::UserDefaults::standard().setDouble("dialog.rateme.next.notification.time", kStart - 1);
  dfplatform::UserDefaults::standard().setInteger("dialog.rateme.timeout.index", 1);
  auto ratedAndDue = rateMe();
  // Set before the table is built, because the like backend is created there and picks up the
  // stored like.
  dfplatform::UserDefaults::standard().setBool("dialog.facebook.has.liked", true);
  const Case cases[] = {
      {"rated", ratedAndDue, false, false, true},
      {"not due", notDue, false, true, true},
      {"info", qzbridge::DialogBackendInfo::create("I", infoSettings()), true, true, true},
      {"purchase", qzbridge::DialogBackendPurchaseItem::create("P", purchaseSettings()), true, true, true},
      {"liked", qzbridge::DialogBackendFacebookLike::create("L", likeSettings()), false, false, true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.backend) << c.name;
    EXPECT_EQ(c.backend->checkShowDialog(0), c.type0) << c.name;
    EXPECT_EQ(c.backend->checkShowDialog(1), c.type1) << c.name;
    EXPECT_EQ(c.backend->checkShowDialog(2), c.type2) << c.name;
    EXPECT_TRUE(c.backend->checkShowDialog(5)) << c.name << ": other types count as forced";
  }
}

// A rated state with time 0 and index 0 is given a prompt time of kStart + 900, which is stored.
// Moving the clock on by 5000 seconds before the restart would expose a second rescheduling, as
// that would give kStart + 5900.
TEST_F(DialogBackendsTest, AnOldRatedStateIsRescheduledOnceAndStaysRated) {
  dfplatform::UserDefaults::standard().setBool("dialog.rateme.has.rated", true);
  dfplatform::UserDefaults::standard().setDouble("dialog.rateme.next.notification.time", 0);
  dfplatform::UserDefaults::standard().setInteger("dialog.rateme.timeout.index", 0);
  auto backend = rateMe();
  EXPECT_TRUE(backend->hasRated());
  EXPECT_EQ(backend->timeoutIndex(), 0);
  EXPECT_EQ(backend->nextNotificationTime(), kStart + 900);
  clockNow += 5000;
  auto restarted = rateMe();
  EXPECT_EQ(restarted->nextNotificationTime(), kStart + 900) << "rescheduled once, not at every start";
  EXPECT_TRUE(restarted->hasRated());
}

// The settings hold text, which is turned into numbers. The fixture has emptied the user defaults,
// so the values can only come from the settings, and the last check shows that the index is also
// written to the defaults.
TEST_F(DialogBackendsTest, AStateLeftInTheSettingsSeedsTheUserDefaults) {
  BackendData data = rateMeSettings();
  data["rateme.timeout.index"] = "2";
  data["rateme.next.notification.time"] = "1700000500";
  auto backend = rateMe(data);
  EXPECT_EQ(backend->timeoutIndex(), 2);
  EXPECT_EQ(backend->nextNotificationTime(), 1700000500.0);
  EXPECT_EQ(dfplatform::UserDefaults::standard().getInteger("dialog.rateme.timeout.index"), 2);
}

// The identifier is appended to one of two pages, chosen by whether the SDK version compares below
// 7.0. A given rateme.url is used as it stands, without the identifier. An empty one counts as
// given too: the backend is then made even without an identifier, and its address is empty.
TEST_F(DialogBackendsTest, TheRateAddressIsTheStoresReviewPageUnlessOneIsGiven) {
  const std::string page = FrameworkWrapper_compareSDKVersion("7.0") < 0
                               ? dfplatform::StandInSettings::storeReviewListPage()
                               : dfplatform::StandInSettings::storeReviewPage();
  EXPECT_EQ(rateMe()->rateMeUrl(), page + "123456");
  BackendData given = rateMeSettings();
  given["rateme.url"] = "https://rate.example.invalid/";
  EXPECT_EQ(rateMe(given)->rateMeUrl(), "https://rate.example.invalid/");
  BackendData emptyWithoutId = rateMeSettings();
  emptyWithoutId.erase("rateme.application.identifier");
  emptyWithoutId["rateme.url"] = "";
  ASSERT_TRUE(rateMe(emptyWithoutId));
  EXPECT_EQ(rateMe(emptyWithoutId)->rateMeUrl(), "");
}

// Every backend takes its buttons by the numbers it reports (0 positive, 1 back), so a
// forwarded back button never opens a page or buys.
TEST_F(DialogBackendsTest, ButtonNumbersRunEachBackendsActions) {
  struct Case {
    const char* className;
    BackendData data;
    int button;
    Strings reported;
    Strings opened;
    bool purchased;
  };
  // {"*"} stands for exactly one opened address whose text is not compared, since it depends on
  // the SDK version. Button 2 is neither the positive nor the back button, and it is not even
  // reported.
  const Case cases[] = {
      {"DialogBackendInfo", infoSettings(), 0, {"D 0"}, {"https://privacy.example.invalid/p"}, false},
      {"DialogBackendInfo", infoSettings(), 1, {"D 1"}, {}, false},
      {"DialogBackendRateMe", rateMeSettings(), 0, {"D 0"}, {"*"}, false},
      {"DialogBackendRateMe", rateMeSettings(), 1, {"D 1"}, {}, false},
      {"DialogBackendFacebookLike", likeSettings(), 0, {"D 0"}, {"https://social.example.invalid/game"}, false},
      {"DialogBackendFacebookLike", likeSettings(), 1, {"D 1"}, {}, false},
      {"DialogBackendPurchaseItem", purchaseSettings(), 0, {"D 0"}, {}, true},
      {"DialogBackendPurchaseItem", purchaseSettings(), 1, {"D 1"}, {}, false},
      {"DialogBackendInfo", infoSettings(), 2, {}, {}, false},
  };
  for (const Case& c : cases) {
    const std::string label = std::string(c.className) + " " + std::to_string(c.button);
    ASSERT_TRUE(create(c.className, c.data)) << label;
    // Throws away whatever was reported up to here, so that only the press below counts.
    reports();
    dfplatform::UrlOpener::clearRecorded();
    BackendJournal::get().clear();
    // The purchase settings name their billing module by id, so a module called "MyBilling" has to
    // exist by the time the button is pressed.
    ASSERT_TRUE(BillingManager_createModule("MyBilling", "FakeBillingBackend"));
    DialogManager_sendDialogButtonPressed("D", c.button);
    step(3);
    EXPECT_EQ(reports(), c.reported) << label;
    Strings opened = dfplatform::UrlOpener::recorded();
    if (c.opened == Strings{"*"}) {
      EXPECT_EQ(opened.size(), 1u) << label;
    } else {
      EXPECT_EQ(opened, c.opened) << label;
    }
    bool purchased = false;
    for (const std::string& line : journal()) purchased = purchased || line == "MyBilling requestPurchase 'game.gold_pack_01'";
    EXPECT_EQ(purchased, c.purchased) << label;
    DialogManager_disposeModule("D");
    BillingManager_disposeModule("MyBilling");
    step();
    // The rating or like stored by this case would otherwise be picked up by the next backend of
    // that class.
    dfplatform::UserDefaults::resetStandard();
  }
}

// The system dialog counts its buttons from 1 and the backend from 0, so the answer "1" is
// reported as "D 0" and "2" as "D 1". The one opened page belongs to the first answer.
TEST_F(DialogBackendsTest, TheAlertsPositiveButtonIsItsFirstAndAnswersLikeTheBackend) {
  ASSERT_TRUE(create("DialogBackendInfo", infoSettings()));
  dfplatform::SystemDialog::scriptAnswers({"1", "2", "none"});
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(DialogManager_requestDialog("D", 0));
    step(3);
  }
  EXPECT_EQ(reports(), (Strings{"D 0", "D 1"})) << "policy, then back, then nothing for an unanswered alert";
  EXPECT_EQ(dfplatform::UrlOpener::recorded(), Strings{"https://privacy.example.invalid/p"});
}

// The backend is made at kStart, so the prompt is refused at 899 seconds and shown at 900. The
// answer "2" is the later button, which moves the next prompt to kStart + 900 + 86400.
TEST_F(DialogBackendsTest, ATimedRequestShowsRateMeOnlyWhenDue) {
  ASSERT_TRUE(create("DialogBackendRateMe", rateMeSettings()));
  dfplatform::SystemDialog::scriptAnswers({"2", "2"});
  // The pool asks with the caller's type, then requests its choice as forced.
  auto timedThroughPool = [] { return DialogManager_checkShowDialog("D", 0) && DialogManager_requestDialog("D", 2); };
  // A refused check ends the && before requestDialog() is reached; that call would show the dialog
  // anyway, because type 2 ignores the due time.
  EXPECT_FALSE(timedThroughPool());
  clockNow = kStart + 899;
  EXPECT_FALSE(timedThroughPool());
  clockNow = kStart + 900;
  EXPECT_TRUE(timedThroughPool());
  step(3);
  EXPECT_EQ(reports(), Strings{"D 1"});
  EXPECT_FALSE(timedThroughPool()) << "later moved the next prompt a day on";
}

TEST_F(DialogBackendsTest, TheLikeIsKeptAndAForcedRequestStillShowsTheDialog) {
  ASSERT_TRUE(create("DialogBackendFacebookLike", likeSettings()));
  EXPECT_TRUE(DialogManager_requestDialog("D", 0));
  DialogManager_sendDialogButtonPressed("D", 0);
  step(3);
  // The press has stored the like, so the requests of type 0 and 1 that follow are refused and
  // only the forced one goes through.
  EXPECT_TRUE(dfplatform::UserDefaults::standard().getBool("dialog.facebook.has.liked"));
  EXPECT_FALSE(DialogManager_requestDialog("D", 0));
  EXPECT_FALSE(DialogManager_requestDialog("D", 1));
  EXPECT_TRUE(DialogManager_requestDialog("D", 2));
  // A like recorded by an older release in the settings counts too.
  dfplatform::UserDefaults::standard().remove("dialog.facebook.has.liked");
  BackendData seeded = likeSettings();
  // The stored like was removed just before, so both the refusal and the flag found afterwards can
  // only come from this setting.
  seeded["facebook.has.liked"] = "true";
  auto backend = qzbridge::DialogBackendFacebookLike::create("L2", seeded);
  EXPECT_FALSE(backend->checkShowDialog(0));
  EXPECT_TRUE(dfplatform::UserDefaults::standard().getBool("dialog.facebook.has.liked"));
}

// Each row removes one key from settings that are otherwise sufficient, so the refusal and the
// logged line can be put down to that key.
TEST_F(DialogBackendsTest, EachMissingTextIsNamedAndNoBackendIsMade) {
  struct Case {
    const char* className;
    BackendData data;
    const char* key;
    const char* line;
  };
  const Case cases[] = {
      {"DialogBackendInfo", infoSettings(), "info.title", "Missing dialog title, use info.title to"},
      {"DialogBackendInfo", infoSettings(), "info.message", "Missing dialog message, use info.message to"},
      {"DialogBackendInfo", infoSettings(), "info.back.button", "Missing dialog back button text, use info.back.button"},
      {"DialogBackendInfo", infoSettings(), "info.policy.button", "Missing policy button text, use info.policy.button"},
      {"DialogBackendInfo", infoSettings(), "info.policy.url", "Missing policy url, use info.policy.url"},
      {"DialogBackendRateMe", rateMeSettings(), "rateme.rate.button", "Missing rateme button text, use rateme.rate.button"},
      {"DialogBackendRateMe", rateMeSettings(), "rateme.application.identifier",
       "Missing application identifier, use rateme.application.identifier to set an url"},
      {"DialogBackendRateMe", rateMeSettings(), "rateme.later.button", "use rateme.later.button"},
      {"DialogBackendFacebookLike", likeSettings(), "facebook.like.button", "Missing like button text, use facebook.like.button"},
      {"DialogBackendFacebookLike", likeSettings(), "facebook.like.url", "Missing facebook url, use facebook.like.url"},
      {"DialogBackendPurchaseItem", purchaseSettings(), "purchase.store.button",
       "Missing store button text, use purchase.store.button to set the store button text"},
      {"DialogBackendPurchaseItem", purchaseSettings(), "purchase.store.module",
       "Missing store module, use purchase.store.module to set the store module"},
      {"DialogBackendPurchaseItem", purchaseSettings(), "purchase.store.item",
       "Missing item identifier, use purchase.store.item to set the item identifier"},
  };
  // The rate-me and like backends log under names that differ from their class names, so the
  // expected prefix cannot be built from className.
  const std::map<std::string, std::string> logNames = {{"DialogBackendInfo", "DialogBackendInfo"},
                                                       {"DialogBackendRateMe", "DialogBackendRateme"},
                                                       {"DialogBackendFacebookLike", "DialogBackendFacebook"},
                                                       {"DialogBackendPurchaseItem", "DialogBackendPurchaseItem"}};
  for (const Case& c : cases) {
    BackendData data = c.data;
    data.erase(c.key);
    // Made anew for each row, so a line logged for an earlier key cannot satisfy these checks.
    LogCapture log;
    EXPECT_FALSE(qzbridge::DialogManager::createModule("D", c.className, data)) << c.key;
    EXPECT_TRUE(log.contains(logNames.at(c.className) + "(D): ctor()\n    ERROR initializing the plugin\n    ")) << c.key;
    EXPECT_TRUE(log.contains(c.line)) << c.key;
  }
}

}  // namespace
}  // namespace dftest
