/*
 * Defines the interface that the social-gaming backends share: SocialGamingBackendDummy ignores
 * the calls, SocialGamingBackendOffline answers them inside the program, and
 * SocialGamingConnectorObjC passes them to the platform bridge. The requests return nothing; where
 * there is an answer, it comes separately as a native message. Beside the requests, the class owns
 * the quests reported for its module.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "qzinternal/AbstractBackendConnector.h"
#include "qzutil/SocialGamingQuest.h"
#include "qzutil/SocialGamingRequest.h"
#include "qzutil/SocialGamingTypes.h"

namespace qzutil {
// The name is enough here, as template argument of the base class; the .cpp file includes the full
// header.
class SocialGamingManager;
}

namespace qzinternal {

// One social-gaming module's backend, with the quests that module's service reported.
class SocialGamingConnector : public AbstractBackendConnector<qzutil::SocialGamingManager> {
 public:
  SocialGamingConnector(const std::string& moduleId, const std::string& backendType,
                        const std::string& backendClassName, const PlatformData& platformData);
  ~SocialGamingConnector() override;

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
  // steps is the total reached so far: the offline backend compares it directly with the required
  // steps.
  virtual void setAchievementProgress(const std::string& achievementId, uint32_t steps, bool force) = 0;
  virtual void showAchievements() = 0;
  virtual void requestAchievements() = 0;
  virtual void showRequests() = 0;
  // Each length counts the bytes of the buffer before it. Lengths are 64-bit here, but the bridge
  // connector passes on at most INT_MAX bytes of each buffer.
  virtual void sendRequest(qzutil::SocialGamingRequest::Type type, const char* payload, uint64_t payloadLength,
                           const unsigned char* fileBytes, uint64_t fileLength, const std::string& text) = 0;
  virtual void getRequests(bool flag) = 0;
  virtual void acceptRequest(const std::string& requestId) = 0;
  virtual void dismissRequest(const std::string& requestId) = 0;
  // Pass a real quest id: on the bridge, an empty one has the same effect as showQuests().
  virtual void showQuest(const std::string& questId) = 0;
  virtual void showQuests() = 0;
  virtual void getQuests() = 0;
  virtual void acceptQuest(const std::string& questId) = 0;
  virtual void claimQuest(const std::string& questId, const std::string& claimId) = 0;
  virtual void sendQuestEvent(const std::string& eventId, int32_t increment) = 0;

  // Null for a quest this module never reported.
  qzutil::SocialGamingQuest* getQuest(const std::string& questId) const;
  // Every known quest in identifier order; the list is rebuilt on each call.
  const std::vector<qzutil::SocialGamingQuest*>& getKnownQuests();
  // A new quest, or the update of a known one (its images stay); the quest owns payload either
  // way.
  void createQuest(const std::string& questId, const qzutil::SocialGamingQuest::Fields& fields,
                   const std::string& iconImageReference, const std::string& bannerImageReference, uint64_t payloadSize,
                   char* payload);

 private:
  // Owns one retain on each quest. The sorted keys give getKnownQuests() its order.
  std::map<std::string, qzutil::SocialGamingQuest*> quests_;
  // Storage behind the reference that getKnownQuests() returns. It holds no retains, and the next
  // call overwrites the list a caller may still be reading.
  std::vector<qzutil::SocialGamingQuest*> knownQuests_;
};

}  // namespace qzinternal
