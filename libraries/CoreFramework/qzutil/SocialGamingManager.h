#pragma once

#include <map>
#include <string>
#include <vector>

#include "qzinternal/AbstractManager.h"
#include "qzinternal/SocialGamingConnector.h"
#include "qzutil/SocialGamingDelegate.h"
#include "qzutil/SocialGamingPlayer.h"

namespace qzutil {

// Front of the game service: login, achievements and the leaderboard. Results come back as
// native messages on a later frame and go to the delegates.
class SocialGamingManager
    : public qzinternal::AbstractManager<SocialGamingManager, qzinternal::SocialGamingConnector, SocialGamingDelegate> {
 public:
  enum Message {
    kLogin = 0,
    kLoginFailed = 1,
    kLogout = 2,
    kCreatePlayer = 3,
    kUIClosed = 5,
    kScoreSubmitted = 6,
    kFailedToSubmitScore = 7,
    kScoresReceived = 8,
    kFailedToReceiveScores = 9,
    kAchievementsReceived = 10,
    kFailedToReceiveAchievements = 11,
    kAchievementUnlocked = 12,
    kAchievementSubmitted = 13,
    kFailedToSubmitAchievement = 14,
  };

  SocialGamingManager();
  ~SocialGamingManager() override;

  void login(const std::string& moduleId);
  void logout(const std::string& moduleId);
  void requestImage(const std::string& identifier, ImageRequestType type, const std::string& imageReference,
                    const std::string& moduleId);
  void sendScore(const std::string& leaderboardId, unsigned long long score, const std::string& moduleId);
  void requestScores(const std::string& leaderboardId, LeaderboardContext context, LeaderboardTimescope timescope,
                     bool includeOwnEntry, const std::string& moduleId);
  void showLeaderboard(const std::string& leaderboardId, LeaderboardContext context, LeaderboardTimescope timescope,
                       const std::string& moduleId);
  void unlockAchievement(const std::string& achievementId, bool force, const std::string& moduleId);
  // steps is the absolute count done so far, not an increment.
  void setAchievementProgress(const std::string& achievementId, unsigned int steps, bool force,
                              const std::string& moduleId);
  void showAchievements(const std::string& moduleId);
  void requestAchievements(std::string moduleId);
  void sendQuestEvent(const std::string& eventId, int amount, const std::string& moduleId);

  // One active player for the whole manager, whatever module reported the login.
  SocialGamingPlayer* getActivePlayer(const std::string& moduleId) const;
  SocialGamingPlayer* getPlayer(const std::string& playerId) const;

  qzinternal::SocialGamingConnector* createDummyConnector(const std::string& moduleId) override;
  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                        unsigned long dataLength, char* data) override;

 private:
  void setActivePlayer(SocialGamingPlayer* player);
  void createPlayer(const std::vector<std::string>& arguments);
  void deliverScores(const std::string& moduleId, const std::vector<std::string>& arguments,
                     const std::vector<SocialGamingDelegate*>& delegates);
  static void deliverAchievements(const std::string& moduleId, const std::vector<std::string>& arguments,
                                  const std::vector<SocialGamingDelegate*>& delegates);

  std::map<std::string, SocialGamingPlayer*> players_;
  SocialGamingPlayer* activePlayer_ = nullptr;
};

}  // namespace qzutil
