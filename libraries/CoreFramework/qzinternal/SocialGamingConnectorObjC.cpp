/*
 * Forwards each connector request to the platform bridge through a SocialGamingBridge table. The
 * methods turn strings into C strings, enums into int and large counts into the bridge's range,
 * then hand a pointer to the table's member to call(), which supplies the module id that the
 * bridge expects first. current() builds the default table and isBound() tells whether a table is
 * complete. Nothing is returned to the caller from these requests.
 */
#include "qzinternal/SocialGamingConnectorObjC.h"

#include <algorithm>
#include <climits>

#include "qzinternal/manager/SocialGamingManager/SocialGamingManagerEntryFunctions.h"
#include "qzutil/SocialGamingManager.h"

namespace qzinternal {

namespace {

// The bridge counts in int: a larger count is passed as the largest it can take, so progress
// beyond it still reads as reached and a buffer is never read past what it holds.
template <class T>
int bridgeCount(T value) {
  // The minimum is taken in T, before narrowing. A uint32_t of 3000000000 becomes 2147483647,
  // while a plain cast would typically give -1294967296. T has to be able to hold INT_MAX, as the
  // uint32_t and uint64_t used here can.
  return static_cast<int>(std::min<T>(value, static_cast<T>(INT_MAX)));
}

// The connector passes steps already clamped to the bridge's int.
void setAchievementProgressEntry(const char* moduleId, const char* achievementId, uint32_t steps, bool force) {
  // The table's entry takes uint32_t and the bridge function takes int, so their pointer types
  // differ and the function cannot be put in the table directly. The cast keeps the value as long
  // as steps is at most INT_MAX.
  SocialGamingManager_setAchievementProgress(moduleId, achievementId, static_cast<int>(steps), force);
}

}  // namespace

SocialGamingBridge& SocialGamingBridge::current() {
  // Built on the first call and shared by all later ones; the returned reference is writable, so a
  // changed entry is seen by whoever asks next. The entries are matched by position and must
  // follow the member order of SocialGamingBridge. The compiler catches a wrong order only where
  // the signatures differ.
  static SocialGamingBridge table{&SocialGamingManager_configure,
                                  &SocialGamingManager_createModule,
                                  &SocialGamingManager_initModule,
                                  &SocialGamingManager_disposeModule,
                                  &SocialGamingManager_login,
                                  &SocialGamingManager_logout,
                                  &SocialGamingManager_requestImage,
                                  &SocialGamingManager_sendScore,
                                  &SocialGamingManager_requestScores,
                                  &SocialGamingManager_showLeaderboard,
                                  &SocialGamingManager_requestAchievements,
                                  &SocialGamingManager_unlockAchievement,
                                  &setAchievementProgressEntry,
                                  &SocialGamingManager_showAchievements,
                                  &SocialGamingManager_acceptRequest,
                                  &SocialGamingManager_dismissRequest,
                                  &SocialGamingManager_sendRequest,
                                  &SocialGamingManager_getRequests,
                                  &SocialGamingManager_showRequests,
                                  &SocialGamingManager_showQuests,
                                  &SocialGamingManager_loadQuests,
                                  &SocialGamingManager_acceptQuest,
                                  &SocialGamingManager_claimQuest,
                                  &SocialGamingManager_sendQuestEvent};
  return table;
}

bool SocialGamingBridge::isBound() const {
  // configure, createModule, initModule and disposeModule are not named in this chain;
  // hasBridgeLifecycle() is there for the lifecycle part. One null entry is enough to make the
  // result false.
  return hasBridgeLifecycle(*this) && login && logout && requestImage && sendScore && requestScores &&
         showLeaderboard && requestAchievements && unlockAchievement && setAchievementProgress && showAchievements &&
         acceptRequest && dismissRequest && sendRequest && getRequests && showRequests && showQuests && loadQuests &&
         acceptQuest && claimQuest && sendQuestEvent;
}

void SocialGamingConnectorObjC::login() { call(&SocialGamingBridge::login); }

void SocialGamingConnectorObjC::logout() { call(&SocialGamingBridge::logout); }

void SocialGamingConnectorObjC::requestImage(const std::string& identifier, qzutil::ImageRequestType type,
                                             const std::string& imageReference) {
  // The C strings belong to the arguments and are only guaranteed for the duration of the call, so
  // the bridge must copy whatever it needs later. The same holds for the other methods that pass
  // c_str().
  call(&SocialGamingBridge::requestImage, identifier.c_str(), static_cast<int>(type), imageReference.c_str());
}

void SocialGamingConnectorObjC::sendScore(const std::string& leaderboardId, uint64_t score) {
  // The bridge takes scores as uint64_t, so no clamping is needed here, unlike for steps and
  // lengths.
  call(&SocialGamingBridge::sendScore, leaderboardId.c_str(), score);
}

void SocialGamingConnectorObjC::requestScores(const std::string& leaderboardId, qzutil::LeaderboardContext context,
                                              qzutil::LeaderboardTimescope timescope, bool includeOwnEntry) {
  // Context and timescope both become plain int, so the compiler would not notice if they were
  // swapped. Their enum values are what the bridge sees, and changing them changes the request.
  call(&SocialGamingBridge::requestScores, leaderboardId.c_str(), static_cast<int>(context),
       static_cast<int>(timescope), includeOwnEntry);
}

void SocialGamingConnectorObjC::showLeaderboard(const std::string& leaderboardId, qzutil::LeaderboardContext context,
                                                qzutil::LeaderboardTimescope timescope) {
  call(&SocialGamingBridge::showLeaderboard, leaderboardId.c_str(), static_cast<int>(context),
       static_cast<int>(timescope));
}

void SocialGamingConnectorObjC::unlockAchievement(const std::string& achievementId, bool force) {
  call(&SocialGamingBridge::unlockAchievement, achievementId.c_str(), force);
}

void SocialGamingConnectorObjC::setAchievementProgress(const std::string& achievementId, uint32_t steps, bool force) {
  // The clamped count is never negative, so it survives the change to the entry's uint32_t and
  // back to int in the adapter. 4000000000 steps arrive as 2147483647.
  call(&SocialGamingBridge::setAchievementProgress, achievementId.c_str(), bridgeCount(steps), force);
}

void SocialGamingConnectorObjC::showAchievements() { call(&SocialGamingBridge::showAchievements); }

void SocialGamingConnectorObjC::requestAchievements() { call(&SocialGamingBridge::requestAchievements); }

void SocialGamingConnectorObjC::showRequests() { call(&SocialGamingBridge::showRequests); }

void SocialGamingConnectorObjC::sendRequest(qzutil::SocialGamingRequest::Type type, const char* payload,
                                            uint64_t payloadLength, const unsigned char* fileBytes, uint64_t fileLength,
                                            const std::string& text) {
  // The bridge wants each length before its buffer, the reverse of this method's own parameters.
  // Both lengths are clamped separately, and bytes beyond INT_MAX are not announced to the bridge.
  // The cast changes only the pointer type: the payload bytes are the same.
  call(&SocialGamingBridge::sendRequest, static_cast<int>(type), bridgeCount(payloadLength),
       reinterpret_cast<const unsigned char*>(payload), bridgeCount(fileLength), fileBytes, text.c_str());
}

void SocialGamingConnectorObjC::getRequests(bool flag) { call(&SocialGamingBridge::getRequests, flag); }

void SocialGamingConnectorObjC::acceptRequest(const std::string& requestId) {
  call(&SocialGamingBridge::acceptRequest, requestId.c_str());
}

void SocialGamingConnectorObjC::dismissRequest(const std::string& requestId) {
  call(&SocialGamingBridge::dismissRequest, requestId.c_str());
}

// The bridge shows one quest or, given the empty id, all of them.
void SocialGamingConnectorObjC::showQuest(const std::string& questId) {
  // An empty questId takes the same path as showQuests() and shows the whole list.
  call(&SocialGamingBridge::showQuests, questId.c_str());
}

void SocialGamingConnectorObjC::showQuests() { call(&SocialGamingBridge::showQuests, ""); }

// The bridge's entry for this request is called loadQuests; it takes nothing but the module id.
void SocialGamingConnectorObjC::getQuests() { call(&SocialGamingBridge::loadQuests); }

void SocialGamingConnectorObjC::acceptQuest(const std::string& questId) {
  call(&SocialGamingBridge::acceptQuest, questId.c_str());
}

void SocialGamingConnectorObjC::claimQuest(const std::string& questId, const std::string& claimId) {
  call(&SocialGamingBridge::claimQuest, questId.c_str(), claimId.c_str());
}

void SocialGamingConnectorObjC::sendQuestEvent(const std::string& eventId, int32_t increment) {
  // The increment is signed and goes through unchanged, without the clamping used for counts.
  call(&SocialGamingBridge::sendQuestEvent, eventId.c_str(), increment);
}

}  // namespace qzinternal
