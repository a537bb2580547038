/*
 * Turns requests into native messages without asking a service: the methods pick a message id and
 * pack the answer as strings for the inherited fireNativeCallback(). Scores and achievements are
 * answered as successes, screens as closed, and requests and quest actions as failures. The state
 * they draw on is the achievement table of SocialGamingConnectorCpp, which create() fills; until
 * then the table is empty and an achievement counts as needing one step.
 */
#include "qzinternal/SocialGamingBackendOffline.h"

#include <vector>

#include "qzinternal/SocialGamingCallbacks.h"

namespace qzinternal {

using Callback = SocialGamingCallbacks;

SocialGamingBackendOffline::SocialGamingBackendOffline(const std::string& moduleId, const std::string& backendType)
    : SocialGamingConnectorCpp(moduleId, backendType, "") {
  // Inside a constructor this call resolves to this class's login(), even while a derived object
  // is being built. It runs before create() has read the achievement table, and it needs the
  // manager, which supplies the receiver id for the messages.
  login();
}

// The anonymous player: empty id, name and picture reference.
void SocialGamingBackendOffline::login() {
  // The player is announced before the login that refers to it: kLogin carries the same empty id.
  fireNativeCallback(Callback::kCreatePlayer, "", "", "");
  fireNativeCallback(Callback::kLogin, "");
}

// No picture ever arrives: width and height carry no number, and no pixels come with them.
void SocialGamingBackendOffline::requestImage(const std::string& identifier, qzutil::ImageRequestType type,
                                              const std::string&) {
  // The identifier and the type, as its decimal enum number, are echoed so the answer can be
  // matched to its request.
  fireNativeCallback(Callback::kImageLoaded,
                     std::vector<std::string>{identifier, std::to_string(static_cast<int>(type)), "", ""}, 0, nullptr);
}

void SocialGamingBackendOffline::sendScore(const std::string& leaderboardId, uint64_t score) {
  // Decimal text holds the whole uint64_t range. The score is not stored, so a later
  // requestScores() does not return it.
  fireNativeCallback(Callback::kScoreSubmitted, leaderboardId, std::to_string(score));
}

void SocialGamingBackendOffline::requestScores(const std::string& leaderboardId, qzutil::LeaderboardContext,
                                               qzutil::LeaderboardTimescope, bool) {
  // Only the leaderboard id goes back, with no entries after it: an empty result and not a
  // failure.
  fireNativeCallback(Callback::kScoresReceived, leaderboardId);
}

void SocialGamingBackendOffline::showLeaderboard(const std::string&, qzutil::LeaderboardContext,
                                                 qzutil::LeaderboardTimescope) {
  // No screen opens, so the answer is that it has closed; code that paused for the screen can go
  // on.
  fireNativeCallback(Callback::kUIClosed);
}

void SocialGamingBackendOffline::unlockAchievement(const std::string& achievementId, bool) {
  // The id is not checked against the achievement table, and unlocking the same one twice is
  // reported twice.
  fireNativeCallback(Callback::kAchievementUnlocked, achievementId);
}

// Takes steps as the total reached, not as an addition to earlier calls, since no progress is
// stored. With 5 steps required, 5 unlocks and 4 is only submitted. An id that is not in the table
// needs 1 step, and a requirement of 0 unlocks even at 0 steps.
void SocialGamingBackendOffline::setAchievementProgress(const std::string& achievementId, uint32_t steps, bool force) {
  // Compared unsigned, as the service does: a negative requirement counts as a huge one.
  if (static_cast<uint32_t>(getAchievementRequiredSteps(achievementId)) <= steps) {
    unlockAchievement(achievementId, force);
    return;
  }
  fireNativeCallback(Callback::kAchievementSubmitted, achievementId);
}

void SocialGamingBackendOffline::showAchievements() { fireNativeCallback(Callback::kUIClosed); }

void SocialGamingBackendOffline::requestAchievements() {
  // The list is flat, four strings per achievement in game-id order: id, progress, required steps,
  // and "1" if already complete. Progress is "0" because none is kept. An achievement "a" with 5
  // steps gives "a", "0", "5", "0"; with 0 steps it gives "a", "0", "0", "1". An empty table still
  // sends the message, with no strings.
  std::vector<std::string> fields;
  for (const auto& [gameId, info] : getAllAchievements()) {
    fields.push_back(gameId);
    fields.push_back("0");
    fields.push_back(std::to_string(info.requiredSteps));
    fields.push_back(info.requiredSteps < 1 ? "1" : "0");
  }
  fireNativeCallback(Callback::kAchievementsReceived, fields, 0, nullptr);
}

void SocialGamingBackendOffline::showRequests() { fireNativeCallback(Callback::kUIClosed); }

void SocialGamingBackendOffline::sendRequest(qzutil::SocialGamingRequest::Type, const char*, uint64_t,
                                             const unsigned char*, uint64_t, const std::string&) {
  fireNativeCallback(Callback::kFailedToSendRequest, "0");
}

void SocialGamingBackendOffline::getRequests(bool flag) {
  // The flag goes back inverted: true is sent as "0" and false as "1".
  fireNativeCallback(Callback::kFailedToReceiveRequests, flag ? "0" : "1");
}

void SocialGamingBackendOffline::acceptRequest(const std::string& requestId) {
  fireNativeCallback(Callback::kFailedToAcceptRequest, requestId);
}

void SocialGamingBackendOffline::dismissRequest(const std::string& requestId) {
  fireNativeCallback(Callback::kFailedToDismissRequest, requestId);
}

void SocialGamingBackendOffline::showQuest(const std::string&) { fireNativeCallback(Callback::kUIClosed); }

void SocialGamingBackendOffline::showQuests() { fireNativeCallback(Callback::kUIClosed); }

void SocialGamingBackendOffline::getQuests() { fireNativeCallback(Callback::kFailedToLoadQuests); }

void SocialGamingBackendOffline::acceptQuest(const std::string& questId) {
  fireNativeCallback(Callback::kFailedToAcceptQuest, questId);
}

void SocialGamingBackendOffline::claimQuest(const std::string& questId, const std::string&) {
  fireNativeCallback(Callback::kFailedToClaimQuest, questId);
}

}  // namespace qzinternal
