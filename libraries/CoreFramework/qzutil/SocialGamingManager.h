#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "qzinternal/AbstractManager.h"
#include "qzinternal/SocialGamingCallbacks.h"
#include "qzinternal/SocialGamingConnector.h"
#include "qzutil/SocialGamingDelegate.h"
#include "qzutil/SocialGamingPlayer.h"
#include "qzutil/SocialGamingQuest.h"
#include "qzutil/SocialGamingRequest.h"

namespace cocos2d {
class Texture2D;
}

namespace qzutil {

// Front of the game service: login, achievements, the leaderboard, pictures, game requests
// and quests. Results come back as native messages on a later frame and go to the delegates.
class SocialGamingManager
    : public qzinternal::AbstractManager<SocialGamingManager, qzinternal::SocialGamingConnector, SocialGamingDelegate> {
 public:
  using Callbacks = qzinternal::SocialGamingCallbacks;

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
  void showRequests(const std::string& moduleId);
  // The file is read whole for the call only; a missing file sends no bytes.
  void sendRequest(SocialGamingRequest::Type type, const char* payload, uint64_t payloadLength,
                   const std::string& filePath, const std::string& text, const std::string& moduleId);
  void getRequests(bool flag, const std::string& moduleId);
  void acceptRequest(const std::string& requestId, const std::string& moduleId);
  void dismissRequest(const std::string& requestId, const std::string& moduleId);
  void showQuest(const std::string& questId, const std::string& moduleId);
  void showQuests(const std::string& moduleId);
  // Asks the backend for the quests; they arrive as quest-received messages, then quests-loaded.
  void loadQuests(const std::string& moduleId);
  void acceptQuest(const std::string& questId, const std::string& moduleId);
  // Nothing for a quest the module never reported: the claim needs that quest's claim id.
  void claimQuest(const std::string& questId, const std::string& moduleId);
  void sendQuestEvent(const std::string& eventId, int amount, const std::string& moduleId);

  // One active player for the whole manager, whatever module reported the login.
  SocialGamingPlayer* getActivePlayer(const std::string& moduleId) const;
  SocialGamingPlayer* getPlayer(const std::string& playerId) const;
  SocialGamingRequest* getGameRequest(const std::string& requestId) const;
  // The requests the game was opened with; entries may be null.
  const std::vector<SocialGamingRequest*>& getPendingRequests() const { return pendingRequests_; }
  // The module's known quests in id order; an empty list before init or without the module.
  const std::vector<SocialGamingQuest*>& getQuests(const std::string& moduleId);

  // Ignores null and a known id (the first request of an id stays); else keeps one retain.
  void addGameRequest(SocialGamingRequest* request);
  // Replaces the pending list as a whole; nulls are kept in place but never retained.
  void setPendingRequests(const std::vector<SocialGamingRequest*>& requests);

  qzinternal::SocialGamingConnector* createDummyConnector(const std::string& moduleId) override;
  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                        unsigned long dataLength, char* data) override;

 private:
  void setActivePlayer(SocialGamingPlayer* player);
  void createPlayer(const std::vector<std::string>& arguments);
  void imageLoaded(const std::string& moduleId, const std::vector<std::string>& arguments, unsigned long dataLength,
                   const char* data);
  bool createRequest(const std::string& moduleId, const std::vector<std::string>& arguments, unsigned long dataLength,
                     char* data);
  void addRecipient(const std::string& moduleId, const std::vector<std::string>& arguments);
  bool receiveQuest(const std::string& moduleId, const std::vector<std::string>& arguments, unsigned long dataLength,
                    char* data);
  SocialGamingQuest* knownQuest(const std::string& moduleId, const std::string& questId);
  std::vector<SocialGamingRequest*> lookUpRequests(const std::vector<std::string>& arguments, size_t first) const;
  void deliverScores(const std::string& moduleId, const std::vector<std::string>& arguments,
                     const std::vector<SocialGamingDelegate*>& delegates);
  static void deliverAchievements(const std::string& moduleId, const std::vector<std::string>& arguments,
                                  const std::vector<SocialGamingDelegate*>& delegates);
  // The messages that reach delegates without touching the tables; false for other ids.
  static bool deliverPlainMessage(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                                  const std::vector<SocialGamingDelegate*>& delegates);
  // The messages about requests of the table; false for other ids.
  bool deliverRequestMessage(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                             const std::vector<SocialGamingDelegate*>& delegates);
  // The messages about known quests; false for other ids.
  bool deliverQuestMessage(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                           const std::vector<SocialGamingDelegate*>& delegates);

  std::map<std::string, SocialGamingPlayer*> players_;
  std::map<std::string, SocialGamingRequest*> gameRequests_;
  std::vector<SocialGamingRequest*> pendingRequests_;
  SocialGamingPlayer* activePlayer_ = nullptr;
};

}  // namespace qzutil
