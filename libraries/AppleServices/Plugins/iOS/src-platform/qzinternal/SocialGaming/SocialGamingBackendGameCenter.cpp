/*
 * Connects the game's social calls to the platform's game service. Setup makes the two helpers and
 * then signs in; scores and achievements are passed on to the helpers, while login and player
 * images are handled here. Achievement calls check the sign-in here, score calls in their helper.
 * Requests and quests are not offered, so nearly all of those calls are answered at once with a
 * failure or closed event. Backend and helpers hold each other until dispose, which must be called
 * to free them.
 */
#include "qzinternal/SocialGaming/SocialGamingBackendGameCenter.h"

#include "gameservices/GameServicesStandIn.h"
#include "qzinternal/SocialGaming/AchievementHelper.h"
#include "qzinternal/SocialGaming/ScoreHelper.h"
#include "qzinternal/manager/BackendDebugLog.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingManager.h"
#include "wrapper/BackendDictionary.h"
#include "wrapper/WrapperHooks.h"

namespace qzbridge {

namespace {

using dfplatform::GameServicesStandIn;

const char* yesNo(bool flag) { return flag ? "YES" : "NO"; }

}  // namespace

SocialGamingBackendGameCenter::SocialGamingBackendGameCenter(const std::string& moduleId, const BackendData& data)
    : mModuleIdentifier(moduleId),
      mEnableDebugLogs(dfplatform::BackendDictionary::getBoolean("gamecenter.debug.logs", data, true)) {
  // A copy is kept because the helpers read the configuration only at setup, after the
  // constructor's argument may be gone.
  mData = data;
}

// The service's handler holds this backend weakly, so nothing is left to undo here.
SocialGamingBackendGameCenter::~SocialGamingBackendGameCenter() = default;

// The helpers hold the backend, so they are made once it is shared, before anything can use them.
void SocialGamingBackendGameCenter::makeHelpers() {
  // A repeated setup keeps the helpers, and with them the achievement state already loaded.
  if (mAchievementHelper) return;
  mAchievementHelper = std::make_shared<AchievementHelper>(shared_from_this(), mData, mEnableDebugLogs);
  mScoreHelper = std::make_shared<ScoreHelper>(shared_from_this(), mData, mEnableDebugLogs);
}

bool SocialGamingBackendGameCenter::isAuthenticated() const { return GameServicesStandIn::shared().isAuthenticated(); }

void SocialGamingBackendGameCenter::debugLog(const std::string& operation, const std::string& lines) const {
  if (!mEnableDebugLogs) return;
  writeBackendDebugLog("SocialGamingBackendGamecenter(" + mModuleIdentifier + "): " + operation + "()\n" + lines);
}

void SocialGamingBackendGameCenter::setup() {
  // The helpers come before login because a player who is already signed in is reported from
  // within login, and the game may ask for achievements in that event.
  makeHelpers();
  login();
  debugLog("init");
}

void SocialGamingBackendGameCenter::dispose() {
  debugLog("dispose");
  // The empty id also marks the backend as disposed: the sign-in handler checks for it. The log
  // line above comes first because it still prints the id.
  mModuleIdentifier.clear();
  // The helpers hold this backend; dropping them breaks the cycle.
  if (mAchievementHelper) mAchievementHelper->dispose();
  if (mScoreHelper) mScoreHelper->dispose();
  // A callback may hold a helper for a moment longer; since its backend is already cleared, it
  // then fires nothing.
  mAchievementHelper.reset();
  mScoreHelper.reset();
  if (mHandlerInstalled) {
    // The service can be null here, and then there is no handler to replace. Otherwise an empty
    // one takes the place of ours.
    if (GameServicesStandIn* service = GameServicesStandIn::sharedIfOpen()) {
      service->setAuthenticateHandler([](const dfplatform::AuthenticateEvent&) {});
    }
    mHandlerInstalled = false;
  }
}

void SocialGamingBackendGameCenter::reportSignedIn() {
  const dfplatform::GamePlayer player = GameServicesStandIn::shared().localPlayer();
  // Remembered because requestImage loads photos only for players in this set.
  mKnownPlayers.insert(player.playerId);
  // The player is created before the login event that refers to the same id.
  SocialGamingManager::fireOnCreatePlayer(mModuleIdentifier, player.playerId, player.alias, "GC");
  SocialGamingManager::fireOnLogin(mModuleIdentifier, player.playerId);
}

void SocialGamingBackendGameCenter::login() {
  debugLog("login");
  // An existing sign-in is reported directly, and no handler is installed.
  if (isAuthenticated()) {
    reportSignedIn();
    return;
  }
  // The service keeps the handler, so it must not keep the backend alive.
  std::weak_ptr<SocialGamingBackendGameCenter> self = shared_from_this();
  mHandlerInstalled = true;
  GameServicesStandIn::shared().setAuthenticateHandler([self](const dfplatform::AuthenticateEvent& event) {
    auto backend = self.lock();
    if (!backend || backend->mModuleIdentifier.empty()) return;
    // An error is checked first, so it counts as a failed login even if the event also brings a
    // view.
    if (!event.error.empty()) {
      if (backend->mEnableDebugLogs) {
        dfplatform::WrapperHooks::log(4, "SocialGamingBackendGamecenter(" + backend->mModuleIdentifier +
                                             "): login()\n    Error at gamecenter auth: " + event.error);
      }
      SocialGamingManager::fireOnLoginFailed(backend->mModuleIdentifier);
      return;
    }
    // The service wants its sign-in view shown. No event is fired yet; the result comes with a
    // later call of this handler.
    if (event.presentView) {
      event.presentView();
      return;
    }
    if (backend->isAuthenticated()) {
      backend->reportSignedIn();
    } else {
      // No error, no view and still no sign-in also counts as a failed login.
      SocialGamingManager::fireOnLoginFailed(backend->mModuleIdentifier);
    }
  });
}

void SocialGamingBackendGameCenter::logout() {
  debugLog("logout");
  // Only the game is told. The service's sign-in is not touched, so isAuthenticated may still
  // return true.
  SocialGamingManager::fireOnLogout(mModuleIdentifier);
}

void SocialGamingBackendGameCenter::requestImage(const std::string& identifier, int64_t imageRequestType,
                                                 const std::string& imageReference) {
  debugLog("requestImage",
           "    Request Type: " + std::to_string(imageRequestType) + "\n    Image URL: " + imageReference + "\n");
  const int32_t type = static_cast<int32_t>(imageRequestType);
  // Only type 0 for a player already reported as signed in can be loaded; anything else gets the
  // no-image answer, sizes of -1 and a null pointer. The test uses the full 64-bit value, since
  // 4294967296 would become 0 in the narrowed type.
  if (imageRequestType != 0 || mKnownPlayers.count(identifier) == 0) {
    SocialGamingManager::fireOnImageLoaded(mModuleIdentifier, identifier, type, -1, -1, nullptr);
    return;
  }
  // Copies let the answer go out under the right module id even if dispose clears the member
  // first.
  const std::string module = mModuleIdentifier;
  const bool debug = mEnableDebugLogs;
  GameServicesStandIn::shared().loadPhoto(
      identifier, [module, identifier, debug](int width, int height, const std::vector<unsigned char>& rgba,
                                              const std::string& error) {
        // Four bytes per pixel: 64 by 64 gives 16384. Negative sizes count as 0, as the cast would
        // turn them into huge numbers.
        const size_t expected = static_cast<size_t>(width > 0 ? width : 0) * static_cast<size_t>(height > 0 ? height : 0) * 4;
        // Empty pictures and buffers of the wrong length are answered like an error, so the
        // reported size always matches the pixels.
        if (!error.empty() || expected == 0 || rgba.size() != expected) {
          if (debug && !error.empty()) {
            dfplatform::WrapperHooks::log(4, "SocialGamingBackendGamecenter(" + module +
                                                 "): loadPhotoForSize()\n    Error loading image: " + error);
          }
          SocialGamingManager::fireOnImageLoaded(module, identifier, 0, -1, -1, nullptr);
          return;
        }
        const Data pixels(rgba.begin(), rgba.end());
        // The pixels are a local copy, so the pointer holds only during this event.
        SocialGamingManager::fireOnImageLoaded(module, identifier, 0, width, height, &pixels);
      });
}

void SocialGamingBackendGameCenter::sendScore(const std::string& leaderboardId, int64_t score) {
  // Before setup and after dispose there is no helper, and score calls then end without an event.
  if (mScoreHelper) mScoreHelper->sendScore(leaderboardId, score);
}

void SocialGamingBackendGameCenter::requestScores(const std::string& leaderboardId, int64_t context,
                                                  int64_t timeScope, bool flag) {
  if (mScoreHelper) mScoreHelper->requestScores(leaderboardId, context, timeScope, flag);
}

void SocialGamingBackendGameCenter::showLeaderboard(const std::string& leaderboardId, int64_t context,
                                                    int64_t timeScope) {
  if (mScoreHelper) mScoreHelper->showLeaderboard(leaderboardId, context, timeScope);
}

void SocialGamingBackendGameCenter::requestAchievements() {
  // Read once, so the logged state is the one the decision below uses.
  const bool signedIn = isAuthenticated();
  debugLog("requestAchievements", std::string("    Authorized: ") + yesNo(signedIn) + "\n");
  if (signedIn && mAchievementHelper) {
    mAchievementHelper->requestAchievements();
  } else {
    SocialGamingManager::fireOnFailedToReceiveAchievements(mModuleIdentifier);
  }
}

void SocialGamingBackendGameCenter::unlockAchievement(const std::string& achievementId, bool force) {
  const bool signedIn = isAuthenticated();
  debugLog("unlockAchievement", "    Achievement ID: " + achievementId + "\n    Force Send: " + yesNo(force) +
                                    "\n    Authorized: " + yesNo(signedIn) + "\n");
  if (signedIn && mAchievementHelper) {
    mAchievementHelper->unlockAchievement(achievementId, force);
  } else {
    // No sign-in or no helper is answered as a failed submission, so the report is not queued for
    // a later login.
    SocialGamingManager::fireOnFailedToSubmitAchievement(mModuleIdentifier, achievementId);
  }
}

void SocialGamingBackendGameCenter::setAchievementProgress(const std::string& achievementId, int steps, bool force) {
  const bool signedIn = isAuthenticated();
  debugLog("setAchievementProgress", "    Achievement ID: " + achievementId + "\n    Steps: " + std::to_string(steps) +
                                         "\n    Force Send: " + yesNo(force) + "\n    Authorized: " + yesNo(signedIn) +
                                         "\n");
  if (signedIn && mAchievementHelper) {
    // The helper may answer without asking the service, or queue the report until the player's
    // state is loaded.
    mAchievementHelper->setAchievementProgress(achievementId, steps, force);
  } else {
    SocialGamingManager::fireOnFailedToSubmitAchievement(mModuleIdentifier, achievementId);
  }
}

void SocialGamingBackendGameCenter::showAchievements() {
  const bool signedIn = isAuthenticated();
  debugLog("showAchievements", std::string("    Authorized: ") + yesNo(signedIn) + "\n");
  if (signedIn && mAchievementHelper) {
    mAchievementHelper->showAchievements();
  } else {
    // Nothing was shown, but the game gets the same closed event as after a real view.
    SocialGamingManager::fireOnSocialGamingUIClosed(mModuleIdentifier);
  }
}

void SocialGamingBackendGameCenter::acceptRequest(const std::string& requestId) {
  // Requests between players are not supported here; the immediate failure carries the id so the
  // game can drop the right one.
  SocialGamingManager::fireOnFailedToAcceptRequest(mModuleIdentifier, requestId);
}

void SocialGamingBackendGameCenter::dismissRequest(const std::string& requestId) {
  SocialGamingManager::fireOnFailedToDismissRequest(mModuleIdentifier, requestId);
}

void SocialGamingBackendGameCenter::sendRequest(int, const std::optional<Data>&, const std::optional<Data>&,
                                                const std::string&) {
  SocialGamingManager::fireOnFailedToSendRequest(mModuleIdentifier, false);
}

void SocialGamingBackendGameCenter::getRequests(bool flag) {
  SocialGamingManager::fireOnFailedToReceiveRequests(mModuleIdentifier, flag);
}

void SocialGamingBackendGameCenter::showRequests() { SocialGamingManager::fireOnSocialGamingUIClosed(mModuleIdentifier); }

// Quests have no view either, so showing them reports the closed event straight away.
void SocialGamingBackendGameCenter::showQuests(const std::string&) {
  SocialGamingManager::fireOnSocialGamingUIClosed(mModuleIdentifier);
}

void SocialGamingBackendGameCenter::loadQuests() { SocialGamingManager::fireOnFailedToLoadQuests(mModuleIdentifier); }

void SocialGamingBackendGameCenter::acceptQuest(const std::string& questId) {
  SocialGamingManager::fireOnFailedToAcceptQuest(mModuleIdentifier, questId);
}

void SocialGamingBackendGameCenter::claimQuest(const std::string& questId, const std::string& secondId) {
  SocialGamingManager::fireOnFailedToClaimQuest(mModuleIdentifier, questId, secondId);
}

// Quest events are dropped silently; unlike the calls above, nothing is reported back.
void SocialGamingBackendGameCenter::sendQuestEvent(const std::string&, int) {}

}  // namespace qzbridge
