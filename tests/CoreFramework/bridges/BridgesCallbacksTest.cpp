/*
 * Fires the callbacks of the bridges and checks what arrives at the receiver: the message id, the
 * module id, the texts and, for cover images, a byte buffer. A table holds one row per callback,
 * and two tests walk it, once with configured bridges and once without. Firing puts nothing into
 * the fixture's list of deliveries by itself; the entry appears when the next frame is stepped.
 * The remaining tests cover the buffer rules and the choice of receiver.
 */
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "LogCapture.h"
#include "qzinternal/manager/AdManager/AdManager.h"
#include "qzinternal/manager/BillingManager/BillingManager.h"
#include "qzinternal/manager/CloudStorageManager/CloudStorageManager.h"
#include "qzinternal/manager/DialogManager/DialogManager.h"
#include "qzinternal/manager/ExpansionFileManager/ExpansionFileManager.h"
#include "qzinternal/manager/InterstitialManager/InterstitialManager.h"
#include "qzinternal/manager/MoreGamesManager/MoreGamesManager.h"
#include "qzinternal/manager/MultiplayerManager/MultiplayerManager.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingManager.h"
#include "qzinternal/manager/VirtualCurrencyManager/VirtualCurrencyManager.h"

namespace dftest {
namespace {

using namespace qzbridge;
using Texts = std::vector<std::string>;

// One callback together with the message it must produce. The rows fire for module "M", which is
// therefore not repeated in the expected texts but checked separately.
struct Callback {
  // Shown in the failure trace, since the rows share one test body and a failed comparison alone
  // would not tell which row it was.
  const char* name;
  // Takes no arguments: the module and the sample values are fixed inside the lambda, so the same
  // row can be fired by more than one test.
  std::function<void()> fire;
  // Ids are counted per bridge, not globally. Ad received, billing success and dialog button are
  // all 0, so an id means something only together with the bridge it came from.
  int message;
  // The arguments after the module id, in the order of the call and turned into text. A callback
  // without further arguments has an empty list here.
  Texts texts;
};

// Both buffers are passed by address and live at namespace scope, so the pointers remain valid
// past the fire call and through the frame that delivers it.
const Data kTwoBytes{'h', 'i'};
// An empty buffer behind a valid pointer, to be told apart from a null pointer.
const Data kNoBytes;

// One row per callback operation without records: its message id and its texts in order.
const std::vector<Callback>& callbacks() {
  // Built once, on the first call, and shared by the tests. Numbers are expected in decimal with
  // their sign (-7 gives "-7"), booleans as "1" or "0", and an absent optional as an empty text
  // that still holds its place: the unnamed item gives {"gold", "", ""}, not {"gold"}. The score
  // 5000000000 does not fit in 32 bits, so a narrowing on the way would change its text. The ids
  // have gaps, such as 3 for billing and 24 for multiplayer, because an id without a row here is
  // not covered by this table.
  static const std::vector<Callback> rows = {
      {"ad received", [] { AdManager::fireOnRequestAdSuccess("M"); }, 0, {}},
      {"ad failed", [] { AdManager::fireOnRequestAdFailure("M", -7); }, 1, {"-7"}},
      {"ad present", [] { AdManager::fireOnPresentAd("M"); }, 2, {}},
      {"ad dismiss", [] { AdManager::fireOnDismissAd("M"); }, 3, {}},
      {"ad leave", [] { AdManager::fireOnLeaveApplication("M"); }, 4, {}},
      {"ad remove button", [] { AdManager::fireOnPressRemoveAdButton("M"); }, 5, {}},
      {"billing success", [] { BillingManager::fireOnRequestPurchaseSuccess("M", "gold", 2); }, 0, {"gold", "2"}},
      {"billing failure 3", [] { BillingManager::fireOnRequestPurchaseFailure("M", "gold", 3); }, 1, {"gold", "3"}},
      {"billing restored", [] { BillingManager::fireOnTransactionRestored("M", "gold", 1); }, 2, {"gold", "1"}},
      {"billing unsupported", [] { BillingManager::fireOnInAppPurchaseSupported("M", false); }, 4, {"0"}},
      {"billing supported", [] { BillingManager::fireOnInAppPurchaseSupported("M", true); }, 4, {"1"}},
      {"billing information", [] { BillingManager::fireOnReceivedItemInformation("M"); }, 5, {}},
      {"billing item",
       [] { BillingManager::fireCreateNativeItemInformation("M", "gold", "Gold", "0.99"); },
       6,
       {"gold", "Gold", "0.99"}},
      {"billing item unnamed",
       [] { BillingManager::fireCreateNativeItemInformation("M", "gold", std::nullopt, std::nullopt); },
       6,
       {"gold", "", ""}},
      {"dialog button", [] { DialogManager::fireOnDialogButtonPressed("M", 1); }, 0, {"1"}},
      {"expansion", [] { ExpansionFileManager::fireOnExpansionFileAvailable("M", "main.obb"); }, 0, {"main.obb"}},
      {"interstitial received", [] { InterstitialManager::fireOnInterstitialReceived("M"); }, 0, {}},
      {"rewarded received", [] { InterstitialManager::fireOnRewardedInterstitialReceived("M", 200); }, 1, {"200"}},
      {"rewarded finished", [] { InterstitialManager::fireOnRewardedInterstitialFinished("M", 1); }, 2, {"1"}},
      {"interstitial failed", [] { InterstitialManager::fireOnFailedToReceiveInterstitial("M", 4); }, 3, {"4"}},
      {"interstitial present", [] { InterstitialManager::fireOnPresentInterstitial("M"); }, 4, {}},
      {"interstitial dismissed", [] { InterstitialManager::fireOnInterstitialDismissed("M"); }, 5, {}},
      {"interstitial leave", [] { InterstitialManager::fireOnLeaveApplication("M"); }, 6, {}},
      {"more games play", [] { MoreGamesManager::fireOnPlayButtonClicked("M"); }, 0, {}},
      {"currency closed", [] { VirtualCurrencyManager::fireOnOfferwallClosed("M"); }, 0, {}},
      {"currency update", [] { VirtualCurrencyManager::fireOnCurrencyUpdate("M", 50); }, 1, {"50"}},
      {"cloud login", [] { CloudStorageManager::fireOnLoginSuccess("M"); }, 0, {}},
      {"cloud login failed", [] { CloudStorageManager::fireOnLoginFailure("M"); }, 1, {}},
      {"cloud logout", [] { CloudStorageManager::fireOnLogoutSuccess("M"); }, 2, {}},
      {"cloud closed", [] { CloudStorageManager::fireOnSnapshotUIClosed("M"); }, 3, {}},
      {"cloud loaded",
       [] {
         // A list is spread out into one text per element, with no count in front: two names give
         // exactly two texts.
         CloudStorageManager::fireOnLoadSnapshotsSuccess("M", {"s1", "s2"});
       },
       4,
       {"s1", "s2"}},
      {"cloud load failed", [] { CloudStorageManager::fireOnLoadSnapshotsFailure("M"); }, 5, {}},
      {"cloud opened", [] { CloudStorageManager::fireOnOpenSnapshotSuccess("M", "s1", true); }, 6, {"s1", "1"}},
      {"cloud open failed", [] { CloudStorageManager::fireOnOpenSnapshotFailure("M", "s1"); }, 7, {"s1"}},
      {"cloud conflict", [] { CloudStorageManager::fireOnOpenSnapshotConflict("M", "s1", "c1"); }, 8, {"s1", "c1"}},
      {"cloud saved", [] { CloudStorageManager::fireOnSaveSnapshotSuccess("M", "s1"); }, 9, {"s1"}},
      {"cloud save failed", [] { CloudStorageManager::fireOnSaveSnapshotFailure("M", "s1"); }, 10, {"s1"}},
      {"cloud deleted", [] { CloudStorageManager::fireOnDeleteSnapshotSuccess("M", "s1"); }, 11, {"s1"}},
      {"cloud delete failed", [] { CloudStorageManager::fireOnDeleteSnapshotFailure("M", "s1"); }, 12, {"s1"}},
      {"cloud selected", [] { CloudStorageManager::fireOnSnapshotSelected("M", "s1", false); }, 13, {"s1", "0"}},
      {"cloud pending", [] { CloudStorageManager::fireOnPendingSnapshotReceived("M", "s1", true); }, 14, {"s1", "1"}},
      {"match login", [] { MultiplayerManager::fireOnLoginSuccess("M", "pl"); }, 0, {"pl"}},
      {"match login failed", [] { MultiplayerManager::fireOnLoginFailure("M"); }, 1, {}},
      {"match logout", [] { MultiplayerManager::fireOnLogoutSuccess("M"); }, 2, {}},
      {"match close", [] { MultiplayerManager::fireOnCloseUI("M"); }, 3, {}},
      {"match started", [] { MultiplayerManager::fireOnStartTurnbasedGameSuccess("M", "x"); }, 4, {"x"}},
      {"match start failed", [] { MultiplayerManager::fireOnStartTurnbasedGameFailure("M", true); }, 5, {"1"}},
      {"match resumable", [] { MultiplayerManager::fireOnRequestResumableMatchesSuccess("M", 3); }, 6, {"3"}},
      {"match resumable failed", [] { MultiplayerManager::fireOnRequestResumableMatchesFailure("M"); }, 7, {}},
      {"match turn sent", [] { MultiplayerManager::fireOnSendTurndataSuccess("M", "x"); }, 8, {"x"}},
      {"match turn failed", [] { MultiplayerManager::fireOnSendTurndataFailure("M", "x"); }, 9, {"x"}},
      {"match resumed", [] { MultiplayerManager::fireOnResumeMatchSuccess("M", "x"); }, 10, {"x"}},
      {"match resume failed", [] { MultiplayerManager::fireOnResumeMatchFailure("M", false); }, 11, {"0"}},
      {"match rematch", [] { MultiplayerManager::fireOnRequestRematchSuccess("M", "x"); }, 12, {"x"}},
      {"match rematch failed", [] { MultiplayerManager::fireOnRequestRematchFailure("M", "x"); }, 13, {"x"}},
      {"match finished", [] { MultiplayerManager::fireOnFinishMatchSuccess("M", "x"); }, 14, {"x"}},
      {"match finish failed", [] { MultiplayerManager::fireOnFinishMatchFailure("M", "x"); }, 15, {"x"}},
      {"match left", [] { MultiplayerManager::fireOnLeaveMatchSuccess("M", "x"); }, 16, {"x"}},
      {"match leave failed", [] { MultiplayerManager::fireOnLeaveMatchFailure("M", "x"); }, 17, {"x"}},
      {"match cancelled", [] { MultiplayerManager::fireOnCancelMatchSuccess("M", "x"); }, 18, {"x"}},
      {"match cancel failed", [] { MultiplayerManager::fireOnCancelMatchFailure("M", "x"); }, 19, {"x"}},
      {"match received", [] { MultiplayerManager::fireOnMatchReceived("M", "x"); }, 20, {"x"}},
      {"match removed", [] { MultiplayerManager::fireOnMatchRemoved("M", "x"); }, 21, {"x"}},
      {"invitation", [] { MultiplayerManager::fireOnInvitationReceived("M", "pl"); }, 22, {"pl"}},
      {"invitation removed", [] { MultiplayerManager::fireOnInvitationRemoved("M", "i"); }, 23, {"i"}},
      {"participant",
       [] { MultiplayerManager::createMultiplayerParticipant("M", "x", "pl", "p1", "Erwin", "av"); },
       25,
       {"x", "pl", "p1", "Erwin", "av"}},
      {"social login", [] { SocialGamingManager::fireOnLogin("M", "pl"); }, 0, {"pl"}},
      {"social login failed", [] { SocialGamingManager::fireOnLoginFailed("M"); }, 1, {}},
      {"social logout", [] { SocialGamingManager::fireOnLogout("M"); }, 2, {}},
      {"social player",
       [] { SocialGamingManager::fireOnCreatePlayer("M", "pl", "Erwin", "img"); },
       3,
       {"pl", "Erwin", "img"}},
      {"social closed", [] { SocialGamingManager::fireOnSocialGamingUIClosed("M"); }, 5, {}},
      {"score submitted",
       [] { SocialGamingManager::fireOnScoreSubmitted("M", "xp", 5000000000ll); },
       6,
       {"xp", "5000000000"}},
      {"score failed", [] { SocialGamingManager::fireOnFailedToSubmitScore("M", "xp", -1); }, 7, {"xp", "-1"}},
      {"scores failed", [] { SocialGamingManager::fireOnFailedToReceiveScores("M", "xp"); }, 9, {"xp"}},
      {"achievements failed", [] { SocialGamingManager::fireOnFailedToReceiveAchievements("M"); }, 11, {}},
      {"achievement unlocked", [] { SocialGamingManager::fireOnAchievementUnlocked("M", "a"); }, 12, {"a"}},
      {"achievement submitted", [] { SocialGamingManager::fireOnAchievementSubmitted("M", "a"); }, 13, {"a"}},
      {"achievement failed", [] { SocialGamingManager::fireOnFailedToSubmitAchievement("M", "a"); }, 14, {"a"}},
      {"recipient consumed",
       [] { SocialGamingManager::fireOnAddNativeRequestRecipient("M", "r", "p2", 2, true); },
       16,
       {"r", "p2", "2", "1"}},
      {"request sent", [] { SocialGamingManager::fireOnRequestSent("M"); }, 17, {}},
      {"request send failed", [] { SocialGamingManager::fireOnFailedToSendRequest("M", true); }, 18, {"1"}},
      {"request accepted", [] { SocialGamingManager::fireOnRequestAccepted("M", "r"); }, 19, {"r"}},
      {"request accept failed", [] { SocialGamingManager::fireOnFailedToAcceptRequest("M", "r"); }, 20, {"r"}},
      {"request dismissed", [] { SocialGamingManager::fireOnRequestDismissed("M", "r"); }, 21, {"r"}},
      {"request dismiss failed", [] { SocialGamingManager::fireOnFailedToDismissRequest("M", "r"); }, 22, {"r"}},
      {"requests failed", [] { SocialGamingManager::fireOnFailedToReceiveRequests("M", false); }, 24, {"0"}},
      {"request removed", [] { SocialGamingManager::fireOnRequestRemoved("M", "r"); }, 26, {"r"}},
      {"quest accepted", [] { SocialGamingManager::fireOnQuestAccepted("M", "q"); }, 28, {"q"}},
      {"quest accept failed", [] { SocialGamingManager::fireOnFailedToAcceptQuest("M", "q"); }, 29, {"q"}},
      {"quest claimed", [] { SocialGamingManager::fireOnQuestClaimed("M", "q"); }, 30, {"q"}},
      {"quest claim failed", [] { SocialGamingManager::fireOnFailedToClaimQuest("M", "q", "m"); }, 31, {"q", "m"}},
      {"quests loaded", [] { SocialGamingManager::fireOnQuestsLoaded("M"); }, 33, {}},
      {"quests failed", [] { SocialGamingManager::fireOnFailedToLoadQuests("M"); }, 34, {}},
      {"quest completed", [] { SocialGamingManager::fireOnQuestCompleted("M", "q", "t"); }, 35, {"q", "t"}},
  };
  // Returned by reference, which is valid for the whole run because the table is static.
  return rows;
}

using BridgesCallbacksTest = BridgeTest;

// Each row gets a frame of its own, so a failure can be tied to one callback, and a callback that
// sent two messages would fail the count.
TEST_F(BridgesCallbacksTest, EachCallbackArrivesAtTheNextFrameWithItsIdAndTexts) {
  for (const Callback& row : callbacks()) {
    SCOPED_TRACE(row.name);
    // The deliveries are not cleared between rows, so the checks compare with the count before
    // firing: the first row goes from 0 to 1, the second from 1 to 2.
    const size_t before = deliveries().size();
    row.fire();
    // Still the old count: the receiver must not be called from inside the fire function.
    EXPECT_EQ(deliveries().size(), before);
    step();
    // Fatal on purpose, because the next line takes the last element, which an empty list does not
    // have.
    ASSERT_EQ(deliveries().size(), before + 1);
    const Delivery& got = deliveries().back();
    EXPECT_EQ(got.message, row.message);
    EXPECT_EQ(got.moduleId, "M");
    EXPECT_EQ(got.texts, row.texts);
    // Plain callbacks carry texts alone; a buffer here would mean that one was attached without
    // bytes to send.
    EXPECT_FALSE(got.hasBuffer);
  }
}

// Three callbacks share one frame and must arrive in the order they were fired. Empty and null
// bytes do not suppress the message: three deliveries are expected, the last two without a buffer.
TEST_F(BridgesCallbacksTest, BytesTravelInTheirOwnBufferAndNoBytesGiveNone) {
  CloudStorageManager::fireCreateNativeCoverImage("M", "s1", &kTwoBytes);
  CloudStorageManager::fireCreateNativeCoverImage("M", "s2", &kNoBytes);
  CloudStorageManager::fireCreateNativeCoverImage("M", "s3", nullptr);
  step();
  // Fatal, because the checks below index the list.
  ASSERT_EQ(deliveries().size(), 3u);
  EXPECT_EQ(deliveries()[0].texts, Texts{"s1"});
  EXPECT_TRUE(deliveries()[0].hasBuffer);
  // Compared byte by byte, so neither a terminator nor a changed length would pass.
  EXPECT_EQ(deliveries()[0].bytes, (std::vector<char>{'h', 'i'}));
  EXPECT_FALSE(deliveries()[1].hasBuffer);
  EXPECT_FALSE(deliveries()[2].hasBuffer);
}

TEST_F(BridgesCallbacksTest, ANotConfiguredBridgeDropsItsCallbacksWithoutAWord) {
  // Receiver id 0 stands for a bridge that is not configured. The callbacks are then dropped
  // silently, unlike those for an unknown receiver, which give a warning in the next test.
  configureAll(0);
  LogCapture log;
  for (const Callback& row : callbacks()) row.fire();
  CloudStorageManager::fireCreateNativeCoverImage("M", "s1", &kTwoBytes);
  // One frame more than a delivery needs, so that a late message would be seen as well.
  step(2);
  EXPECT_TRUE(deliveries().empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(BridgesCallbacksTest, ConfigureSetsTheReceiverOfLaterCallbacks) {
  // An id the test expects nobody to have registered. It is not 0, so the bridge counts as
  // configured and does send.
  const int other = receiverId_ + 1000;
  // Reconfigures the ad bridge alone; the callback fired below has to go to the new id and no
  // longer to the fixture's receiver.
  AdManager::configure(other);
  LogCapture log;
  AdManager::fireOnPresentAd("M");
  step();
  EXPECT_TRUE(deliveries().empty());
  // Exactly one line that names the new id, which proves that the message was addressed to it and
  // not merely lost.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Warning: No receiver found: " + std::to_string(other)});
}

}  // namespace
}  // namespace dftest
