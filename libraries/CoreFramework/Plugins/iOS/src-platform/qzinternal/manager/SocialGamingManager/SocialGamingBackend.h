#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "qzinternal/manager/Backend.h"

namespace qzbridge {

// A game service (players, scores, achievements, requests, quests), as the social-gaming bridge
// drives it. Context, time scope and image request type are the manager's enumeration values.
class SocialGamingBackend : public Backend {
 public:
  virtual void login() = 0;
  virtual void logout() = 0;
  virtual void requestImage(const std::string& identifier, int64_t imageRequestType,
                            const std::string& imageReference) = 0;
  virtual void sendScore(const std::string& leaderboardId, int64_t score) = 0;
  virtual void requestScores(const std::string& leaderboardId, int64_t context, int64_t timeScope, bool flag) = 0;
  virtual void showLeaderboard(const std::string& leaderboardId, int64_t context, int64_t timeScope) = 0;
  virtual void requestAchievements() = 0;
  virtual void unlockAchievement(const std::string& achievementId, bool force) = 0;
  virtual void setAchievementProgress(const std::string& achievementId, int steps, bool force) = 0;
  virtual void showAchievements() = 0;
  virtual void acceptRequest(const std::string& requestId) = 0;
  virtual void dismissRequest(const std::string& requestId) = 0;
  virtual void sendRequest(int requestType, const std::optional<Data>& data1, const std::optional<Data>& data2,
                           const std::string& recipients) = 0;
  virtual void getRequests(bool flag) = 0;
  virtual void showRequests() = 0;
  virtual void showQuests(const std::string& questId) = 0;
  virtual void loadQuests() = 0;
  virtual void acceptQuest(const std::string& questId) = 0;
  virtual void claimQuest(const std::string& questId, const std::string& secondId) = 0;
  virtual void sendQuestEvent(const std::string& eventId, int value) = 0;
};

}  // namespace qzbridge
