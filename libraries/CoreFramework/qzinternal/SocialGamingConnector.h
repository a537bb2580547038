#pragma once

#include <cstdint>
#include <string>

#include "qzinternal/AbstractBackendConnector.h"
#include "qzutil/SocialGamingTypes.h"

namespace qzutil {
class SocialGamingManager;
}

namespace qzinternal {

// One social-gaming module's backend. The platform and in-program backends add the requests
// for game requests and quests.
class SocialGamingConnector : public AbstractBackendConnector<qzutil::SocialGamingManager> {
 public:
  using AbstractBackendConnector::AbstractBackendConnector;
  virtual void login() = 0;
  virtual void logout() = 0;
  virtual void requestImage(const std::string& identifier, qzutil::ImageRequestType type,
                            const std::string& imageReference) = 0;
  virtual void sendScore(const std::string& leaderboardId, uint64_t score) = 0;
  virtual void requestScores(const std::string& leaderboardId, qzutil::LeaderboardContext context,
                             qzutil::LeaderboardTimescope timescope, bool includeOwnEntry) = 0;
  virtual void showLeaderboard(const std::string& leaderboardId, qzutil::LeaderboardContext context,
                               qzutil::LeaderboardTimescope timescope) = 0;
  virtual void unlockAchievement(const std::string& achievementId, bool force) = 0;
  virtual void setAchievementProgress(const std::string& achievementId, uint32_t steps, bool force) = 0;
  virtual void showAchievements() = 0;
  virtual void requestAchievements() = 0;
  virtual void sendQuestEvent(const std::string& eventId, int32_t increment) = 0;
};

// Stands in for a module without a working backend: every request is dropped and nothing is
// ever reported back.
class SocialGamingBackendDummy : public SocialGamingConnector {
 public:
  explicit SocialGamingBackendDummy(const std::string& moduleId)
      : SocialGamingConnector(moduleId, "dummy", "", PlatformData()) {}
  void login() override {}
  void logout() override {}
  void requestImage(const std::string&, qzutil::ImageRequestType, const std::string&) override {}
  void sendScore(const std::string&, uint64_t) override {}
  void requestScores(const std::string&, qzutil::LeaderboardContext, qzutil::LeaderboardTimescope, bool) override {}
  void showLeaderboard(const std::string&, qzutil::LeaderboardContext, qzutil::LeaderboardTimescope) override {}
  void unlockAchievement(const std::string&, bool) override {}
  void setAchievementProgress(const std::string&, uint32_t, bool) override {}
  void showAchievements() override {}
  void requestAchievements() override {}
  void sendQuestEvent(const std::string&, int32_t) override {}
};

}  // namespace qzinternal
