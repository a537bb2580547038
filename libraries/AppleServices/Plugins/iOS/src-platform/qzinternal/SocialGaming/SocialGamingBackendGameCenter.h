#pragma once

#include <memory>
#include <set>
#include <string>

#include "qzinternal/manager/SocialGamingManager/SocialGamingBackend.h"

namespace qzbridge {

class AchievementHelper;
class ScoreHelper;

// The social-gaming module's backend over the game-services stand-in: signs the local player
// in, reports the player, loads photos, and hands achievements and scores to its two helpers.
// Requests and quests, which the service does not offer, fail at once. Main thread only; the
// service's completions come back to it through WrapperHooks::later.
class SocialGamingBackendGameCenter : public SocialGamingBackend,
                                      public std::enable_shared_from_this<SocialGamingBackendGameCenter> {
 public:
  SocialGamingBackendGameCenter(const std::string& moduleId, const BackendData& data);
  ~SocialGamingBackendGameCenter() override;

  const std::string& moduleIdentifier() const { return mModuleIdentifier; }
  bool isAuthenticated() const;
  bool debugLogs() const { return mEnableDebugLogs; }
  void debugLog(const std::string& operation, const std::string& lines = "") const;

  void setup() override;
  void dispose() override;
  void login() override;
  void logout() override;
  void requestImage(const std::string& identifier, int64_t imageRequestType, const std::string& imageReference) override;
  void sendScore(const std::string& leaderboardId, int64_t score) override;
  void requestScores(const std::string& leaderboardId, int64_t context, int64_t timeScope, bool flag) override;
  void showLeaderboard(const std::string& leaderboardId, int64_t context, int64_t timeScope) override;
  void requestAchievements() override;
  void unlockAchievement(const std::string& achievementId, bool force) override;
  void setAchievementProgress(const std::string& achievementId, int steps, bool force) override;
  void showAchievements() override;
  void acceptRequest(const std::string& requestId) override;
  void dismissRequest(const std::string& requestId) override;
  void sendRequest(int requestType, const std::optional<Data>& data1, const std::optional<Data>& data2,
                   const std::string& recipients) override;
  void getRequests(bool flag) override;
  void showRequests() override;
  void showQuests(const std::string& questId) override;
  void loadQuests() override;
  void acceptQuest(const std::string& questId) override;
  void claimQuest(const std::string& questId, const std::string& secondId) override;
  void sendQuestEvent(const std::string& eventId, int value) override;

 private:
  void makeHelpers();
  void reportSignedIn();

  BackendData mData;
  std::string mModuleIdentifier;
  bool mEnableDebugLogs = true;
  std::shared_ptr<AchievementHelper> mAchievementHelper;
  std::shared_ptr<ScoreHelper> mScoreHelper;
  std::set<std::string> mKnownPlayers;
  bool mHandlerInstalled = false;
};

}  // namespace qzbridge
