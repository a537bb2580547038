#include "qzinternal/manager/SocialGamingManager/SocialGamingManager.h"

#include <utility>

namespace qzbridge {
namespace {

using Service = SocialGamingBackend;

}  // namespace

void SocialGamingManager::login(const std::string& moduleId) {
  queuedIfPresent(moduleId, [](Service& backend) { backend.login(); });
}

void SocialGamingManager::logout(const std::string& moduleId) {
  queuedIfPresent(moduleId, [](Service& backend) { backend.logout(); });
}

void SocialGamingManager::requestImage(const std::string& moduleId, const std::string& identifier, int imageRequestType,
                                       const std::string& imageReference) {
  queuedIfPresent(moduleId, [identifier, imageRequestType, imageReference](Service& backend) {
    backend.requestImage(identifier, imageRequestType, imageReference);
  });
}

void SocialGamingManager::sendScore(const std::string& moduleId, const std::string& leaderboardId, uint64_t score) {
  // The service takes a signed score; the manager's unsigned one is passed bit for bit.
  const int64_t value = static_cast<int64_t>(score);
  queuedIfPresent(moduleId, [leaderboardId, value](Service& backend) { backend.sendScore(leaderboardId, value); });
}

void SocialGamingManager::requestScores(const std::string& moduleId, const std::string& leaderboardId, int context,
                                        int timeScope, bool flag) {
  queuedIfPresent(moduleId, [leaderboardId, context, timeScope, flag](Service& backend) {
    backend.requestScores(leaderboardId, context, timeScope, flag);
  });
}

void SocialGamingManager::showLeaderboard(const std::string& moduleId, const std::string& leaderboardId, int context,
                                          int timeScope) {
  queuedIfPresent(moduleId, [leaderboardId, context, timeScope](Service& backend) {
    backend.showLeaderboard(leaderboardId, context, timeScope);
  });
}

void SocialGamingManager::requestAchievements(const std::string& moduleId) {
  queuedIfPresent(moduleId, [](Service& backend) { backend.requestAchievements(); });
}

void SocialGamingManager::unlockAchievement(const std::string& moduleId, const std::string& achievementId, bool force) {
  queuedIfPresent(moduleId,
                  [achievementId, force](Service& backend) { backend.unlockAchievement(achievementId, force); });
}

void SocialGamingManager::setAchievementProgress(const std::string& moduleId, const std::string& achievementId,
                                                 int steps, bool force) {
  queuedIfPresent(moduleId, [achievementId, steps, force](Service& backend) {
    backend.setAchievementProgress(achievementId, steps, force);
  });
}

void SocialGamingManager::showAchievements(const std::string& moduleId) {
  queuedIfPresent(moduleId, [](Service& backend) { backend.showAchievements(); });
}

void SocialGamingManager::acceptRequest(const std::string& moduleId, const std::string& requestId) {
  queuedIfPresent(moduleId, [requestId](Service& backend) { backend.acceptRequest(requestId); });
}

void SocialGamingManager::dismissRequest(const std::string& moduleId, const std::string& requestId) {
  queuedIfPresent(moduleId, [requestId](Service& backend) { backend.dismissRequest(requestId); });
}

void SocialGamingManager::sendRequest(const std::string& moduleId, int requestType, std::optional<Data> data1,
                                      std::optional<Data> data2, const std::string& recipients) {
  queuedIfPresent(moduleId, [requestType, data1 = std::move(data1), data2 = std::move(data2), recipients](
                                Service& backend) { backend.sendRequest(requestType, data1, data2, recipients); });
}

void SocialGamingManager::getRequests(const std::string& moduleId, bool flag) {
  queuedIfPresent(moduleId, [flag](Service& backend) { backend.getRequests(flag); });
}

void SocialGamingManager::showRequests(const std::string& moduleId) {
  queuedIfPresent(moduleId, [](Service& backend) { backend.showRequests(); });
}

void SocialGamingManager::showQuests(const std::string& moduleId, const std::string& questId) {
  queuedIfPresent(moduleId, [questId](Service& backend) { backend.showQuests(questId); });
}

void SocialGamingManager::loadQuests(const std::string& moduleId) {
  queuedIfPresent(moduleId, [](Service& backend) { backend.loadQuests(); });
}

void SocialGamingManager::acceptQuest(const std::string& moduleId, const std::string& questId) {
  queuedIfPresent(moduleId, [questId](Service& backend) { backend.acceptQuest(questId); });
}

void SocialGamingManager::claimQuest(const std::string& moduleId, const std::string& questId,
                                     const std::string& secondId) {
  queuedIfPresent(moduleId, [questId, secondId](Service& backend) { backend.claimQuest(questId, secondId); });
}

void SocialGamingManager::sendQuestEvent(const std::string& moduleId, const std::string& eventId, int value) {
  queuedIfPresent(moduleId, [eventId, value](Service& backend) { backend.sendQuestEvent(eventId, value); });
}

void SocialGamingManager::fireOnLogin(const std::string& moduleId, const std::string& playerId) {
  fire(kLogin, moduleId, {playerId});
}

void SocialGamingManager::fireOnLoginFailed(const std::string& moduleId) { fire(kLoginFailed, moduleId); }

void SocialGamingManager::fireOnLogout(const std::string& moduleId) { fire(kLogout, moduleId); }

void SocialGamingManager::fireOnCreatePlayer(const std::string& moduleId, const std::string& playerId,
                                             const std::string& playerName, const std::string& imageReference) {
  fire(kCreatePlayer, moduleId, {playerId, playerName, imageReference});
}

void SocialGamingManager::fireOnImageLoaded(const std::string& moduleId, const std::string& identifier,
                                            int32_t imageRequestType, int64_t width, int64_t height,
                                            const Data* pixels) {
  fire(kImageLoaded, moduleId,
       {identifier, std::to_string(imageRequestType), std::to_string(width), std::to_string(height)}, pixels);
}

void SocialGamingManager::fireOnSocialGamingUIClosed(const std::string& moduleId) {
  fire(kSocialGamingUIClosed, moduleId);
}

void SocialGamingManager::fireOnScoreSubmitted(const std::string& moduleId, const std::string& leaderboardId,
                                               int64_t score) {
  fire(kScoreSubmitted, moduleId, {leaderboardId, std::to_string(score)});
}

void SocialGamingManager::fireOnFailedToSubmitScore(const std::string& moduleId, const std::string& leaderboardId,
                                                    int64_t score) {
  fire(kFailedToSubmitScore, moduleId, {leaderboardId, std::to_string(score)});
}

void SocialGamingManager::fireOnScoresReceived(const std::string& moduleId, const std::string& leaderboardId,
                                               const std::vector<SocialGamingScore>& scores) {
  // Names are not sent: the manager finds each player among the records of message 3.
  std::vector<std::string> texts;
  texts.reserve(2 * scores.size() + 1);
  texts.push_back(leaderboardId);
  for (const SocialGamingScore& score : scores) {
    texts.push_back(score.playerIdentifier());
    texts.push_back(std::to_string(score.score()));
  }
  fire(kScoresReceived, moduleId, texts);
}

void SocialGamingManager::fireOnFailedToReceiveScores(const std::string& moduleId, const std::string& leaderboardId) {
  fire(kFailedToReceiveScores, moduleId, {leaderboardId});
}

void SocialGamingManager::fireOnAchievementsReceived(const std::string& moduleId,
                                                     const std::vector<SocialGamingAchievement>& achievements) {
  std::vector<std::string> texts;
  texts.reserve(4 * achievements.size());
  for (const SocialGamingAchievement& achievement : achievements) {
    texts.push_back(achievement.localIdentifier());
    texts.push_back(std::to_string(achievement.currentProgress()));
    texts.push_back(std::to_string(achievement.totalProgress()));
    texts.push_back(flagText(achievement.isUnlocked()));
  }
  fire(kAchievementsReceived, moduleId, texts);
}

void SocialGamingManager::fireOnFailedToReceiveAchievements(const std::string& moduleId) {
  fire(kFailedToReceiveAchievements, moduleId);
}

void SocialGamingManager::fireOnAchievementUnlocked(const std::string& moduleId, const std::string& achievementId) {
  fire(kAchievementUnlocked, moduleId, {achievementId});
}

void SocialGamingManager::fireOnAchievementSubmitted(const std::string& moduleId, const std::string& achievementId) {
  fire(kAchievementSubmitted, moduleId, {achievementId});
}

void SocialGamingManager::fireOnFailedToSubmitAchievement(const std::string& moduleId,
                                                          const std::string& achievementId) {
  fire(kFailedToSubmitAchievement, moduleId, {achievementId});
}

void SocialGamingManager::fireOnCreateNativeRequest(const std::string& moduleId, const std::string& requestId,
                                                    const std::string& senderId, int32_t requestType,
                                                    const Data* data) {
  fire(kCreateNativeRequest, moduleId, {requestId, senderId, std::to_string(requestType)}, data);
}

void SocialGamingManager::fireOnAddNativeRequestRecipient(const std::string& moduleId, const std::string& requestId,
                                                          const std::string& recipientId, int32_t status,
                                                          bool consumed) {
  fire(kAddNativeRequestRecipient, moduleId, {requestId, recipientId, std::to_string(status), flagText(consumed)});
}

void SocialGamingManager::fireOnRequestSent(const std::string& moduleId) { fire(kRequestSent, moduleId); }

void SocialGamingManager::fireOnFailedToSendRequest(const std::string& moduleId, bool flag) {
  fire(kFailedToSendRequest, moduleId, {flagText(flag)});
}

void SocialGamingManager::fireOnRequestAccepted(const std::string& moduleId, const std::string& requestId) {
  fire(kRequestAccepted, moduleId, {requestId});
}

void SocialGamingManager::fireOnFailedToAcceptRequest(const std::string& moduleId, const std::string& requestId) {
  fire(kFailedToAcceptRequest, moduleId, {requestId});
}

void SocialGamingManager::fireOnRequestDismissed(const std::string& moduleId, const std::string& requestId) {
  fire(kRequestDismissed, moduleId, {requestId});
}

void SocialGamingManager::fireOnFailedToDismissRequest(const std::string& moduleId, const std::string& requestId) {
  fire(kFailedToDismissRequest, moduleId, {requestId});
}

void SocialGamingManager::fireOnReceivedRequests(const std::string& moduleId,
                                                 const std::vector<SocialGamingRequest>& requests) {
  // The manager reads the first text as a flag, as in message 27; without one it would take the
  // first request id for the flag and lose that request.
  std::vector<std::string> texts{flagText(true)};
  for (const SocialGamingRequest& request : requests) {
    request.createNativeRequest();
    texts.push_back(request.requestIdentifier());
  }
  fire(kReceivedRequests, moduleId, texts);
}

void SocialGamingManager::fireOnFailedToReceiveRequests(const std::string& moduleId, bool flag) {
  fire(kFailedToReceiveRequests, moduleId, {flagText(flag)});
}

void SocialGamingManager::fireOnRequestReceived(const std::string& moduleId, const SocialGamingRequest& request) {
  request.createNativeRequest();
  fire(kRequestReceived, moduleId, {request.requestIdentifier()});
}

void SocialGamingManager::fireOnRequestRemoved(const std::string& moduleId, const std::string& requestId) {
  fire(kRequestRemoved, moduleId, {requestId});
}

void SocialGamingManager::fireOnRequestsSelected(const std::string& moduleId,
                                                 const std::vector<SocialGamingRequest>& requests, bool flag) {
  std::vector<std::string> texts{flagText(flag)};
  for (const SocialGamingRequest& request : requests) {
    request.createNativeRequest();
    texts.push_back(request.requestIdentifier());
  }
  fire(kRequestsSelected, moduleId, texts);
}

void SocialGamingManager::fireOnQuestAccepted(const std::string& moduleId, const std::string& questId) {
  fire(kQuestAccepted, moduleId, {questId});
}

void SocialGamingManager::fireOnFailedToAcceptQuest(const std::string& moduleId, const std::string& questId) {
  fire(kFailedToAcceptQuest, moduleId, {questId});
}

void SocialGamingManager::fireOnQuestClaimed(const std::string& moduleId, const std::string& questId) {
  fire(kQuestClaimed, moduleId, {questId});
}

void SocialGamingManager::fireOnFailedToClaimQuest(const std::string& moduleId, const std::string& questId,
                                                   const std::string& secondId) {
  fire(kFailedToClaimQuest, moduleId, {questId, secondId});
}

void SocialGamingManager::fireOnQuestReceived(const std::string& moduleId, const std::string& questId,
                                              const std::string& text2, const std::string& text3,
                                              const std::string& text4, int64_t number5, int64_t number6,
                                              const std::string& iconReference, const std::string& bannerReference,
                                              int64_t number9, int64_t number10, int32_t questState,
                                              const Data* questData) {
  fire(kQuestReceived, moduleId,
       {questId, text2, text3, text4, std::to_string(number5), std::to_string(number6), iconReference, bannerReference,
        std::to_string(number9), std::to_string(number10), std::to_string(questState)},
       questData);
}

void SocialGamingManager::fireOnQuestsLoaded(const std::string& moduleId) { fire(kQuestsLoaded, moduleId); }

void SocialGamingManager::fireOnFailedToLoadQuests(const std::string& moduleId) { fire(kFailedToLoadQuests, moduleId); }

void SocialGamingManager::fireOnQuestCompleted(const std::string& moduleId, const std::string& questId,
                                               const std::string& secondText) {
  fire(kQuestCompleted, moduleId, {questId, secondText});
}

}  // namespace qzbridge
