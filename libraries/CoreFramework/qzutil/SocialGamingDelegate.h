/*
 * Declares the callbacks through which SocialGamingManager reports logins, scores, achievements,
 * requests and quests. The manager turns each native message into at most one kind of callback and
 * makes that call on the delegates registered for the module. All methods are pure virtual, so an
 * implementer has to define every one of them. Records are looked up by id before the call, and
 * some arrive as null when the id is unknown.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qzutil/SocialGamingTypes.h"

namespace qzutil {

// What the social-gaming manager reports. Pointers belong to the manager; a delegate retains
// what it keeps.
class SocialGamingDelegate {
 public:
  virtual ~SocialGamingDelegate() {}
  // The player is null when the service reported a login for an id it had not described before.
  virtual void onLogin(const std::string& moduleId, SocialGamingPlayer* player) = 0;
  virtual void onLoginFailed(const std::string& moduleId) = 0;
  virtual void onLogout(const std::string& moduleId) = 0;
  virtual void onScoreSubmitted(const std::string& moduleId, const std::string& leaderboardId, uint64_t score) = 0;
  virtual void onFailedToSubmitScore(const std::string& moduleId, const std::string& leaderboardId, uint64_t score) = 0;
  // The score records are freed once all delegates have been called, so a delegate copies what it
  // needs. The player inside a score may be null.
  virtual void onScoresReceived(const std::string& moduleId, const std::string& leaderboardId,
                                const std::vector<SocialGamingScore*>& scores) = 0;
  virtual void onFailedToReceiveScores(const std::string& moduleId, const std::string& leaderboardId) = 0;
  // These records also live just for the delivery. The list is empty when the message carried no
  // complete group.
  virtual void onAchievementsReceived(const std::string& moduleId,
                                      const std::vector<SocialGamingAchievement*>& achievements) = 0;
  virtual void onFailedToReceiveAchievements(const std::string& moduleId) = 0;
  virtual void onAchievementEarned(const std::string& moduleId, const std::string& achievementId) = 0;
  virtual void onAchievementSubmitted(const std::string& moduleId, const std::string& achievementId) = 0;
  virtual void onFailedToSubmitAchievement(const std::string& moduleId, const std::string& achievementId) = 0;
  virtual void onSocialGamingGUIFinished(const std::string& moduleId) = 0;
  virtual void onRequestSent(const std::string& moduleId) = 0;
  virtual void onFailedToSendRequest(const std::string& moduleId, bool flag) = 0;
  // In the callbacks for a single request, the request is null when its id is not known to the
  // manager.
  virtual void onRequestAccepted(const std::string& moduleId, SocialGamingRequest* request) = 0;
  virtual void onFailedToAcceptRequest(const std::string& moduleId, SocialGamingRequest* request) = 0;
  virtual void onRequestDismissed(const std::string& moduleId, SocialGamingRequest* request) = 0;
  virtual void onFailedToDismissRequest(const std::string& moduleId, SocialGamingRequest* request) = 0;
  virtual void onReceivedRequests(const std::string& moduleId, bool flag,
                                  const std::vector<SocialGamingRequest*>& requests) = 0;
  virtual void onFailedToReceiveRequests(const std::string& moduleId, bool flag) = 0;
  virtual void onRequestReceived(const std::string& moduleId, SocialGamingRequest* request) = 0;
  virtual void onRequestRemoved(const std::string& moduleId, SocialGamingRequest* request) = 0;
  // Called just for selections that the manager does not store as pending. Unknown ids appear as
  // null entries, as they do in onReceivedRequests.
  virtual void onRequestsSelected(const std::string& moduleId, const std::vector<SocialGamingRequest*>& requests) = 0;
  virtual void onQuestsReceived(const std::string& moduleId, const std::vector<SocialGamingQuest*>& quests) = 0;
  virtual void onFailedToReceiveQuests(const std::string& moduleId) = 0;
  // A quest passed here is never null: the manager drops the message when it does not know the
  // quest.
  virtual void onQuestAccepted(const std::string& moduleId, SocialGamingQuest* quest) = 0;
  virtual void onFailedToAcceptQuest(const std::string& moduleId, const std::string& questId) = 0;
  virtual void onQuestCompleted(const std::string& moduleId, SocialGamingQuest* quest) = 0;
  virtual void onQuestClaimed(const std::string& moduleId, SocialGamingQuest* quest) = 0;
  virtual void onFailedToClaimQuest(const std::string& moduleId, const std::string& questId) = 0;
};

}  // namespace qzutil
