/*
 * Points the slots of each service's table at recording thunks and gives every slot the name under
 * which its calls are logged and its answers scripted. RecordingBridge::install saves a table and
 * then picks the overload by the table's type; each overload binds the shared lifecycle slots
 * through bindLifecycle and then the service's own. The names are a contract with RecordingBridge:
 * the part before the first underscore is the service, and the endings _configure and
 * _createModule set off extra work in record. A slot that is not bound here keeps the function it
 * had before install.
 */
#include "RecordingBridge.h"

#include <string>

#include "qzinternal/AdBridge.h"
#include "qzinternal/AnalyticsBridge.h"
#include "qzinternal/BillingBridge.h"
#include "qzinternal/DialogBridge.h"
#include "qzinternal/ExpansionFileBridge.h"
#include "qzinternal/InputBridge.h"
#include "qzinternal/InterstitialBridge.h"
#include "qzinternal/VirtualCurrencyBridge.h"
#include "qzinternal/MoreGamesBridge.h"
#include "qzinternal/MultiplayerBridge.h"
#include "qzinternal/CloudStorageBridge.h"
#include "qzinternal/SocialGamingBridge.h"

namespace dftest {

namespace {

// Every table starts with the same four lifecycle entry points. The names stay for the whole
// run, as the thunks keep pointers to them; each table has one service.
template <class Table>
void bindLifecycle(Table& table, const std::string& service) {
  // Built once for each Table type, from the service given in the first call. A later install of
  // the same table reuses these strings, and another service name passed for that type would have
  // no effect.
  static const std::string names[] = {service + "_configure", service + "_createModule", service + "_initModule",
                                      service + "_disposeModule"};
  // The member pointer is a template argument, so each slot gets a thunk and a name of its own
  // even where two slots share a signature. The first number of a configure call becomes the
  // receiver id: 7 for "AdManager_configure" makes receiverId("AdManager") 7, and fire() sends
  // there.
  RecordingBridge::bind<&Table::configure>(table, names[0].c_str());
  // This name's ending makes record keep the current dictionary and then clear it. The copy is
  // filed under the module id alone, so if two services create modules with the same id, the later
  // dictionary replaces the earlier one.
  RecordingBridge::bind<&Table::createModule>(table, names[1].c_str());
  RecordingBridge::bind<&Table::initModule>(table, names[2].c_str());
  // Disposing is only logged: the module's dictionary and the service's receiver id can still be
  // read afterwards.
  RecordingBridge::bind<&Table::disposeModule>(table, names[3].c_str());
}

}  // namespace

void fillRecording(qzinternal::AdBridge& table) {
  using T = qzinternal::AdBridge;
  // The same service text is what a test passes to receiverId() and fire(), so both must change
  // together.
  bindLifecycle(table, "AdManager");
  // Literals last for the whole run, so bind can take them directly, unlike the names joined in
  // bindLifecycle.
  RecordingBridge::bind<&T::requestAd>(table, "AdManager_requestAd");
  // The spelling follows the slot. Answers and line prefixes are matched by exact text, so a test
  // has to write "Visiblity" as well.
  RecordingBridge::bind<&T::setAdVisiblity>(table, "AdManager_setAdVisiblity");
  // The two sizes are scripted apart: answer("AdManager_getAdWidth", 320) leaves the height at the
  // default 0.
  RecordingBridge::bind<&T::getAdWidth>(table, "AdManager_getAdWidth");
  RecordingBridge::bind<&T::getAdHeight>(table, "AdManager_getAdHeight");
  RecordingBridge::bind<&T::startRemoveAdButtonAnimation>(table, "AdManager_startRemoveAdButtonAnimation");
  RecordingBridge::bind<&T::stopRemoveAdButtonAnimation>(table, "AdManager_stopRemoveAdButtonAnimation");
}

void fillRecording(qzinternal::AnalyticsBridge& table) {
  using T = qzinternal::AnalyticsBridge;
  bindLifecycle(table, "AnalyticsManager");
  // Prefixes need care here: lines("AnalyticsManager_logEvent") also returns the calls of the four
  // longer logEventWith names below.
  RecordingBridge::bind<&T::logEvent>(table, "AnalyticsManager_logEvent");
  RecordingBridge::bind<&T::logEventWithValue>(table, "AnalyticsManager_logEventWithValue");
  RecordingBridge::bind<&T::logEventWithStringParameter>(table, "AnalyticsManager_logEventWithStringParameter");
  RecordingBridge::bind<&T::logEventWithIntegerParameter>(table, "AnalyticsManager_logEventWithIntegerParameter");
  RecordingBridge::bind<&T::logEventWithStringParameterAndValue>(
      table, "AnalyticsManager_logEventWithStringParameterAndValue");
  RecordingBridge::bind<&T::enterView>(table, "AnalyticsManager_enterView");
}

void fillRecording(qzinternal::BillingBridge& table) {
  using T = qzinternal::BillingBridge;
  bindLifecycle(table, "BillingManager");
  // The request slots only record. No result reaches the billing manager until the test sends one
  // with fire("BillingManager", ...), after the service has been configured.
  RecordingBridge::bind<&T::requestInAppPurchaseAvailable>(table, "BillingManager_requestInAppPurchaseAvailable");
  RecordingBridge::bind<&T::requestItemInformation>(table, "BillingManager_requestItemInformation");
  RecordingBridge::bind<&T::requestRestoreTransactions>(table, "BillingManager_requestRestoreTransactions");
  RecordingBridge::bind<&T::requestPurchase>(table, "BillingManager_requestPurchase");
  RecordingBridge::bind<&T::consumePurchase>(table, "BillingManager_consumePurchase");
}

void fillRecording(qzinternal::DialogBridge& table) {
  using T = qzinternal::DialogBridge;
  bindLifecycle(table, "DialogManager");
  // Recording a request shows no dialog and presses no button; a test reports the outcome itself
  // through fire().
  RecordingBridge::bind<&T::requestDialog>(table, "DialogManager_requestDialog");
  RecordingBridge::bind<&T::checkShowDialog>(table, "DialogManager_checkShowDialog");
  RecordingBridge::bind<&T::sendDialogButtonPressed>(table, "DialogManager_sendDialogButtonPressed");
}

void fillRecording(qzinternal::ExpansionFileBridge& table) {
  using T = qzinternal::ExpansionFileBridge;
  bindLifecycle(table, "ExpansionFileManager");
  RecordingBridge::bind<&T::checkForExpansionFiles>(table, "ExpansionFileManager_checkForExpansionFiles");
}

void fillRecording(qzinternal::CloudStorageBridge& table) {
  using T = qzinternal::CloudStorageBridge;
  bindLifecycle(table, "CloudStorageManager");
  // Login and logout also exist in the multiplayer and social tables. The service part of the name
  // keeps their log lines and scripted answers apart.
  RecordingBridge::bind<&T::login>(table, "CloudStorageManager_login");
  RecordingBridge::bind<&T::logout>(table, "CloudStorageManager_logout");
  // With nothing scripted the number is 0, so a yes-or-no slot like this one says no until a test
  // answers 1.
  RecordingBridge::bind<&T::isCloudStorageAvailable>(table, "CloudStorageManager_isCloudStorageAvailable");
  RecordingBridge::bind<&T::showSnapshots>(table, "CloudStorageManager_showSnapshots");
  RecordingBridge::bind<&T::loadSnapshots>(table, "CloudStorageManager_loadSnapshots");
  RecordingBridge::bind<&T::openSnapshot>(table, "CloudStorageManager_openSnapshot");
  RecordingBridge::bind<&T::saveSnapshot>(table, "CloudStorageManager_saveSnapshot");
  RecordingBridge::bind<&T::deleteSnapshot>(table, "CloudStorageManager_deleteSnapshot");
  RecordingBridge::bind<&T::resolveSnapshotConflict>(table, "CloudStorageManager_resolveSnapshotConflict");
  RecordingBridge::bind<&T::requestCoverImage>(table, "CloudStorageManager_requestCoverImage");
}

void fillRecording(qzinternal::MultiplayerBridge& table) {
  using T = qzinternal::MultiplayerBridge;
  bindLifecycle(table, "MultiplayerManager");
  RecordingBridge::bind<&T::login>(table, "MultiplayerManager_login");
  RecordingBridge::bind<&T::logout>(table, "MultiplayerManager_logout");
  RecordingBridge::bind<&T::startTurnBasedGame>(table, "MultiplayerManager_startTurnBasedGame");
  RecordingBridge::bind<&T::checkGames>(table, "MultiplayerManager_checkGames");
  RecordingBridge::bind<&T::requestResumableMatches>(table, "MultiplayerManager_requestResumableMatches");
  RecordingBridge::bind<&T::sendTurnData>(table, "MultiplayerManager_sendTurnData");
  RecordingBridge::bind<&T::requestAvatar>(table, "MultiplayerManager_requestAvatar");
  // Not tied to requestRematch below: a recorded rematch request changes nothing in what this slot
  // answers.
  RecordingBridge::bind<&T::canRematch>(table, "MultiplayerManager_canRematch");
  RecordingBridge::bind<&T::requestRematch>(table, "MultiplayerManager_requestRematch");
  RecordingBridge::bind<&T::finishTurnBasedGame>(table, "MultiplayerManager_finishTurnBasedGame");
  RecordingBridge::bind<&T::leaveTurnBasedGame>(table, "MultiplayerManager_leaveTurnBasedGame");
  RecordingBridge::bind<&T::cancelTurnBasedGame>(table, "MultiplayerManager_cancelTurnBasedGame");
  // A slot that returns a std::string takes the answer's text, set with answerText; any other
  // result takes the number, set with answer. Scripting the wrong one leaves the slot at 0 or an
  // empty text.
  RecordingBridge::bind<&T::getParticipantStatus>(table, "MultiplayerManager_getParticipantStatus");
  RecordingBridge::bind<&T::getPendingMatch>(table, "MultiplayerManager_getPendingMatch");
}

void fillRecording(qzinternal::MoreGamesBridge& table) {
  using T = qzinternal::MoreGamesBridge;
  bindLifecycle(table, "MoreGamesManager");
  RecordingBridge::bind<&T::displayMoreGames>(table, "MoreGamesManager_displayMoreGames");
}

void fillRecording(qzinternal::InputBridge& table) {
  using T = qzinternal::InputBridge;
  bindLifecycle(table, "InputManager");
  // Each update is kept like any other call, so the log grows with every one until clearCalls; a
  // prefix filter keeps them out of a comparison.
  RecordingBridge::bind<&T::update>(table, "InputManager_update");
}

void fillRecording(qzinternal::SocialGamingBridge& table) {
  using T = qzinternal::SocialGamingBridge;
  bindLifecycle(table, "SocialGamingManager");
  RecordingBridge::bind<&T::login>(table, "SocialGamingManager_login");
  RecordingBridge::bind<&T::logout>(table, "SocialGamingManager_logout");
  RecordingBridge::bind<&T::requestImage>(table, "SocialGamingManager_requestImage");
  RecordingBridge::bind<&T::sendScore>(table, "SocialGamingManager_sendScore");
  RecordingBridge::bind<&T::requestScores>(table, "SocialGamingManager_requestScores");
  RecordingBridge::bind<&T::showLeaderboard>(table, "SocialGamingManager_showLeaderboard");
  // The prefix "SocialGamingManager_request" finds this slot, requestImage and requestScores, but
  // not sendRequest or getRequests, as only the start of a name is compared.
  RecordingBridge::bind<&T::requestAchievements>(table, "SocialGamingManager_requestAchievements");
  RecordingBridge::bind<&T::unlockAchievement>(table, "SocialGamingManager_unlockAchievement");
  RecordingBridge::bind<&T::setAchievementProgress>(table, "SocialGamingManager_setAchievementProgress");
  RecordingBridge::bind<&T::showAchievements>(table, "SocialGamingManager_showAchievements");
  RecordingBridge::bind<&T::acceptRequest>(table, "SocialGamingManager_acceptRequest");
  RecordingBridge::bind<&T::dismissRequest>(table, "SocialGamingManager_dismissRequest");
  RecordingBridge::bind<&T::sendRequest>(table, "SocialGamingManager_sendRequest");
  RecordingBridge::bind<&T::getRequests>(table, "SocialGamingManager_getRequests");
  RecordingBridge::bind<&T::showRequests>(table, "SocialGamingManager_showRequests");
  RecordingBridge::bind<&T::showQuests>(table, "SocialGamingManager_showQuests");
  RecordingBridge::bind<&T::loadQuests>(table, "SocialGamingManager_loadQuests");
  RecordingBridge::bind<&T::acceptQuest>(table, "SocialGamingManager_acceptQuest");
  RecordingBridge::bind<&T::claimQuest>(table, "SocialGamingManager_claimQuest");
  RecordingBridge::bind<&T::sendQuestEvent>(table, "SocialGamingManager_sendQuestEvent");
}

void fillRecording(qzinternal::InterstitialBridge& table) {
  using T = qzinternal::InterstitialBridge;
  bindLifecycle(table, "InterstitialManager");
  RecordingBridge::bind<&T::requestInterstitial>(table, "InterstitialManager_requestInterstitial");
  // Readiness does not follow from a recorded requestInterstitial; the test has to script it with
  // answer("InterstitialManager_isInterstitialReady", 1).
  RecordingBridge::bind<&T::isInterstitialReady>(table, "InterstitialManager_isInterstitialReady");
  RecordingBridge::bind<&T::showInterstitial>(table, "InterstitialManager_showInterstitial");
}

void fillRecording(qzinternal::VirtualCurrencyBridge& table) {
  using T = qzinternal::VirtualCurrencyBridge;
  bindLifecycle(table, "VirtualCurrencyManager");
  RecordingBridge::bind<&T::requestOffers>(table, "VirtualCurrencyManager_requestOffers");
  // The name carries no balance back: a new amount has to come from the test through fire().
  RecordingBridge::bind<&T::requestCurrencyUpdate>(table, "VirtualCurrencyManager_requestCurrencyUpdate");
}

}  // namespace dftest
