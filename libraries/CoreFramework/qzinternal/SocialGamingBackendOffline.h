/*
 * Declares a backend that becomes ready in two steps: the constructor already reports the login,
 * and the inherited create() then loads the achievement table that setAchievementProgress() and
 * requestAchievements() read. Answers leave through the inherited fireNativeCallback() and not as
 * return values. The two methods with empty bodies, logout() and sendQuestEvent(), send no answer.
 */
#pragma once

#include <string>

#include "qzinternal/SocialGamingConnectorCpp.h"

namespace qzinternal {

// A social-gaming backend without any service: an anonymous player is logged in, achievements
// are earned against the configured steps, and every request and quest action fails at once.
// It keeps nothing between runs.
class SocialGamingBackendOffline : public SocialGamingConnectorCpp {
 public:
  // backendType is also the prefix of the settings keys that create() reads: with type "x" the
  // first achievement is looked up under "x.achievement.0.gameId".
  SocialGamingBackendOffline(const std::string& moduleId, const std::string& backendType);

  void login() override;
  // No kLogout is fired, so code that calls this must not wait for one.
  void logout() override {}
  void requestImage(const std::string& identifier, qzutil::ImageRequestType type,
                    const std::string& imageReference) override;
  void sendScore(const std::string& leaderboardId, uint64_t score) override;
  void requestScores(const std::string& leaderboardId, qzutil::LeaderboardContext context,
                     qzutil::LeaderboardTimescope timescope, bool includeOwnEntry) override;
  void showLeaderboard(const std::string& leaderboardId, qzutil::LeaderboardContext context,
                       qzutil::LeaderboardTimescope timescope) override;
  void unlockAchievement(const std::string& achievementId, bool force) override;
  void setAchievementProgress(const std::string& achievementId, uint32_t steps, bool force) override;
  void showAchievements() override;
  void requestAchievements() override;
  void showRequests() override;
  void sendRequest(qzutil::SocialGamingRequest::Type type, const char* payload, uint64_t payloadLength,
                   const unsigned char* fileBytes, uint64_t fileLength, const std::string& text) override;
  void getRequests(bool flag) override;
  void acceptRequest(const std::string& requestId) override;
  void dismissRequest(const std::string& requestId) override;
  void showQuest(const std::string& questId) override;
  void showQuests() override;
  void getQuests() override;
  void acceptQuest(const std::string& questId) override;
  void claimQuest(const std::string& questId, const std::string& claimId) override;
  void sendQuestEvent(const std::string&, int32_t) override {}
};

}  // namespace qzinternal
